/*
 * Runs the escape in two steps: CreateHostages makes and places the figures, then PlayHostages
 * starts a routine that switches them on one by one. Each arrival returns through the figure's
 * event and lowers a counter, and at zero the whole escape is reported. CreateHostages has to come
 * first, since the count is taken from the list it fills.
 */
#include "game/characters/hostages/LevelStageHostagesEscapeController.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/platform/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/hostages/HostageEscapeCharacterController.h"
#include "game/characters/hostages/HostagesEscapeController.h"
#include "game/levels/config/ConfigArchive.h"

#include <limits>

namespace Quillmont::PulpBlitz::Game {

void LevelStageHostagesEscapeController::Visit(Engine::Archive& archive)
{
    archive.Field("rootItems", _rootItems);
    ReadRangedField(archive, "minDelay", _minDelay, EConfigRange::NOT_NEGATIVE);
    ReadRangedField(archive, "maxDelay", _maxDelay, EConfigRange::NOT_NEGATIVE);
}

void LevelStageHostagesEscapeController::Initialize()
{
    onHostageComplete.Clear();
    onHostagesComplete.Clear();
    Restart(false);
}

void LevelStageHostagesEscapeController::Restart(bool /*full*/) {}

void LevelStageHostagesEscapeController::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void LevelStageHostagesEscapeController::CreateHostages(const std::vector<ECharacterId>& ids,
    const std::vector<Engine::Ref<Engine::SceneObject>>& startPoints,
    const std::vector<Engine::Ref<Engine::SceneObject>>& finishPoints)
{
    // Seeded from the game's numbers, so a headless run repeats its escape too.
    _random.seed(static_cast<std::uint64_t>(Engine::Random::Range(0, std::numeric_limits<int>::max())));
    for (const ECharacterId id : ids) {
        HostageEscapeCharacterController* figure = CreateCharacterItem(id);
        if (figure == nullptr) {
            continue;
        }
        // Initialize clears the figure's onComeDestination, so it must run before the subscription
        // below, or the arrival would never be counted.
        figure->Initialize();
        _subscriptions.Subscribe(figure->onComeDestination, this,
            &LevelStageHostagesEscapeController::OnHostageComeDestination);
        // Start and finish are drawn from the same generator, so swapping the two calls would
        // change the result of a repeated run.
        Engine::SceneObject* start = DrawPoint(startPoints);
        Engine::SceneObject* finish = DrawPoint(finishPoints);
        figure->SetMovePoints(start, finish);
        figure->Restart(true);
        _charactersControllers.emplace_back(figure);
    }
}

void LevelStageHostagesEscapeController::PlayHostages()
{
    _hostagesMoveCount = static_cast<int>(_charactersControllers.size());
    Tools::LogManager::Loggger().Debug("LevelStageHostagesEscapeController -> PlayHostages -> count = {0}",
        _hostagesMoveCount);
    // With no figures there is no arrival to bring the counter to zero, so the end is reported
    // here.
    if (_hostagesMoveCount == 0) {
        onHostagesComplete.Invoke();
        return;
    }
    // Stops a routine still running from an earlier call, so that two of them never send off the
    // same figures.
    Engine::StopRoutine(_playRoutine);
    _playRoutine = Engine::StartRoutine(*this, PlayHostagesRoutine(_minDelay, _maxDelay));
}

Engine::Routine LevelStageHostagesEscapeController::PlayHostagesRoutine(float minDelay, float maxDelay)
{
    co_await Engine::Seconds(0.0);
    // A copy: arrivals never change the list, but a figure destroyed meanwhile is skipped.
    const std::vector<Engine::Ref<HostageEscapeCharacterController>> figures = _charactersControllers;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (HostageEscapeCharacterController* figure = figures[i].Get()) {
            figure->SetActive(true, false);
        }
        // There is no pause after the last figure: three figures make two pauses.
        if (i + 1 < figures.size()) {
            // The distribution needs its lower bound first, so delays given the wrong way round
            // are swapped: 0.5 and 0.25 still draw between 0.25 and 0.5.
            const float low = std::min(minDelay, maxDelay);
            const float high = std::max(minDelay, maxDelay);
            co_await Engine::Seconds(std::uniform_real_distribution<double>(low, high)(_random));
        }
    }
}

// For the last figure listeners get both events, the single arrival first and then the end of the
// escape.
void LevelStageHostagesEscapeController::OnHostageComeDestination(HostageEscapeCharacterController& /*character*/)
{
    _hostagesMoveCount -= 1;
    onHostageComplete.Invoke();
    if (_hostagesMoveCount == 0) {
        onHostagesComplete.Invoke();
    }
}

HostageEscapeCharacterController* LevelStageHostagesEscapeController::CreateCharacterItem(ECharacterId id)
{
    const HostagesEscapeController* source = HostagesEscapeController::Instance();
    if (source == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* root = _rootItems.Get();
    return source->CreateCharacterItem(id, root != nullptr ? root : &Owner());
}

Engine::SceneObject* LevelStageHostagesEscapeController::DrawPoint(const std::vector<Engine::Ref<Engine::SceneObject>>& points)
{
    if (points.empty()) {
        return nullptr;
    }
    // Both bounds are inclusive, hence the minus one; on an empty list it would wrap round to a
    // huge index, which the early return prevents.
    std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
    return points[pick(_random)].Get();
}

} // namespace Quillmont::PulpBlitz::Game
