/*
 * Checks the top bar's settings panel and the general toggler by tapping spawned content and
 * reading the scene back. TopBarTest ties the sound and vibration buttons to one
 * SettingsController over a temporary preference store: a tap changes the setting, the setting is
 * saved, and the button's look follows the setting's event. The toggle's own visibility is brought
 * up to date by calling CheckVisible after buttons were shown or hidden. TogglerTest builds its
 * template from inline JSON and uses no settings.
 */
#include "../screens/ScreenFixture.h"

#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/settings/SettingsController.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"
#include "ui/topbar/UIGameTopBarSettingsPanel.h"
#include "ui/topbar/UISoundsButton.h"
#include "ui/topbar/UIToggler.h"
#include "ui/topbar/UIVibrationButton.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The game's top bar settings (content/UI/Panels/TopBarSettings) over a settings controller
/// and a fresh preference store.
class TopBarTest : public ScreenFixture {
protected:
    // Relies on declaration order: prefs is ready before root, and root before panel and buttons,
    // which are looked up on it. The comma expression makes the store current before the template
    // is spawned.
    TopBarTest()
        : prefs(_folder.Path())
        , root((Engine::KeyValueStore::SetCurrent(&prefs), SpawnContent("UI/Panels/TopBarSettings")))
        , panel(*root.GetComponent<UIGameTopBarSettingsPanel>())
        , buttons(*root.GetComponent<UIGameTopBarSettingsButtonsPanel>())
    {
        settings.Initialize();
        // The casts give both pointers the same type, which a braced list in a range-based for
        // needs.
        for (auto* button : {static_cast<BaseUITopBarSettingsButton*>(Child("Buttons/Sounds").GetComponent<UISoundsButton>()),
                 static_cast<BaseUITopBarSettingsButton*>(Child("Buttons/Vibration").GetComponent<UIVibrationButton>())}) {
            button->Initialize(settings);
        }
        // A level was set: the toggle shows for its visible buttons.
        panel.CheckVisible();
        RunFrames(1);
    }
    // Runs before the members are destroyed, so no current store is left pointing at prefs once it
    // is gone.
    ~TopBarTest() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    Engine::SceneObject& Child(std::string_view path) { return *root.Find(path); }
    void TapOn(std::string_view path)
    {
        // The centre is worked out at the moment of the tap, so a button that is still moving
        // should be given time to settle first.
        Tap(Child(path).GetComponent<Engine::RectTransform>()->PixelRect().Center());
    }

    Engine::Testing::TempFolder _folder{"pb-topbar"};
    Engine::KeyValueStore prefs;
    SettingsController settings;
    Engine::SceneObject& root;
    UIGameTopBarSettingsPanel& panel;
    UIGameTopBarSettingsButtonsPanel& buttons;
};

