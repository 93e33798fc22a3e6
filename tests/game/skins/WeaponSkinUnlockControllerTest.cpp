/*
 * Exercises the rules by which a knife skin is first unlocked, through steps from levels or ads,
 * and then opened, through nothing, an ad or the social page. A test fills the catalogue with
 * SetKnives, starts a controller over it and the saved data, performs actions, and compares the
 * callback answers with the stored steps and flags. StartController gives a controller whose ads
 * and page the test scripts, while two tests use the plain WeaponSkinUnlockController to cover its
 * own ad and page handling. The catalogue has to be set before the controller starts, because
 * starting already evaluates saved progress.
 */
#include "ScriptedRewardedAds.h"
#include "SkinsFixture.h"

#include "engine/platform/UrlOpener.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Mode = EWeaponSkinUnlockMode;
using Open = EWeaponSkinOpenMode;
using Id = EWeaponSkinId;

class WeaponSkinUnlockControllerTest : public SkinsFixture {};

TEST_F(WeaponSkinUnlockControllerTest, ALevelCountSkinUnlocksOnItsLastStepAndTheNextOneBecomesCurrent)
{
    // FORK needs five levels and then an ad to open, JACK needs two ads and no opening, and SWORD
    // needs two levels. The levels mode therefore has a successor once FORK is done, with a skin
    // of another mode in between.
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 5, Open::BY_ADS),
        Skin(Id::KNIFE_JACK, Mode::BY_ADS_COUNT, 2), Skin(Id::KNIFE_SWORD, Mode::BY_LEVELS_COUNT, 2)});
    TestUnlockController& rules = StartController();
    // Turns a null result into NONE, so "nothing left" compares like any other id. The controller
    // is a parameter because the test asks a second one after the restart.
    const auto currentOf = [&](IWeaponSkinUnlockController& of, EWeaponId weapon, Mode mode) {
        const IWeaponSkinConfig* found = of.GetCurrentUnlockedSkinConfig(weapon, mode);
        return found != nullptr ? found->SkinId() : Id::NONE;
    };

    const IWeaponSkinConfig* current = rules.GetCurrentUnlockedSkinConfig(EWeaponId::KNIFE, Mode::BY_LEVELS_COUNT);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->SkinId(), Id::KNIFE_FORK);
    // NONE acts here as "no filter" and not as a search for skins without an unlock mode; the free
    // default skin is passed over because it is already unlocked.
    EXPECT_EQ(currentOf(rules, EWeaponId::KNIFE, Mode::NONE), Id::KNIFE_FORK) << "any mode: the first locked skin";
    EXPECT_EQ(currentOf(rules, EWeaponId::KNIFE, Mode::BY_ADS_COUNT), Id::KNIFE_JACK)
        << "a skin that needs no opening is earned too";
    for (int level = 1; level <= 4; ++level) {
        rules.IncWeaponSkinUnlockValue(*current, 1);
        EXPECT_FALSE(rules.IsWeaponSkinUnlocked(*current)) << "after level " << level;
    }
    // The fifth step reaches the target of 5; the four before it must not unlock.
    rules.IncWeaponSkinUnlockValue(*current, 1);
    EXPECT_TRUE(rules.IsWeaponSkinUnlocked(*current));
    EXPECT_FALSE(rules.IsWeaponSkinOpened(*current)) << "it still waits for its ad";
    EXPECT_EQ(currentOf(rules, EWeaponId::KNIFE, Mode::BY_LEVELS_COUNT), Id::KNIFE_SWORD)
        << "an unlocked skin waiting to be opened is passed over";

    Restart();
    // StartController destroys the previous controller, so `rules` must not be used from here on.
    // The catalogue is untouched, so references to its skins stay valid.
    TestUnlockController& again = StartController();
    EXPECT_TRUE(again.IsWeaponSkinUnlocked(Knife(Id::KNIFE_FORK))) << "saved at once, kept across runs";
    EXPECT_EQ(again.GetWeaponSkinUnlockValue(Knife(Id::KNIFE_FORK)), 5);
    // Reading the raw keys pins the saved format. Renaming a key would leave progress that is
    // already stored unread.
    EXPECT_EQ(prefs->GetInt("player_weapons_unlock_value_KNIFE_KNIFE_FORK", -1), 5);
    EXPECT_EQ(prefs->GetInt("player_weapons_unlocked_KNIFE_KNIFE_FORK", 0), 1);

    // Two steps in one call are enough for SWORD's target of 2, which leaves no locked skin in
    // levels mode.
    again.IncWeaponSkinUnlockValue(Knife(Id::KNIFE_SWORD), 2);
    EXPECT_EQ(currentOf(again, EWeaponId::KNIFE, Mode::BY_LEVELS_COUNT), Id::NONE) << "none left";
    EXPECT_EQ(currentOf(again, EWeaponId::FIREBALL, Mode::NONE), Id::NONE) << "no catalogue";
}

