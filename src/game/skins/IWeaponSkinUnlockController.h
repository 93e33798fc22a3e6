#pragma once

#include "game/skins/EWeaponSkinUnlockMode.h"
#include "game/weapons/guns/EWeaponId.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinConfig;

/// The rules of unlocking and opening skins over the saved progress and flags. A skin may be
/// used once it is unlocked (mode `NONE`, or its steps reached) and opened (mode `NONE`, one ad
/// watched, or the social page visited). Holds nothing in memory: every question re-reads the
/// saved state. Main thread only; action results arrive later on the main thread.
class IWeaponSkinUnlockController {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~IWeaponSkinUnlockController() = default;

    /// The first skin of `weaponId`'s catalogue, in catalogue order, that is not unlocked (and
    /// not saved as opened) and whose unlock mode is `unlockMode` (any mode for `NONE`); nullptr
    /// when there is none. A skin that needs no opening is earned like any other.
    [[nodiscard]] virtual const IWeaponSkinConfig* GetCurrentUnlockedSkinConfig(EWeaponId weaponId,
        EWeaponSkinUnlockMode unlockMode) const = 0;
    [[nodiscard]] virtual int GetWeaponSkinUnlockValue(const IWeaponSkinConfig& config) const = 0;
    virtual void SetWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int value) = 0;
    /// Adds `delta` steps, then unlocks the skin if its steps are reached.
    virtual void IncWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int delta) = 0;
    virtual void ResetWeaponSkinUnlockValue(const IWeaponSkinConfig& config) = 0;
    /// True for unlock mode `NONE`, otherwise the saved flag.
    [[nodiscard]] virtual bool IsWeaponSkinUnlocked(const IWeaponSkinConfig& config) const = 0;
    virtual void SetWeaponSkinUnlocked(const IWeaponSkinConfig& config, bool value) = 0;
    /// True for open mode `NONE`, otherwise the saved flag.
    [[nodiscard]] virtual bool IsWeaponSkinOpened(const IWeaponSkinConfig& config) const = 0;
    virtual void SetWeaponSkinOpened(const IWeaponSkinConfig& config, bool value) = 0;
    /// True when unlocked; otherwise sets the unlocked flag when the steps are reached and
    /// says whether it did.
    virtual bool CheckWeaponSkinUnlocked(const IWeaponSkinConfig& config) = 0;
    /// One rewarded ad towards unlocking: a step of an ad-count skin, or the boost of a
    /// level-count skin. False when no ad started (then `callback(false)` has already run);
    /// otherwise `callback` later gets whether the ad was watched to the end.
    virtual bool RunUnlockAction(const IWeaponSkinConfig& config, ResultCallback callback) = 0;
    /// Whether the skin may be opened now (it is unlocked).
    [[nodiscard]] virtual bool CanBeOpen(const IWeaponSkinConfig& config) const = 0;
    /// Opens an unlocked skin by its open mode: a rewarded ad, or a visit to the social page.
    /// `callback` gets whether it is now opened (at once for the page and for a refusal).
    virtual bool RunOpenAction(const IWeaponSkinConfig& config, ResultCallback callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