TEST_F(TopBarTest, TheToggleOpensThePanelAndASecondTapWhileItOpensClosesIt)
{
    ASSERT_TRUE(Child("Toggle").ActiveSelf()) << "the sound button is always there";
    EXPECT_EQ(buttons.ScreenState(), EScreenState::CLOSE);

    TapOn("Toggle");
    EXPECT_EQ(buttons.ScreenState(), EScreenState::OPENING);
    EXPECT_TRUE(Child("Toggle/Opened").ActiveSelf());
    EXPECT_FALSE(Child("Toggle/Closed").ActiveSelf());
    // No RunSeconds comes between the two taps, so the second one meets a panel that is still
    // opening and turns it round.
    TapOn("Toggle");
    EXPECT_EQ(buttons.ScreenState(), EScreenState::CLOSING) << "the second tap closes it while it opens";
    // The icon follows the direction of travel: it already shows closed while the panel is still
    // CLOSING.
    EXPECT_TRUE(Child("Toggle/Closed").ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(buttons.ScreenState(), EScreenState::CLOSE);
    // One for each tap on the toggle, the opening one and the closing one.
    EXPECT_EQ(LightTaps(), 2);
}

TEST_F(TopBarTest, TheSoundButtonFlipsAndSavesTheSettingAndFollowsChangesMadeElsewhere)
{
    TapOn("Toggle");
    RunSeconds(0.5f);
    ASSERT_EQ(buttons.ScreenState(), EScreenState::OPEN);
    EXPECT_TRUE(Child("Buttons/Sounds/On").ActiveSelf());

    TapOn("Buttons/Sounds");
    EXPECT_FALSE(settings.IsSoundsEnable());
    // The fallback of -1 tells a missing key from a stored 0, so this passes only if the value was
    // really written.
    EXPECT_EQ(prefs.GetInt("settings_sounds_enable", -1), 0) << "saved at once";
    EXPECT_TRUE(Child("Buttons/Sounds/Off").ActiveSelf());

    // Changes the setting without touching the button, so the look can only switch because the
    // button listens to the controller.
    settings.SetSoundsEnable(true, false);
    EXPECT_TRUE(Child("Buttons/Sounds/On").ActiveSelf()) << "the setting's event switches the look";
    EXPECT_FALSE(Child("Buttons/Sounds/Off").ActiveSelf());
}

TEST_F(TopBarTest, TheToggleHidesWhenNoButtonOfItsPanelIsVisible)
{
    // A device without vibration, a level not in play (restart hidden), and no sound button.
    Child("Buttons/Vibration").SetActive(false);
    // With vibration and restart hidden the sound button is still active, and one active button is
    // enough to keep the toggle.
    Child("Buttons/Restart").SetActive(false);
    panel.CheckVisible();
    EXPECT_TRUE(Child("Toggle").ActiveSelf());
    Child("Buttons/Sounds").SetActive(false);
    // Looks at the buttons as they are now, so it is already false before CheckVisible updates the
    // toggle.
    EXPECT_FALSE(buttons.HasActiveButtons());
    panel.CheckVisible();
    EXPECT_FALSE(Child("Toggle").ActiveSelf());
}

class TogglerTest : public ScreenFixture {};

TEST_F(TogglerTest, AStateMovesTheKnobAndFadesTheGraphicsOnceAndOnlyWhenItChangesOrIsForced)
{
    // References take the form "Object#Component", and "#Button" with no object name means the
    // toggler's own object. The knob's expected places, -50 when off and 50 when on, come from the
    // offPosiiton and onPosiiton keys as spelled here.
    UIToggler& toggler = SpawnScreen<UIToggler>(R"({"type": "Template", "name": "Toggler",
        "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"}, {"type": "Button"},
                       {"type": "UIToggler", "button": "#Button", "pointTransform": "Knob#RectTransform",
                        "offPosiiton": [-50, 0], "onPosiiton": [50, 0], "offGraphic": "Off#Image", "onGraphic": "On#Image"}],
        "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}]},
                     {"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                     {"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    std::vector<bool> states;
    // The callbacks capture the locals by reference, so the counts below can be read straight
    // after each call.
    toggler.OnState([&](bool state) { states.push_back(state); });
    int clicks = 0;
    toggler.OnClick([&] { ++clicks; });
    auto* knob = toggler.Owner().Find("Knob")->GetComponent<Engine::RectTransform>();
    auto* on = toggler.Owner().Find("On")->GetComponent<Engine::Image>();
    auto* off = toggler.Owner().Find("Off")->GetComponent<Engine::Image>();

    // The toggler starts off, so asking for off is no change and the callback stays silent.
    toggler.SetState(false, false, false);
    EXPECT_TRUE(states.empty()) << "already off: nothing, not even the callback";
    // With the second argument false the change is applied at once: the knob and both colours are
    // at their end values without any time being run.
    toggler.SetState(true, false, false);
    EXPECT_EQ(knob->AnchoredPosition(), Engine::Vec2(50, 0));
    EXPECT_FLOAT_EQ(on->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(off->GetColor().a, 0.0f);
    // The state is already on, but the third argument forces it through. The list holds two
    // entries: one from the change above and one from this call.
    toggler.SetState(true, true, true);
    EXPECT_EQ(states, (std::vector<bool>{true, true})) << "forced";

    // With the second argument true the change takes time: after 0.25 s the knob is strictly
    // between 50 and -50, and after 0.25 + 0.3 = 0.55 s it rests exactly on -50.
    toggler.SetState(false, true, false);
    RunSeconds(0.25f);
    EXPECT_GT(knob->AnchoredPosition().x, -50.0f) << "still moving";
    EXPECT_LT(knob->AnchoredPosition().x, 50.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(knob->AnchoredPosition(), Engine::Vec2(-50, 0));
    EXPECT_FLOAT_EQ(on->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(off->GetColor().a, 1.0f);
    // Just one entry was added for the whole animated change, not one per frame.
    EXPECT_EQ(states, (std::vector<bool>{true, true, false}));

    // The click callback runs but the state stays off, so an owner that wants a flip must call
    // SetState itself.
    Tap(toggler.Owner().GetComponent<Engine::RectTransform>()->PixelRect().Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggler.State()) << "a tap only reports; the owner decides";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
