#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/weapons/bullets/IBulletItem.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// A completion that switches `bullet` off, later (a cut ends frames after the hit): only if
/// the bullet is still there and still on the same shot, since a pooled bullet switched off
/// meanwhile may already be flying again as another.
inline std::function<void()> BulletSwitchOff(IBulletItem& bullet)
{
    return [ref = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&bullet)), shot = bullet.GetIndex()] {
        auto* live = dynamic_cast<IBulletItem*>(ref.Get());
        if (live != nullptr && live->GetIndex() == shot) {
            live->SetActive(false, false);
        }
    };
}

} // namespace Quillmont::PulpBlitz::Game
