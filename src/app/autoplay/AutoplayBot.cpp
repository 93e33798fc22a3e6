/*
 * Plays the game with one scripted pointer and makes at most one decision per frame. A frame is
 * handed down in a fixed order: input still busy, game pieces missing, a screen open, a level
 * waiting for its first tap, then the fight, and the first case that applies ends it. Nothing here
 * blocks: a delay is kept as a due time in an optional member, and later frames compare the clock
 * with it. Screens and the start tap run on unscaled time, throws on game time, so values from the
 * two clocks must not be mixed.
 */
#include "app/autoplay/AutoplayBot.h"

#include "app/autoplay/PressableButton.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/ECameraType.h"
#include "core/log/LogManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "ui/screens/framework/EScreenState.h"
#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelCompleteScreen.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/screens/level/UILevelFailedScreen.h"
#include "ui/screens/rating/UIAppRatingScreen.h"

#include <glm/geometric.hpp>

namespace Quillmont::Project::Game {

namespace {

namespace Buttons = PulpBlitz::Game::LevelScreenButtons;

template <class T>
void RefindIfGone(Engine::World& world, Engine::Ref<T>& cache)
{
    // A live reference is kept. When the search finds nothing the cache stays empty, so the next
    // permitted search tries again.
    if (!cache) {
        cache = world.FindFirst<T>();
    }
}

} // namespace

// The reaction timer and the aim error read `_skill`, so it must stay declared before them in the
// class. Both get the same seed but add salts of their own, so their streams differ.
AutoplayBot::AutoplayBot(std::uint64_t seed, Engine::ScriptedInput& input, EAutoplaySkill skill)
    : _input(input)
    , _skill(AutoplaySkill::Of(skill))
    , _reaction(seed, _skill.reactionMinimumSeconds, _skill.reactionMaximumSeconds)
    , _aimError(seed, _skill.aimErrorWidths)
{
}

Engine::Vec3 AutoplayBot::BodyCentre(const PulpBlitz::Game::ICharacterController& character)
{
    // The character interface is not itself a component, so the cast may fail. The method then
    // falls through to the fixed height at the end.
    if (const auto* component = dynamic_cast<const Engine::Component*>(&character)) {
        if (const auto* puppet = component->Owner().GetComponentInChildren<Engine::PuppetMaster>()) {
            // All muscles are tried for the spine before any for the hips, so a puppet listing its
            // hips first still yields the spine. A muscle with neither a body nor a target is
            // passed over.
            for (const Engine::EMuscleGroup group : {Engine::EMuscleGroup::SPINE, Engine::EMuscleGroup::HIPS}) {
                for (const Engine::Muscle& muscle : puppet->Muscles()) {
                    if (muscle.group != group) {
                        continue;
                    }
                    // The physical body is where a throw lands; the animated bone it follows is
                    // the next best.
                    if (const Engine::Rigidbody* body = muscle.rigidbody.Get()) {
                        return body->GetTransform().Position();
                    }
                    if (const Engine::SceneObject* target = muscle.target.Get()) {
                        return target->GetTransform().Position();
                    }
                }
            }
        }
    }
    // With the movement node at height 2.0, the aim point is at 2.8.
    return character.GetMoveTransform().Position() + Engine::Vec3(0.0f, BodyCentreHeight, 0.0f);
}

void AutoplayBot::OnFrame(Engine::Runtime& runtime)
{
    // One pointer: a gesture still running blocks the next, as with a real finger.
    if (!_input.IsIdle()) {
        return;
    }
    const Engine::Time& time = runtime.GetTime();
    FindGamePieces(runtime.GetWorld(), time.FrameCount());
    PulpBlitz::Game::LevelsController* levels = _levels.Get();
    PulpBlitz::Game::GameController* game = _game.Get();
    PulpBlitz::Game::PlayerCharacterController* player = _player.Get();
    // Only these three are required to play. A screen that was not found is skipped by its own
    // null check.
    if (levels == nullptr || game == nullptr || player == nullptr) {
        return;
    }
    // Real time, because button delays must still run out while game time is stopped.
    const double now = time.UnscaledTime();
    if (HandleScreens(now)) {
        return;
    }
    PulpBlitz::Game::ILevelItem* level = levels->GetCurrentLevelItem();
    if (level == nullptr || game->IsLoading()) {
        // A start tap still pending is dropped, so the next level gets a full delay of its own.
        _startTapDue.reset();
        return;
    }
    if (!level->IsActive() && !level->IsComplete() && !level->IsFailed() && !player->IsActive()) {
        // The first frame that sees the waiting level only sets the due time. With `now` at 10.0
        // and a delay of 0.3, the tap goes out on the first idle frame at or after 10.3.
        if (!_startTapDue) {
            _startTapDue = now + _reaction.NextDelay();
        } else if (now >= *_startTapDue) {
            _startTapDue.reset();
            Tools::LogManager::Loggger().Debug("AutoplayBot -> Tap to start");
            Tap({0.5f, 0.5f});
        }
        return;
    }
    _startTapDue.reset();
    PulpBlitz::Game::ILevelStageItem* stage = level->GetCurrentStageItem();
    if (stage == nullptr || !stage->IsActive() || stage->IsComplete() || stage->IsFailed() || !player->IsActive()
        || !player->IsAlive()) {
        // A reaction begun before the fight stopped is forgotten. The last target and the next
        // throw time are kept.
        _aim.reset();
        return;
    }
    HandleStage(*stage, time.FrameTime());
}

void AutoplayBot::FindGamePieces(Engine::World& world, std::int64_t frame)
{
    // Pieces are looked up again only when one found before is gone (a scene change) or was
    // not there yet, and not every frame, so that playing costs no search of the world.
    if ((_levels && _game && _player && _completeScreen && _failedScreen) || frame - _lastSearchFrame < SearchIntervalFrames) {
        return;
    }
    // Noted even if the search finds nothing, which is what spaces the searches: after one at
    // frame 30 the next can come at frame 45. The initial value of minus the interval lets frame 0
    // search at once. The last three screens below are optional, so their absence alone does not
    // start a search.
    _lastSearchFrame = frame;
    RefindIfGone(world, _levels);
    RefindIfGone(world, _game);
    RefindIfGone(world, _player);
    RefindIfGone(world, _completeScreen);
    RefindIfGone(world, _failedScreen);
    RefindIfGone(world, _ratingScreen);
    RefindIfGone(world, _skinUnlockScreen);
    RefindIfGone(world, _pickupWeaponScreen);
}

bool AutoplayBot::HandleAdCard(double now)
{
    Sdk::TestAdsOverlay* overlay = Sdk::TestAdsOverlay::Current();
    if (overlay == nullptr || !overlay->IsOpen()) {
        return false;
    }
    // The reaction to a target starts afresh once the ad has gone.
    _aim.reset();
    // Watched to the end, as a person after a reward would, then closed.
    if (overlay->IsWatched()) {
        Press(overlay->GetCloseButtonObject(), now);
    }
    // True during the countdown as well, so nothing underneath the ad is tapped.
    return true;
}

bool AutoplayBot::HandleScreens(double now)
{
    using PulpBlitz::Game::EScreenState;
    // The order of the checks matters: what covers another screen comes first, and the first open
    // one takes the whole frame.
    if (HandleAdCard(now)) {
        return true;
    }
    // The rating prompt covers the level-complete screen: the bot skips it, as most players do.
    if (PulpBlitz::Game::UIAppRatingScreen* rating = _ratingScreen.Get();
        rating != nullptr && rating->ScreenState() == EScreenState::OPEN) {
        _aim.reset();
        Press(rating->Owner(), RatingCloseButton, now);
        return true;
    }
    if (PulpBlitz::Game::UILevelFailedScreen* failed = _failedScreen.Get();
        failed != nullptr && failed->ScreenState() == EScreenState::OPEN) {
        _aim.reset();
        HandleFailedScreen(*failed, now);
        return true;
    }
    // Reached only when the failed screen is not open, so the time of one continuation is not
    // carried over to a later failure. An ad returns earlier and leaves it set.
    _continuePressedAt.reset();
    // A skin unlocked by the level is shown over the complete screen; the bot does not open it.
    if (PulpBlitz::Game::UIWeaponSkinUnlockScreen* unlock = _skinUnlockScreen.Get();
        unlock != nullptr && unlock->ScreenState() == EScreenState::OPEN) {
        _aim.reset();
        Press(unlock->Owner(), PulpBlitz::Game::SkinScreenButtons::UnlockSkip, now);
        return true;
    }
    if (PulpBlitz::Game::UIPickupWeaponScreen* pickup = _pickupWeaponScreen.Get();
        pickup != nullptr && pickup->ScreenState() == EScreenState::OPEN) {
        _aim.reset();
        Press(pickup->Owner(), PulpBlitz::Game::SkinScreenButtons::PickupClose, now);
        return true;
    }
    if (PulpBlitz::Game::UILevelCompleteScreen* complete = _completeScreen.Get();
        complete != nullptr && complete->ScreenState() == EScreenState::OPEN) {
        _aim.reset();
        Press(complete->Owner(), Buttons::CompleteContinue, now);
        return true;
    }
    // With no screen open a waiting press is void. A screen that opens later gets a new delay.
    _press.reset();
    return false;
}

bool AutoplayBot::HandleFailedScreen(PulpBlitz::Game::UILevelFailedScreen& screen, double now)
{
    Engine::SceneObject& root = screen.Owner();
    const Engine::SceneObject* continuePanel = root.Find(Buttons::FailedContinuePanel);
    if (continuePanel != nullptr && continuePanel->ActiveInHierarchy()) {
        if (!_continuePressedAt) {
            // `Press` returns true both while waiting and when it taps, but only the tap leaves
            // `_press` empty. The two tests together pick out the frame of the tap, from which the
            // give-up time is counted.
            if (Press(root, Buttons::FailedContinue, now) && !_press) {
                _continuePressedAt = now;
            }
            return true;
        }
        // Offered but it did not start (no ad after all): the buttons come back; decline.
        if (now - *_continuePressedAt >= ContinueGiveUpSeconds) {
            // If the continuation was tapped at 20.0, declining starts at 22.0, and the decline
            // button then waits out its own reaction delay.
            return Press(root, Buttons::FailedDecline, now);
        }
        return true;
    }
    // Without a visible offer, restarting is the only choice taken.
    return Press(root, Buttons::FailedRestart, now);
}

bool AutoplayBot::Press(Engine::SceneObject& root, std::string_view path, double now)
{
    return Press(root.Find(path), now);
}

// Works over several frames. The first call for a button stores it with a due time, later calls
// wait, and the first one at or after that time taps. Only one press is pending at a time.
bool AutoplayBot::Press(Engine::SceneObject* object, double now)
{
    Engine::SceneObject* button = PressableButton::Find(object);
    if (button == nullptr) {
        // The button was waited for but cannot be pressed now, so its delay starts over when it
        // can be. A press pending on a different object is left alone.
        if (_press && object != nullptr && _press->button.Get() == object) {
            _press.reset();
        }
        return false;
    }
    // Asking for another button replaces the pending one, so a delay earned on one button is not
    // spent on the next.
    if (!_press || _press->button.Get() != button) {
        _press = PendingPress{button, now + _reaction.NextDelay()};
        return true;
    }
    if (now < _press->dueSeconds) {
        return true;
    }
    // Must be cleared on the tap, since `HandleFailedScreen` reads the empty value as the sign
    // that it went out. If the button stays pressable, a later call starts a new delay and presses
    // again.
    _press.reset();
    Tools::LogManager::Loggger().Debug("AutoplayBot -> Press -> {0}", button->Name());
    Tap(PressableButton::ViewportCentre(*button));
    return true;
}

void AutoplayBot::HandleStage(PulpBlitz::Game::ILevelStageItem& stage, double gameNow)
{
    // Still waiting for the last throw to land, or still reacting to a new target: the target
    // is looked at again only when it is time to throw.
    if (gameNow < _nextThrowGameSeconds || (_aim && gameNow < _aim->dueGameSeconds)) {
        return;
    }
    // The choice is made anew when the delay is over, so the enemy thrown at is the best one now,
    // not necessarily the one first noticed.
    const std::optional<Sight> sight = ChooseTarget(stage);
    if (!sight) {
        _aim.reset();
        return;
    }
    // A new target takes a moment to react to; throwing on at the same one does not.
    if (sight->enemy != _lastTarget && (!_aim || _aim->enemy != sight->enemy)) {
        // Also reached when a different enemy has become the best choice during the wait, which
        // costs a second reaction delay.
        _aim = Aim{sight->enemy, gameNow + _reaction.NextDelay()};
        return;
    }
    _aim.reset();
    // Remembered after the throw, so the next throw at the same target skips the reaction and
    // waits only for the interval.
    _lastTarget = sight->enemy;
    _nextThrowGameSeconds = gameNow + _skill.throwIntervalSeconds;
    // Counts throws tapped, whether or not they hit.
    ++_throwsCount;
    const Engine::Vec2 tap = AimedTap(*sight);
    Tools::LogManager::Loggger().Debug("AutoplayBot -> Throw -> viewport = ({0}, {1})", tap.x, tap.y);
    Tap(tap);
}

std::optional<AutoplayBot::Sight> AutoplayBot::ChooseTarget(PulpBlitz::Game::ILevelStageItem& stage)
{
    Engine::Camera* camera = GameCamera();
    PulpBlitz::Game::LevelStageEnemiesController* enemies = stage.GetEnemiesController();
    PulpBlitz::Game::PlayerCharacterController* player = _player.Get();
    if (camera == nullptr || enemies == nullptr || player == nullptr) {
        return std::nullopt;
    }
    // Distance to the player is judged from this node, while the throw's path starts higher, at
    // `throwPosition`.
    const Engine::Vec3 playerPosition = player->GetMoveTransform().Position();
    const Engine::Vec3 throwPosition = playerPosition + Engine::Vec3(0.0f, ThrowHeight, 0.0f);
    // Must come before the sightings, because `AddSighting` tests its paths against the hostages
    // collected here.
    CollectHostages(stage);
    // These three lists run in parallel: one index means the same target in each, so they are
    // cleared and filled together.
    _sightings.clear();
    _sightedEnemies.clear();
    _sightedCentres.clear();
    const auto* fight = dynamic_cast<const PulpBlitz::Game::BossFightLevelStageEnemiesController*>(enemies);
    // While a boss lives only its parts are candidates. The stage's other enemies are not
    // considered.
    if (fight != nullptr && fight->HasLivingBoss()) {
        const PulpBlitz::Game::BossEnemyCharacterController& boss = *fight->GetBossEnemyCharacterController();
        for (std::size_t i = 0; i < boss.GetPartItemsCount(); ++i) {
            PulpBlitz::Game::BossEnemyCharacterPartItem* part = boss.GetPartItem(i);
            if (part != nullptr && part->IsAlive() && FacesCamera(*camera, boss, *part)) {
                AddSighting(*camera, part, part->GetTransform().Position(), playerPosition, throwPosition);
            }
        }
    } else {
        const int count = enemies->GetCharactersCount(false);
        for (int i = 0; i < count; ++i) {
            PulpBlitz::Game::IEnemyCharacterController* enemy = enemies->GetCharacterItem(i);
            auto* component = dynamic_cast<Engine::Component*>(enemy);
            // A boss stage's enemies wait unseen until the boss has gone.
            if (enemy == nullptr || !enemy->IsAlive() || (component != nullptr && !component->Owner().ActiveInHierarchy())) {
                continue;
            }
            AddSighting(*camera, component, BodyCentre(*enemy), playerPosition, throwPosition);
        }
    }
    const std::optional<std::size_t> chosen = AutoplayTargetChooser::ChooseNearestVisible(_sightings);
    if (!chosen) {
        return std::nullopt;
    }
    // The chooser returns an index into the sightings, which therefore also picks the matching
    // target and centre.
    return Sight{_sightedEnemies[*chosen], _sightings[*chosen].viewport, _sightedCentres[*chosen]};
}

Engine::Vec2 AutoplayBot::AimedTap(const Sight& sight)
{
    // Returns before any random number is drawn.
    if (_skill.aimErrorWidths <= 0.0) {
        return sight.viewport;
    }
    const Engine::Camera* camera = GameCamera();
    if (camera == nullptr) {
        return sight.viewport;
    }
    // The body's width as it looks from here: its centre and a point half a width to the
    // camera's right, both on screen.
    const Engine::Vec3 side = sight.world + camera->GetTransform().Right() * (TargetWidthMetres * 0.5f);
    const Engine::Vec3 centre = camera->WorldToScreenPoint(sight.world);
    const Engine::Vec3 edge = camera->WorldToScreenPoint(side);
    // Twice the half width on screen, with depth dropped. A centre at x = 540 and an edge at x =
    // 570 on the same row give 60 pixels.
    const float widthPixels = 2.0f * glm::length(Engine::Vec2(edge) - Engine::Vec2(centre));
    const Engine::Vec2 offset = _aimError.NextOffset(widthPixels);
    const glm::ivec2 size = camera->ScreenSize();
    if (size.x <= 0 || size.y <= 0) {
        return sight.viewport;
    }
    // The offset is in pixels and the tap in fractions of the screen, so each axis is divided by
    // its own size. An offset of 30 pixels both ways on a 1000 by 2000 screen becomes (0.03,
    // 0.015).
    return sight.viewport + offset / Engine::Vec2(static_cast<float>(size.x), static_cast<float>(size.y));
}

bool AutoplayBot::FacesCamera(const Engine::Camera& camera, const PulpBlitz::Game::ICharacterController& boss,
    const PulpBlitz::Game::BossEnemyCharacterPartItem& part)
{
    // A part on the far side of the body cannot be reached through it.
    const Engine::Vec3 eye = camera.GetTransform().Position();
    const Engine::Vec3 at = part.GetTransform().Position();
    Engine::Vec3 axis = boss.GetMoveTransform().Position();
    // The body's axis is taken at the part's own height, so a high or low part is not judged by
    // its height. With the eye at depth 0 and the axis straight ahead at 10, a part in line at 9.5
    // faces the camera and one at 10.5 does not.
    axis.y = at.y;
    return glm::distance(eye, at) < glm::distance(eye, axis);
}

void AutoplayBot::AddSighting(const Engine::Camera& camera, Engine::Component* target, const Engine::Vec3& centre,
    const Engine::Vec3& playerPosition, const Engine::Vec3& throwPosition)
{
    // The tap's ray and the throw's flight must both pass clear of every hostage.
    const Engine::Vec3 cameraPosition = camera.GetTransform().Position();
    // Both paths are needed, because the camera and the throw start from different places and a
    // hostage may stand in only one of them.
    if (!AutoplayTargetChooser::IsPathClear(cameraPosition, centre, _hostages, HostageClearance)
        || !AutoplayTargetChooser::IsPathClear(throwPosition, centre, _hostages, HostageClearance)) {
        return;
    }
    // The three additions belong together. Leaving one out would pair a target with another's
    // position.
    _sightings.push_back(AutoplayTargetChooser::See(camera, centre, playerPosition));
    _sightedEnemies.emplace_back(target);
    _sightedCentres.push_back(centre);
}

void AutoplayBot::CollectHostages(PulpBlitz::Game::ILevelStageItem& stage)
{
    // Cleared before the early return, so a stage without hostages does not inherit obstacles from
    // the one before.
    _hostages.clear();
    const PulpBlitz::Game::LevelStageHostagesController* hostages = stage.GetHostagesController();
    if (hostages == nullptr) {
        return;
    }
    for (int i = 0; i < hostages->CharactersCount(); ++i) {
        const PulpBlitz::Game::IHostageCharacterController* hostage = hostages->GetCharacterItem(i);
        if (hostage == nullptr || !hostage->IsAlive()) {
            continue;
        }
        const Engine::Vec3 feet = hostage->GetMoveTransform().Position();
        // An upright line from feet to head: feet at height 1.0 put the top at 2.8. The clearance
        // around it is applied when a path is tested.
        _hostages.push_back({feet, feet + Engine::Vec3(0.0f, HostageHeight, 0.0f)});
    }
}

Engine::Camera* AutoplayBot::GameCamera() const
{
    if (!Tools::CameraManager::HasInstance()) {
        return nullptr;
    }
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME);
    Engine::Camera* camera = item != nullptr ? item->Camera() : nullptr;
    // A disabled camera counts as none, so `ChooseTarget` finds no target and the bot waits.
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void AutoplayBot::Tap(Engine::Vec2 viewport)
{
    // Stamped with the input's own clock, not with the times the delays were measured in. The
    // position is a fraction of the screen, (0.5, 0.5) being its middle.
    _input.Tap(viewport, _input.Now());
}

} // namespace Quillmont::Project::Game
