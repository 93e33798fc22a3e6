#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::Engine {
class CanvasGroup;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// One weapon card of the pick-up screen: shown by its group's opacity, with sparkles while it
/// is the card drawn. Content fields: weaponId [NONE], activeCanvasGroup, selectedParticles.
/// Main thread only.
class UIPickupWeaponItem : public Engine::Component {
public:
    [[nodiscard]] EWeaponId GetWeaponId() const { return _weaponId; }
    [[nodiscard]] bool IsActive() const { return _isActive; }
    /// Shows the card (and its sparkles) or hides it.
    virtual void SetAsSelected(bool value);
    /// Hides the card and its sparkles.
    virtual void ResetItem();

    void Visit(Engine::Archive& archive) override;

private:
    EWeaponId _weaponId = EWeaponId::NONE;
    Engine::Ref<Engine::CanvasGroup> _activeCanvasGroup;
    Engine::Ref<Engine::SceneObject> _selectedParticles;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
