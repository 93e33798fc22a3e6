#pragma once

#include "app/autoplay/AutoplayAimError.h"
#include "app/autoplay/AutoplayReactionTimer.h"
#include "app/autoplay/AutoplaySkill.h"
#include "app/autoplay/AutoplayTargetChooser.h"
#include "engine/math/Math.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {
class Camera;
class Runtime;
class SceneObject;
class ScriptedInput;
class World;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {
class GameController;
class BossEnemyCharacterPartItem;
class ICharacterController;
class IEnemyCharacterController;
class ILevelStageItem;
class LevelsController;
class PlayerCharacterController;
class UILevelCompleteScreen;
class UILevelFailedScreen;
class UIAppRatingScreen;
class UIPickupWeaponScreen;
class UIWeaponSkinUnlockScreen;
} // namespace Quillmont::PulpBlitz::Game

namespace Quillmont::Project::Game {

/// Plays the game as a person would, through scripted taps on the same pointer path a finger
/// takes; it never calls the game to shoot or to press a button. After every frame it looks at
/// the game and decides:
///
/// - a level waiting for its first tap: taps the middle of the screen;
/// - a stage being fought: picks the living enemy of that stage nearest to the player that it
///   can see through the game camera (its body centre on screen and in front of the camera)
///   and can hit without a hostage of the stage near the tap's ray or the throw's path (with
///   a boss in the stage: the nearest of the boss's unbroken parts, the only way to hurt it),
///   waits a human reaction delay of game time, taps there (off its centre by the skill's aim
///   error), and taps again only after the skill's throw interval of game time;
/// - the level-failed screen: takes the continuation when offered, declines it when it turns
///   out not to be available, and otherwise restarts;
/// - the level-complete screen: presses continue;
/// - the rating prompt: closes it without rating;
/// - a skin unlock screen over it: skips, leaving the skin unopened and the choice as it was;
/// - the weapon pick-up screen at a level's start: declines, keeping the knife;
/// - a test ad on screen (it covers everything else): waits for its countdown to end, then
///   presses its close button, so a rewarded ad is always watched through.
///
/// Buttons are pressed at their on-screen rectangles, only once their screen is fully open
/// and the button can be pressed, after a reaction delay of real time (the failed screen is
/// shown with game time stopped). Anything missing (no camera yet, no stage, screens still
/// animating) simply waits for a later frame. The delays and aim errors come from the run's
/// seed and their sizes from the skill (`AutoplaySkill`). Main thread only.
class AutoplayBot : public Engine::Lifetime {
public:
    /// Real seconds a continuation is given to start before it is declined.
    static constexpr double ContinueGiveUpSeconds = 2.0;
    /// Metres above an enemy's movement node taken as its body centre when it has no puppet.
    static constexpr float BodyCentreHeight = 0.8f;
    /// Frames between searches for game pieces not found yet.
    static constexpr std::int64_t SearchIntervalFrames = 15;
    /// The rating prompt's close button, under the prompt's root.
    static constexpr std::string_view RatingCloseButton = "Screen/Panel/Card/CloseButton";
    /// Metres above the player's feet that a throw leaves from.
    static constexpr float ThrowHeight = 1.2f;
    /// Height of a standing hostage, metres.
    static constexpr float HostageHeight = 1.8f;
    /// How far a tap's ray and a throw's path keep from a hostage, metres: its body and the
    /// bullet's radius with room to spare.
    static constexpr float HostageClearance = 0.7f;
    /// Metres across an enemy's body, what the aim error is measured against.
    static constexpr float TargetWidthMetres = 0.6f;

    /// Taps through `input`, which must outlive the bot, playing as well as `skill` says.
    AutoplayBot(std::uint64_t seed, Engine::ScriptedInput& input, EAutoplaySkill skill = EAutoplaySkill::EXPERT);

    /// Looks at the game after a frame and taps when it is time to.
    void OnFrame(Engine::Runtime& runtime);

    /// Throws tapped so far.
    [[nodiscard]] int ThrowsCount() const { return _throwsCount; }

