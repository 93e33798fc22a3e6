#pragma once

#include "game/characters/base/IDamageableItem.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/weapons/hits/EHittableItemId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// What an enemy needs of the shield it may carry: a breakable item that is switched with
/// the enemy, reports its own breaking through `onDead`, and falls free as a physical body
/// when the enemy dies while it is still whole. Main thread only.
class IEnemyCharacterShieldItem : public virtual ILevelItemComponent, public virtual IDamageableItem {
public:
    /// Free physical body (true) or held by the enemy (false).
    virtual void SetInteractive(bool value) = 0;
    /// Which debris a broken shield leaves.
    [[nodiscard]] virtual EHittableItemId HittableItemId() const = 0;
    /// The shield's object, re-parented when it falls free. Valid for the current call.
    [[nodiscard]] virtual Engine::SceneObject& GetShieldObject() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