TEST_F(WeaponSkinUnlockControllerTest, UnlockAdsCountOnlyWhenWatchedAndAddTheirStepsAtThatMoment)
{
    struct Case {
        const char* name;
        WeaponSkinConfig skin;
        int boostPower;
        int startSteps;
        EAdPlacement placement;
        // Steps after a closed ad, then after each watched one.
        std::vector<int> watchedSteps;
        int unlockedAfterWatched; // how many watched ads unlock it
    };
    // In the first case each watched ad adds the boost of 3: 1, then 4, then 7, which passes the
    // target of 5 without being capped. In the second an ad counts as one step, even though a
    // boost of 3 is configured. In the third the boost is 0, so the ads run but the steps stay at
    // 1 and the skin stays locked.
    const std::vector<Case> cases = {
        {"a boost of 3 on a level-count skin at 1 of 5", Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 5), 3, 1,
            EAdPlacement::R_WEAPON_SKIN_UNLOCK_BOOST, {4, 7}, 2},
        {"an ad-count skin of 2", Skin(Id::KNIFE_FORK, Mode::BY_ADS_COUNT, 2), 3, 0, EAdPlacement::R_WEAPON_SKIN_UNLOCK,
            {1, 2}, 2},
        {"a boost power that is not configured", Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 5), 0, 1,
            EAdPlacement::R_WEAPON_SKIN_UNLOCK_BOOST, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved steps and unlock flags would otherwise carry over to the next case, as the skin is
        // the same in all of them. This comes before StartController, which looks at saved
        // progress.
        prefs->DeleteAll();
        SetKnives({Skin(Id::KNIFE_DEFAULT), c.skin});
        remote.boostPower = c.boostPower;
        TestUnlockController& rules = StartController();
        // Fetched anew per case, because SetKnives has just replaced the catalogue that an earlier
        // reference pointed into.
        const IWeaponSkinConfig& skin = Knife(Id::KNIFE_FORK);
        rules.SetWeaponSkinUnlockValue(skin, c.startSteps);

        std::vector<bool> answers;
        const auto record = [&answers](bool value) { answers.push_back(value); };
        EXPECT_TRUE(rules.RunUnlockAction(skin, record));
        EXPECT_EQ(rules.placements, std::vector<EAdPlacement>{c.placement});
        rules.FinishAd(false);
        EXPECT_EQ(rules.GetWeaponSkinUnlockValue(skin), c.startSteps) << "a closed ad counts nothing";

        for (std::size_t i = 0; i < c.watchedSteps.size(); ++i) {
            const int before = rules.GetWeaponSkinUnlockValue(skin);
            ASSERT_TRUE(rules.RunUnlockAction(skin, record));
            EXPECT_EQ(rules.GetWeaponSkinUnlockValue(skin), before) << "nothing before the ad ends";
            rules.FinishAd(true);
            EXPECT_EQ(rules.GetWeaponSkinUnlockValue(skin), c.watchedSteps[i]);
            // Equality is enough because no list goes on after the ad that unlocks. With a further
            // ad the skin would stay unlocked while this comparison turned false. A value of 0
            // never matches, since the count starts at 1.
            EXPECT_EQ(rules.IsWeaponSkinUnlocked(skin), static_cast<int>(i) + 1 == c.unlockedAfterWatched);
        }
        // One false for the closed ad and one true for each watched ad. The answer tells that the
        // ad was watched, not that the skin was unlocked: the boost of 0 also answers true.
        EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    }
}

