/*
 * Checks when weapon pick-ups and the pick-up screen are allowed, given a minimum level, a minimum
 * location and a JSON list of positions. Start puts the three texts into the remote-config
 * defaults, wires and starts the remote controller, and hands it to the rules, which the tests
 * then query directly. It has to run before a query, and it can run again within one test to
 * change the settings.
 */
#include "FakeRemoteConfigService.h"
#include "LogCapture.h"
#include "SkinsFixture.h"

#include "game/skins/PickupWeaponsController.h"
#include "services/remote_config/RemoteConfigConfigs.h"
#include "services/remote_config/RemoteConfigController.h"
#include "services/remote_config/RemoteConfigDefault.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using K = ERemoteConfigKey;

/// The pick-up rules over remote settings that hold the defaults the test sets (the fetch never
/// answers).
class PickupWeaponsControllerTest : public SkinsFixture {
protected:
    // Order matters: the default values are set before the defaults are initialised, the remote
    // controller gets its collaborators before its own start, and the rules come last. A repeated
    // call replaces the remote controller, so the rules must be pointed at the new one before they
    // are queried again.
    void Start(const std::string& minLevel, const std::string& minLocation, const std::string& levels)
    {
        _defaults = std::make_shared<RemoteConfigDefault>();
        _configs = std::make_shared<RemoteConfigConfigs>();
        _remote = std::make_unique<RemoteConfigController>();
        _defaults->SetDefaultValue(K::game_weapons_min_level, minLevel);
        _defaults->SetDefaultValue(K::game_weapons_min_location, minLocation);
        _defaults->SetDefaultValue(K::game_weapons_randomize_levels, levels);
        _configs->SetEnvironmentIds("production", "development");
        _defaults->Initialize(*_remote);
        _defaults->Initialize();
        _remote->Initialize(_configs.get(), _defaults.get(), &_service);
        _remote->Initialize();
        rules.Initialize(nullptr, _remote.get(), nullptr);
    }

    PickupWeaponsController rules;

private:
    FakeRemoteConfigService _service;
    std::shared_ptr<RemoteConfigDefault> _defaults;
    std::shared_ptr<RemoteConfigConfigs> _configs;
    std::unique_ptr<RemoteConfigController> _remote;
};

TEST_F(PickupWeaponsControllerTest, PickingIsOnFromTheMinimumLevelAndLocationAndTheScreenOnlyAtListedPositions)
{
    Start("10", "1", "[2,5]");
    struct Case {
        int level;
        int location;
        int position;
        bool canPick;
        bool screen;
    };
    const Case cases[] = {
        {9, 1, 2, false, false},   // below the level: in-level pick-ups work, no screen
        {10, 0, 2, false, false},  // below the location
        {10, 1, 2, true, true},
        {10, 1, 3, true, false},   // not a listed position
        {12, 2, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.location << "/" << c.position);
        EXPECT_EQ(rules.CanPickWeapon(c.level, c.location), c.canPick);
        EXPECT_EQ(rules.CanPickWeaponsScreen(c.level, c.location, c.position), c.screen);
    }
}

TEST_F(PickupWeaponsControllerTest, APositionListThatIsNoJsonArrayOfIntsIsLoggedAndOpensNoScreen)
{
    struct Case {
        const char* text;
        bool logged;
    };
    // The texts fail in different ways: broken JSON, an object instead of an array, a fraction,
    // and a number too large for a 32-bit int. An empty text also yields no list, but counts as
    // unset and is not logged.
    for (const Case& c : {Case{"[1,x]", true}, Case{"{\"a\": 1}", true}, Case{"[1.5]", true}, Case{"[99999999999]", true},
             Case{"", false}}) {
        SCOPED_TRACE(c.text);
        Start("0", "0", c.text);
        // The capture starts after Start, so it sees the two queries below and not the set-up.
        Engine::Testing::LogCapture log;
        EXPECT_FALSE(rules.GetPickWeaponsLevels().has_value());
        // Level 3 and location 0 meet the minimums of 0, so the unusable list is what keeps the
        // screen closed.
        EXPECT_FALSE(rules.CanPickWeaponsScreen(3, 0, 1));
        EXPECT_EQ(log.Count(std::string("PickupWeaponsController -> GetPickWeaponsLevels -> pickLevelsJson = ") + c.text) > 0,
            c.logged);
    }
    Start("0", "0", "[0, 1]");
    EXPECT_EQ(rules.GetPickWeaponsLevels(), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
