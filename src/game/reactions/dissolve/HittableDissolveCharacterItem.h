#pragma once

#include "engine/object/Ref.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"
#include "game/weapons/hits/IDissolveHittableItem.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class CharacterDissolver;
class IDissolveBulletItem;

/// The hit item of a character that a splitter ball dissolves: a hit on the dead character
/// only pools the bullet; otherwise the plain character hit, and when this very hit killed it
/// with a dissolving bullet, its renderers dissolve, then take the bullet's final material and,
/// if the bullet says so, the character is hidden.
///
/// Content: those of `HittableCharacterItem`, plus `renderers` (the character's visible
/// meshes) and `characterDissolver`. Main thread only.
class HittableDissolveCharacterItem : public HittableCharacterItem,
                                      public virtual IDissolveHittableItem,
                                      public virtual ILevelZoneItem {
public:
    void Visit(Engine::Archive& archive) override;

    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override { HittableCharacterItem::SetHit(bulletItem, shotInfo); }
    /// Starts the dissolve.
    void SetHit(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// The character switched and shown (or off and hidden).
    void SetVisible(bool value) override;

    /// The dissolve with the bullet's materials; `callback` after the final material is set.
    virtual void Dissolve(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo, std::function<void()> callback);

    [[nodiscard]] const RampRenderers& GetRenderers() const { return _renderers; }
    [[nodiscard]] CharacterDissolver* GetCharacterDissolver() const;

protected:
    /// What runs when the ramp ends: the final material on the renderers (when there is one),
    /// then the character hidden when `disableAfterDissolve`, then `callback`.
    [[nodiscard]] std::function<void()> DissolveCompletion(Engine::Material* dissolvedMaterial, bool disableAfterDissolve,
        std::function<void()> callback);

private:
    RampRenderers _renderers;
    Engine::Ref<CharacterDissolver> _characterDissolver;
};

} // namespace Quillmont::PulpBlitz::Game