TEST_F(WeaponSkinUnlockControllerTest, AnActionThatCannotRunAnswersFalseAtOnceAndChangesNothing)
{
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_ADS_COUNT, 2, Open::BY_ADS),
        Skin(Id::KNIFE_JACK, Mode::BY_LEVELS_COUNT, 2, Open::BY_SOCIAL_INSTA)});
    TestUnlockController& rules = StartController();
    // Ads and page are available in every case but the first, so the other refusals come from the
    // state of the skin and not from a missing ad or page.
    struct Case {
        const char* name;
        std::function<bool(IWeaponSkinUnlockController::ResultCallback)> action;
        bool adsStart;
        bool pageOpens;
    };
    const IWeaponSkinConfig& fork = Knife(Id::KNIFE_FORK);
    const IWeaponSkinConfig& jack = Knife(Id::KNIFE_JACK);
    const std::vector<Case> cases = {
        {"no ad ready to unlock", [&](auto cb) { return rules.RunUnlockAction(fork, cb); }, false, true},
        {"unlocking a skin unlocked from the start",
            [&](auto cb) { return rules.RunUnlockAction(Knife(Id::KNIFE_DEFAULT), cb); }, true, true},
        {"opening a locked skin by ad", [&](auto cb) { return rules.RunOpenAction(fork, cb); }, true, true},
        {"opening a locked skin by the page", [&](auto cb) { return rules.RunOpenAction(jack, cb); }, true, true},
        {"opening a skin that needs no opening",
            [&](auto cb) { return rules.RunOpenAction(Knife(Id::KNIFE_DEFAULT), cb); }, true, true},
    };
    // One controller serves all cases. That works because a refused action must leave no trace,
    // which the checks at the end of the loop confirm.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules.adsStart = c.adsStart;
        rules.pageOpens = c.pageOpens;
        std::vector<bool> answers;
        // A refusal is reported twice over, by the return value and by the callback, and the
        // callback has to run before the call returns.
        EXPECT_FALSE(c.action([&](bool value) { answers.push_back(value); }));
        EXPECT_EQ(answers, std::vector<bool>{false}) << "answered once, at once";
        EXPECT_TRUE(rules.pending.empty());
        EXPECT_EQ(rules.GetWeaponSkinUnlockValue(fork), 0);
        EXPECT_FALSE(rules.IsWeaponSkinOpened(fork));
        EXPECT_FALSE(rules.IsWeaponSkinOpened(jack));
    }
}

TEST_F(WeaponSkinUnlockControllerTest, AnUnlockedSkinIsOpenedByItsOpenMode)
{
    struct Case {
        const char* name;
        Open openMode;
        bool pageOpens;
        bool openedAtOnce;
        bool adNeeded;
        bool openedInTheEnd;
    };
    // The ad is the one way of opening that finishes later, through FinishAd; the page answers
    // within RunOpenAction. When the page cannot be opened the answer is false and the skin stays
    // closed.
    const Case cases[] = {
        {"no opening needed", Open::NONE, true, true, false, true},
        {"one ad", Open::BY_ADS, true, false, true, true},
        {"the social page", Open::BY_SOCIAL_INSTA, true, false, false, true},
        {"the social page without an address", Open::BY_SOCIAL_INSTA, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 1, c.openMode)});
        TestUnlockController& rules = StartController();
        rules.pageOpens = c.pageOpens;
        const IWeaponSkinConfig& fork = Knife(Id::KNIFE_FORK);
        // A skin can be opened only once it is unlocked; a target of one level makes the single
        // step below enough.
        EXPECT_FALSE(rules.CanBeOpen(fork));
        rules.IncWeaponSkinUnlockValue(fork, 1);
        EXPECT_TRUE(rules.CanBeOpen(fork));
        EXPECT_EQ(rules.IsWeaponSkinOpened(fork), c.openedAtOnce);
        // Such a skin is done here: RunOpenAction refuses a skin that needs no opening, so going
        // on would record a false.
        if (c.openedAtOnce) {
            continue;
        }
        std::vector<bool> answers;
        rules.RunOpenAction(fork, [&](bool value) { answers.push_back(value); });
        if (c.adNeeded) {
            EXPECT_EQ(rules.placements, std::vector<EAdPlacement>{EAdPlacement::R_WEAPON_SKIN_OPEN});
            EXPECT_FALSE(rules.IsWeaponSkinOpened(fork)) << "not before the ad ends";
            rules.FinishAd(true);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.openedInTheEnd});
        EXPECT_EQ(rules.IsWeaponSkinOpened(fork), c.openedInTheEnd);
    }
}