    /// Where the bot aims at `character`: the puppet's spine or hips muscle when it has one,
    /// otherwise `BodyCentreHeight` above its movement node.
    [[nodiscard]] static Engine::Vec3 BodyCentre(const PulpBlitz::Game::ICharacterController& character);

private:
    struct PendingPress {
        Engine::Ref<Engine::SceneObject> button;
        double dueSeconds = 0.0;
    };
    /// What a throw is aimed at: an enemy, or a part of a boss.
    using Target = Engine::Ref<Engine::Component>;
    struct Aim {
        Target enemy;
        double dueGameSeconds = 0.0;
    };
    struct Sight {
        Target enemy;
        Engine::Vec2 viewport{0.0f};
        Engine::Vec3 world{0.0f};
    };

    void FindGamePieces(Engine::World& world, std::int64_t frame);
    /// Handles an open level screen; true when one is open (nothing else is done then).
    bool HandleScreens(double now);
    bool HandleFailedScreen(PulpBlitz::Game::UILevelFailedScreen& screen, double now);
    /// Presses the button at `path` under `root` once it is pressable and its delay is over;
    /// true while that button is pressable (pressed or waiting for its delay).
    bool Press(Engine::SceneObject& root, std::string_view path, double now);
    /// The same for the button on `object` (none: nothing).
    bool Press(Engine::SceneObject* object, double now);
    /// A test ad on screen: waits for its countdown, then closes it; true while one is up.
    bool HandleAdCard(double now);
    void HandleStage(PulpBlitz::Game::ILevelStageItem& stage, double gameNow);
    [[nodiscard]] std::optional<Sight> ChooseTarget(PulpBlitz::Game::ILevelStageItem& stage);
    /// The living hostages of `stage`, as obstacles.
    void CollectHostages(PulpBlitz::Game::ILevelStageItem& stage);
    /// Whether `part` is on the camera's side of `boss`'s body.
    [[nodiscard]] static bool FacesCamera(const Engine::Camera& camera, const PulpBlitz::Game::ICharacterController& boss,
        const PulpBlitz::Game::BossEnemyCharacterPartItem& part);
    /// Adds `target` at `centre` to the sightings when the tap's ray and the throw's path
    /// keep clear of every hostage.
    void AddSighting(const Engine::Camera& camera, Engine::Component* target, const Engine::Vec3& centre,
        const Engine::Vec3& playerPosition, const Engine::Vec3& throwPosition);
    /// `sight`'s tap point moved by the aim error, in window viewport units.
    [[nodiscard]] Engine::Vec2 AimedTap(const Sight& sight);
    [[nodiscard]] Engine::Camera* GameCamera() const;
    void Tap(Engine::Vec2 viewport);

    Engine::ScriptedInput& _input;
    AutoplaySkill _skill;
    AutoplayReactionTimer _reaction;
    AutoplayAimError _aimError;
    Engine::Ref<PulpBlitz::Game::LevelsController> _levels;
    Engine::Ref<PulpBlitz::Game::GameController> _game;
    Engine::Ref<PulpBlitz::Game::PlayerCharacterController> _player;
    Engine::Ref<PulpBlitz::Game::UILevelCompleteScreen> _completeScreen;
    Engine::Ref<PulpBlitz::Game::UILevelFailedScreen> _failedScreen;
    /// Optional: a scene may have no rating prompt.
    Engine::Ref<PulpBlitz::Game::UIAppRatingScreen> _ratingScreen;
    Engine::Ref<PulpBlitz::Game::UIWeaponSkinUnlockScreen> _skinUnlockScreen;
    Engine::Ref<PulpBlitz::Game::UIPickupWeaponScreen> _pickupWeaponScreen;
    std::int64_t _lastSearchFrame = -SearchIntervalFrames;
    std::optional<PendingPress> _press;
    std::optional<double> _startTapDue;
    std::optional<Aim> _aim;
    Target _lastTarget;
    double _nextThrowGameSeconds = 0.0;
    std::optional<double> _continuePressedAt;
    int _throwsCount = 0;
    std::vector<AutoplaySighting> _sightings;
    std::vector<AutoplayObstacle> _hostages;
    std::vector<Target> _sightedEnemies;
    /// Where each sighted target is, the point a tap aims at.
    std::vector<Engine::Vec3> _sightedCentres;
};

} // namespace Quillmont::Project::Game
