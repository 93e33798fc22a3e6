#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/characters/enemies/IEnemyCharacterShieldItem.h"
#include "game/weapons/items/BaseHittableDamageableItem.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The shield an enemy carries: it takes the bullets that strike it until it breaks into
/// debris; a shield still whole when its enemy dies falls free. Restarting puts it back in the
/// enemy's hand (where it was when first initialised) and holds it there again. Main thread
/// only.
class EnemyCharacterShieldHittableItem : public BaseHittableDamageableItem, public virtual IEnemyCharacterShieldItem {
public:
    /// Remembers where it is held, then the damageable initialisation.
    void Initialize() override;
    /// Also back in the holder's hand, held.
    void Restart(bool full) override;
    void SetInteractive(bool value) override;
    [[nodiscard]] EHittableItemId HittableItemId() const override { return BaseHittableItem::HittableItemId(); }
    [[nodiscard]] Engine::SceneObject& GetShieldObject() const override { return GetHostObject(); }

private:
    Engine::Ref<Engine::SceneObject> _holder;
    Engine::Vec3 _heldPosition{0.0f};
    Engine::Quat _heldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _held = false;
};

} // namespace Quillmont::PulpBlitz::Game