TEST_F(WeaponSkinUnlockControllerTest, AnAdThatEndsAfterTheRulesAreGoneCountsNothing)
{
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_ADS_COUNT, 2)});
    TestUnlockController& rules = StartController();
    std::vector<bool> answers;
    rules.RunUnlockAction(Knife(Id::KNIFE_FORK), [&](bool value) { answers.push_back(value); });
    // Copied out because `pending` belongs to the controller and goes away with it in the next
    // line.
    IWeaponSkinUnlockController::ResultCallback late = rules.pending.front();
    controller.reset();

    late(true);
    // The late reward is still answered, with false, and adds no step. The check reads `data`
    // directly, since it belongs to the fixture and outlives the controller.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(data.GetWeaponSkinUnlockValue(EWeaponId::KNIFE, Id::KNIFE_FORK), 0);
}

TEST_F(WeaponSkinUnlockControllerTest, StartingUpUnlocksKnifeSkinsWhoseSavedStepsAlreadyReachTheirTarget)
{
    // Saved progress from a catalogue that asked for more steps than it does now.
    data.SetWeaponSkinUnlockValue(EWeaponId::KNIFE, Id::KNIFE_FORK, 3);
    // Written straight to the data, before a controller exists, so the steps are saved without an
    // unlock flag. FORK has 3 of 3 and must be unlocked at start, JACK has 3 of 4 and must not.
    data.SetWeaponSkinUnlockValue(EWeaponId::KNIFE, Id::KNIFE_JACK, 3);
    data.SetWeaponSkinUnlockValue(EWeaponId::FIREBALL, Id::FIREBALL_DEFAULT, 3);
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 3),
        Skin(Id::KNIFE_JACK, Mode::BY_LEVELS_COUNT, 4)});
    // Skin() always makes a knife skin, so the weapon is changed afterwards. With 3 steps for a
    // target of 2 it would qualify by count; it stays locked because the start-up pass handles
    // knives alone.
    WeaponSkinConfig fireball = Skin(Id::FIREBALL_DEFAULT, Mode::BY_LEVELS_COUNT, 2);
    fireball.SetWeaponId(EWeaponId::FIREBALL);
    WeaponSkinsConfigs fireballs;
    fireballs.SetItemConfig(fireball);
    catalogues.SetItemConfig(EWeaponId::FIREBALL, fireballs);

    StartController();
    EXPECT_TRUE(data.IsWeaponSkinUnlocked(EWeaponId::KNIFE, Id::KNIFE_FORK));
    EXPECT_FALSE(data.IsWeaponSkinUnlocked(EWeaponId::KNIFE, Id::KNIFE_JACK));
    EXPECT_FALSE(data.IsWeaponSkinUnlocked(EWeaponId::FIREBALL, Id::FIREBALL_DEFAULT)) << "knife skins only";
}


