/*
 * Runs the pickup weapon screen from its content template, with simulated taps, ads the test ends
 * by hand and a player that records what it is given. Each test opens the screen through Open and
 * then taps buttons found by their path. When a tap asks for an ad, the screen's callback lands in
 * ads.pending, and the test calls it with the result it wants. What happened is read back from
 * player.taken, ads.shown and the screen state.
 */
#include "../screens/ScreenFixture.h"

#include "ScriptedRewardedAds.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIPickupWeaponScreen.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A player that only notes the weapons handed to it.
class WeaponTakingPlayer final : public Engine::Component, public IPlayerCharacterController {
public:
    // Gains one entry per call, so a weapon handed over twice fails the comparisons with a
    // one-element list.
    std::vector<EWeaponId> taken;
    void SetWeaponItem(EWeaponId weaponId) override { taken.push_back(weaponId); }
    [[nodiscard]] Engine::SceneObject* GetCameraPoint() const override { return nullptr; }
    [[nodiscard]] ECharacterType CharacterType() const override { return ECharacterType::PLAYER; }
    [[nodiscard]] ECharacterId CharacterId() const override { return ECharacterId::PLAYER_DEFAULT; }
    [[nodiscard]] Engine::Transform& GetMoveTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] float GetHealth() const override { return 1.0f; }
    [[nodiscard]] float GetMaxHealth() const override { return 1.0f; }
    void Reborn() override {}
    [[nodiscard]] bool IsAlive() const override { return true; }
    void AddDamage(float /*value*/) override {}
    [[nodiscard]] bool IsActive() const override { return true; }
    void Initialize() override {}
    void Restart(bool /*full*/) override {}
    void SetActive(bool /*value*/, bool /*force*/) override {}
    void SetVisible(bool /*value*/) override {}
};

class PickupWeaponScreenTest : public ScreenFixture {
protected:
    PickupWeaponScreenTest()
        : screen(*SpawnContent("UI/Screens/PickupWeaponScreen").GetComponent<UIPickupWeaponScreen>())
        , player(GetWorld().CreateObject("Player").AddComponent<WeaponTakingPlayer>())
    {
        screen.Initialize(&player, &ads, nullptr);
    }
    void Open()
    {
        // The half second lets the opening finish before a test taps. A failed ASSERT_EQ leaves
        // only this helper, not the test that called it.
        screen.ShowPickupWeapon();
        RunSeconds(0.5f);
        ASSERT_EQ(screen.ScreenState(), EScreenState::OPEN);
    }
    Engine::SceneObject& Button(std::string_view path) { return *screen.Owner().Find(path); }
    // Aims at the button's current rectangle, so the tap goes through input handling instead of
    // calling the screen directly. The path must name an existing child with a RectTransform,
    // because both lookups are dereferenced.
    void Press(std::string_view path) { Tap(Button(path).GetComponent<Engine::RectTransform>()->PixelRect().Center()); }

    ScriptedRewardedAds ads;
    UIPickupWeaponScreen& screen;
    WeaponTakingPlayer& player;
};

TEST_F(PickupWeaponScreenTest, AWeaponClaimedForAnAdGoesToThePlayerOnlyWhenTheAdWasWatched)
{
    Open();
    // Read before the claim, so the weapon that arrives later can be compared with the one that
    // was on offer.
    const EWeaponId offered = screen.GetCurrentWeaponId();
    EXPECT_NE(offered, EWeaponId::NONE);
    EXPECT_TRUE(Button(SkinScreenButtons::PickupClaimByAds).ActiveSelf()) << "an ad is ready";
    EXPECT_FALSE(Button(SkinScreenButtons::PickupClaim).ActiveSelf());

    Press(SkinScreenButtons::PickupClaimByAds);
    ASSERT_EQ(ads.shown, std::vector<EAdPlacement>{EAdPlacement::R_WEAPON_PICK});
    ads.pending.back()(EAdResult::CLOSED);
    EXPECT_TRUE(player.taken.empty()) << "closed early: nothing";
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN) << "the player may try again";

    Press(SkinScreenButtons::PickupClaimByAds);
    // The used callback stays in the list, so a size of 2 means the second tap really asked for
    // another ad; a button still blocked would leave it at 1.
    ASSERT_EQ(ads.pending.size(), 2u) << "the buttons came back after the failed ad";
    ads.pending.back()(EAdResult::COMPLETED);
    EXPECT_EQ(player.taken, std::vector<EWeaponId>{offered});
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
}

TEST_F(PickupWeaponScreenTest, WithoutAReadyAdTheWeaponIsFreeAndTheCloseButtonComesASecondLater)
{
    // Has to come before Open, since which claim button is active is checked as soon as the screen
    // is open.
    ads.ready = false;
    Open();
    EXPECT_TRUE(Button(SkinScreenButtons::PickupClaim).ActiveSelf());
    EXPECT_FALSE(Button(SkinScreenButtons::PickupClaimByAds).ActiveSelf());
    // This button is held back by its scale, not by its active flag, so the scale is what gets
    // checked: near 0 after 0.5 s, and 1 after 0.5 + 1.6 = 2.1 s.
    EXPECT_LT(Button(SkinScreenButtons::PickupClose).GetTransform().LocalScale().x, 0.01f) << "not yet";
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(Button(SkinScreenButtons::PickupClose).GetTransform().LocalScale().x, 1.0f);

    Press(SkinScreenButtons::PickupClaim);
    EXPECT_EQ(player.taken, std::vector<EWeaponId>{screen.GetCurrentWeaponId()});
}

TEST_F(PickupWeaponScreenTest, ClosingKeepsTheCurrentWeapon)
{
    Open();
    // Waits until the close button has grown to full size, as a tap needs something to hit.
    RunSeconds(1.6f);
    Press(SkinScreenButtons::PickupClose);
    EXPECT_TRUE(player.taken.empty());
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
