#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"
#include "engine/object/LifeRef.h"
#include "services/ads/EAdPlacement.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/skins/IWeaponSkinUnlockController.h"

#include <functional>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAdsController;
class IWeaponSkinUnlockConfigs;
class IWeaponSkinUnlockDataController;
class IWeaponsSkinsConfigs;

/// The unlock rules (see `IWeaponSkinUnlockController`) over the saved state of
/// `IWeaponSkinUnlockDataController`. At start-up every knife skin that is neither unlocked nor
/// opened is checked once, so saved progress that already reaches a (since lowered) target
/// unlocks it. Rewarded ads: `R_WEAPON_SKIN_UNLOCK` (a step of an ad-count skin),
/// `R_WEAPON_SKIN_UNLOCK_BOOST` (the boost of a level-count skin, which adds the remote boost
/// power), `R_WEAPON_SKIN_OPEN`; an ad counts only when watched to the end. An ad result that
/// arrives after this controller or the skin is gone changes nothing and answers false. A plain
/// object made by the container; main thread only.
class WeaponSkinUnlockController : public IWeaponSkinUnlockController, public Engine::Di::IInitializable,
                                   public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponSkinUnlockController>;

    void Inject(Engine::Di::Resolver& resolver);
    /// Injection; every argument must outlive this controller.
    void Initialize(const IWeaponsSkinsConfigs& weaponsSkinsConfigs, IWeaponSkinUnlockDataController& unlockDataController,
        const IWeaponSkinUnlockConfigs& unlockSkinsConfigs);
    /// Injection: the ads controller, or none (then no ad ever starts). Held by handle.
    void Initialize(IAdsController* adsController);
    /// Unlocks the knife skins whose saved steps already reach their target.
    void Initialize() override;

    [[nodiscard]] const IWeaponSkinConfig* GetCurrentUnlockedSkinConfig(EWeaponId weaponId,
        EWeaponSkinUnlockMode unlockMode) const override;
    [[nodiscard]] int GetWeaponSkinUnlockValue(const IWeaponSkinConfig& config) const override;
    void SetWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int value) override;
    void IncWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int delta) override;
    void ResetWeaponSkinUnlockValue(const IWeaponSkinConfig& config) override;
    [[nodiscard]] bool IsWeaponSkinUnlocked(const IWeaponSkinConfig& config) const override;
    void SetWeaponSkinUnlocked(const IWeaponSkinConfig& config, bool value) override;
    [[nodiscard]] bool IsWeaponSkinOpened(const IWeaponSkinConfig& config) const override;
    void SetWeaponSkinOpened(const IWeaponSkinConfig& config, bool value) override;
    bool CheckWeaponSkinUnlocked(const IWeaponSkinConfig& config) override;
    bool RunUnlockAction(const IWeaponSkinConfig& config, ResultCallback callback) override;
    [[nodiscard]] bool CanBeOpen(const IWeaponSkinConfig& config) const override;
    bool RunOpenAction(const IWeaponSkinConfig& config, ResultCallback callback) override;

protected:
    /// Asks for a rewarded ad at `placement`. Started: true, and later `callback(watched to the
    /// end)`. Not started: `callback(false)` at once, and false.
    virtual bool PlayAds(EAdPlacement placement, ResultCallback callback);
    /// Opens the configured social page in the browser; false when none is configured, it is
    /// no https address, or the browser could not be started.
    virtual bool OpenSocialInstaPage();

private:
    /// Neither unlocked nor opened by its saved flags: a skin still to be earned.
    [[nodiscard]] bool IsStillLocked(const IWeaponSkinConfig& config) const;
    /// The catalogue entry of a skin, looked up again when an ad answers.
    [[nodiscard]] const IWeaponSkinConfig* FindConfig(EWeaponId weaponId, EWeaponSkinId skinId) const;
    /// Plays an ad at `placement` and, when it was watched, runs `reward` on the skin if this
    /// controller and the skin still exist; then `callback(watched)`.
    bool PlayAdsFor(const IWeaponSkinConfig& config, EAdPlacement placement,
        std::function<void(WeaponSkinUnlockController&, const IWeaponSkinConfig&)> reward, ResultCallback callback);

    const IWeaponsSkinsConfigs* _weaponsSkinsConfigs = nullptr;
    IWeaponSkinUnlockDataController* _unlockDataController = nullptr;
    const IWeaponSkinUnlockConfigs* _unlockSkinsConfigs = nullptr;
    Engine::LifeRef<IAdsController> _adsController;
};

} // namespace Quillmont::PulpBlitz::Game