TEST_F(WeaponSkinUnlockControllerTest, ARewardedAdCountsOnlyWhenItEndsCompleted)
{
    // The target of 9 is far beyond the single step earned below. FORK therefore stays locked, and
    // the refusals at the end come from the ads and not from a finished skin.
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_ADS_COUNT, 9)});
    ScriptedRewardedAds ads;
    WeaponSkinUnlockController rules;
    rules.Initialize(catalogues, data, remote);
    // This second call supplies the ads; the first one wires in only the catalogue, the data and
    // the remote values.
    rules.Initialize(&ads);
    const IWeaponSkinConfig& fork = Knife(Id::KNIFE_FORK);
    struct Case {
        EAdResult result;
        int steps;
    };
    // Steps carry over between the cases, so the expected total is a running sum: 0, 0, then 1.
    int expected = 0;
    for (const Case& c : {Case{EAdResult::CLOSED, 0}, Case{EAdResult::DISPLAY_FAILED, 0}, Case{EAdResult::COMPLETED, 1}}) {
        SCOPED_TRACE(Engine::EnumNameOrNumber(c.result));
        std::vector<bool> answers;
        ASSERT_TRUE(rules.RunUnlockAction(fork, [&](bool value) { answers.push_back(value); }));
        EXPECT_EQ(ads.shown.back(), EAdPlacement::R_WEAPON_SKIN_UNLOCK);
        ads.pending.back()(c.result);
        expected += c.steps;
        EXPECT_EQ(answers, std::vector<bool>{c.steps == 1});
        EXPECT_EQ(rules.GetWeaponSkinUnlockValue(fork), expected);
    }

    ads.ready = false;
    std::vector<bool> refused;
    EXPECT_FALSE(rules.RunUnlockAction(fork, [&](bool value) { refused.push_back(value); }));
    EXPECT_EQ(refused, std::vector<bool>{false}) << "a refused start is answered once, at once";

    // This controller never receives ads. It must refuse in the same way as one whose ads are not
    // ready, with a single false.
    WeaponSkinUnlockController withoutAds;
    withoutAds.Initialize(catalogues, data, remote);
    std::vector<bool> none;
    EXPECT_FALSE(withoutAds.RunUnlockAction(fork, [&](bool value) { none.push_back(value); }));
    EXPECT_EQ(none, std::vector<bool>{false});
}

TEST_F(WeaponSkinUnlockControllerTest, TheSocialPageOpensOnlyAnHttpsAddressAndOnlyThenOpensTheSkin)
{
    SetKnives({Skin(Id::KNIFE_DEFAULT), Skin(Id::KNIFE_FORK, Mode::BY_LEVELS_COUNT, 1, Open::BY_SOCIAL_INSTA)});
    std::vector<std::vector<std::string>> launched;
    // Records the command instead of starting a browser, and reports success so that the
    // controller's own address check decides the outcome.
    Engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    struct Case {
        const char* page;
        bool opens;
    };
    // Refused are an empty address, one with plain http, and an https one containing spaces and
    // shell characters. A refused address must never reach the launcher.
    for (const Case& c : {Case{"", false}, Case{"http://example.com/game", false}, Case{"https://x.com/a b; rm -rf ~", false},
             Case{"https://www.instagram.com/quillmontgames/", true}}) {
        SCOPED_TRACE(c.page);
        prefs->DeleteAll();
        launched.clear();
        remote.page = c.page;
        WeaponSkinUnlockController rules;
        rules.Initialize(catalogues, data, remote);
        const IWeaponSkinConfig& fork = Knife(Id::KNIFE_FORK);
        // One step unlocks the skin, so the address alone decides whether it can be opened.
        rules.IncWeaponSkinUnlockValue(fork, 1);
        std::vector<bool> answers;
        EXPECT_EQ(rules.RunOpenAction(fork, [&](bool value) { answers.push_back(value); }), c.opens);
        EXPECT_EQ(answers, std::vector<bool>{c.opens});
        EXPECT_EQ(rules.IsWeaponSkinOpened(fork), c.opens);
        if (c.opens) {
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.page}})) << "one argument, no shell";
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    // The launcher is set on the class and not on an object, and it refers to the local
    // `launched`. It has to be cleared before that list goes out of scope, or a later launch would
    // write to a dead object.
    Engine::UrlOpener::SetLauncher({});
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
