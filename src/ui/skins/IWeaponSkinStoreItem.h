#pragma once

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinConfig;

/// One skin's card in the store as the store fills and marks it. Main thread only.
class IWeaponSkinStoreItem {
public:
    virtual ~IWeaponSkinStoreItem() = default;
    [[nodiscard]] virtual bool IsSelected() const = 0;
    [[nodiscard]] virtual bool IsCurrent() const = 0;
    /// The skin shown, or nullptr before the first fill.
    [[nodiscard]] virtual const IWeaponSkinConfig* SkinConfig() const = 0;
    virtual void SetSelected(bool value) = 0;
    virtual void SetCurrent(bool value) = 0;
    /// Shows `config` in the state the unlock rules give it.
    virtual void SetSkinConfig(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen, int currentUnlockValue) = 0;
    /// Lets the card's buttons take presses, or not.
    virtual void SetButtonsState(bool value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
