#pragma once

#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"
#include "game/skins/IWeaponSkinUnlockConfigs.h"
#include "game/skins/WeaponSkinUnlockController.h"
#include "game/skins/WeaponSkinUnlockDataController.h"
#include "game/skins/WeaponsSkinsConfigs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// Remote unlock values set by the test.
class TestUnlockConfigs final : public IWeaponSkinUnlockConfigs {
public:
    int boostPower = 0;
    std::string page;
    [[nodiscard]] int game_weapons_skins_boost_power() const override { return boostPower; }
    [[nodiscard]] std::string social_insta_page() const override { return page; }
};

/// The unlock rules with the ads and the social page played by the test: ads start while
/// `adsStart` holds and wait for `FinishAd`; the page opens while `pageOpens` holds.
class TestUnlockController final : public WeaponSkinUnlockController {
public:
    bool adsStart = true;
    bool pageOpens = true;
    std::vector<EAdPlacement> placements;
    std::vector<ResultCallback> pending;

    /// Ends the oldest pending ad, watched to the end or not.
    void FinishAd(bool watched)
    {
        ASSERT_FALSE(pending.empty()) << "no ad is showing";
        ResultCallback callback = pending.front();
        pending.erase(pending.begin());
        callback(watched);
    }

protected:
    bool PlayAds(EAdPlacement placement, ResultCallback callback) override
    {
        placements.push_back(placement);
        if (!adsStart) {
            callback(false);
            return false;
        }
        pending.push_back(std::move(callback));
        return true;
    }
    bool OpenSocialInstaPage() override { return pageOpens; }
};

/// A knife catalogue built by the test over a fresh preference store, and the unlock rules
/// over both.
class SkinsFixture : public ::testing::Test {
protected:
    SkinsFixture()
        : _folder("pb_skins_tests")
        , prefs(std::make_unique<Engine::KeyValueStore>(_folder.Path()))
    {
        Engine::KeyValueStore::SetCurrent(prefs.get());
    }
    ~SkinsFixture() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    static WeaponSkinConfig Skin(EWeaponSkinId id, EWeaponSkinUnlockMode unlockMode = EWeaponSkinUnlockMode::NONE,
        int unlockValue = 1, EWeaponSkinOpenMode openMode = EWeaponSkinOpenMode::NONE,
        EWeaponSkinType type = EWeaponSkinType::SIMPLE)
    {
        WeaponSkinConfig skin;
        skin.SetWeaponId(EWeaponId::KNIFE);
        skin.SetSkinId(id);
        skin.SetSkinType(type);
        skin.SetUnlock(unlockMode, unlockValue);
        skin.SetOpenMode(openMode);
        skin.SetAssetPath("Weapons/Knife/Test");
        return skin;
    }
    /// Makes `skins` the knife catalogue, in this order.
    void SetKnives(const std::vector<WeaponSkinConfig>& skins)
    {
        WeaponSkinsConfigs catalogue;
        for (const WeaponSkinConfig& skin : skins) {
            catalogue.SetItemConfig(skin);
        }
        catalogues.SetItemConfig(EWeaponId::KNIFE, catalogue);
    }
    [[nodiscard]] const IWeaponSkinConfig& Knife(EWeaponSkinId id) const
    {
        return *catalogues.GetItemConfig(EWeaponId::KNIFE)->GetItemConfig(id);
    }
    /// Fresh rules over the catalogue and the saved state, started as the container starts them.
    TestUnlockController& StartController()
    {
        controller = std::make_unique<TestUnlockController>();
        controller->Initialize(catalogues, data, remote);
        controller->Initialize();
        return *controller;
    }
    /// Reads the store back from its file, as a new run would: only what was saved survives.
    void Restart()
    {
        Engine::KeyValueStore::SetCurrent(nullptr);
        prefs = std::make_unique<Engine::KeyValueStore>(_folder.Path());
        Engine::KeyValueStore::SetCurrent(prefs.get());
    }

private:
    Engine::Testing::TempFolder _folder;

protected:
    std::unique_ptr<Engine::KeyValueStore> prefs;
    WeaponsSkinsConfigs catalogues;
    WeaponSkinUnlockDataController data;
    TestUnlockConfigs remote;
    std::unique_ptr<TestUnlockController> controller;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
