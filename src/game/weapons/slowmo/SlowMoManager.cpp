#include "game/weapons/slowmo/SlowMoManager.h"

#include "core/time/TimeScaleController.h"
#include "engine/di/Container.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void SlowMoManager::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<Tools::TimeScaleController>());
}

void SlowMoManager::Initialize(Tools::TimeScaleController* timeScaleController)
{
    _timeScaleController = timeScaleController;
}

void SlowMoManager::Awake()
{
    SceneSingleton<SlowMoManager>::Awake();
    SetEnabled(false);
}

float SlowMoManager::FixedDeltaTimeFor(float scale) const
{
    // A default scale of 0 has no proportion to keep; the default step is the sane fallback.
    if (_defaultTimeScale <= 0.0f) {
        return _defaultFixedDeltaTime;
    }
    return scale * (_defaultFixedDeltaTime / _defaultTimeScale);
}

void SlowMoManager::DoSlowMo(float factor, float length)
{
    if (_timeScaleController == nullptr) {
        return;
    }
    _defaultTimeScale = _timeScaleController->GetDefaultTimeScale();
    _defaultFixedDeltaTime = _timeScaleController->GetDefaultFixedDeltaTime();
    _currentFactorSlowMo = factor;
    _currentLengthSlowMo = length;
    // A negative scale means nothing to the clock; it would be read as a stop.
    _currenTimeScale = std::max(factor, 0.0f);
    _timeScaleController->SetTimeScale(_currenTimeScale);
    _currenFixedDeltaTime = FixedDeltaTimeFor(_currenTimeScale);
    _timeScaleController->SetFixedDeltaTime(_currenFixedDeltaTime);
    SetEnabled(true);
    _isActive = true;
    onSlowMoActive.Invoke(true);
}

void SlowMoManager::Update()
{
    if (_timeScaleController == nullptr) {
        SetEnabled(false);
        return;
    }
    float scale = _defaultTimeScale;
    // A length of 0 (or less) has no ramp: it is back at the first step. Dividing by it would
    // give an infinite rate, and 0 × infinity on a frame without real time is not a number.
    if (_currentLengthSlowMo > 0.0f) {
        const float rate = _defaultTimeScale / _currentLengthSlowMo;
        const float unscaled = Engine::Time::Current().UnscaledDeltaTime();
        scale = std::clamp(rate * unscaled + _timeScaleController->GetTimeScale(), 0.0f, std::max(_defaultTimeScale, 0.0f));
    }
    _currenTimeScale = scale;
    _timeScaleController->SetTimeScale(scale);
    _currenFixedDeltaTime = FixedDeltaTimeFor(scale);
    _timeScaleController->SetFixedDeltaTime(_currenFixedDeltaTime);
    if (scale >= _defaultTimeScale) {
        SetEnabled(false);
        _isActive = false;
    }
}

void SlowMoManager::ResetSlowMo()
{
    if (!_isActive) {
        return;
    }
    ApplyDefaults();
    SetEnabled(false);
    _isActive = false;
    onSlowMoActive.Invoke(false);
}

void SlowMoManager::PauseSlowMo()
{
    SetEnabled(false);
}

void SlowMoManager::UnpauseSlowMo()
{
    if (!_isActive) {
        return;
    }
    if (_timeScaleController != nullptr) {
        _timeScaleController->SetTimeScale(_currenTimeScale);
        _timeScaleController->SetFixedDeltaTime(_currenFixedDeltaTime);
        SetEnabled(true);
    }
}

void SlowMoManager::ApplyDefaults()
{
    if (_timeScaleController == nullptr) {
        return;
    }
    _timeScaleController->SetTimeScale(_timeScaleController->GetDefaultTimeScale());
    _timeScaleController->SetFixedDeltaTime(_timeScaleController->GetDefaultFixedDeltaTime());
}

void SlowMoManager::Dispose()
{
    // Unpausing here and leaving it at that would keep the scene's slowed time after the ramp
    // that would have lifted it is gone.
    if (_isActive) {
        ApplyDefaults();
        _isActive = false;
    }
    // The application context may be torn down before this component is freed.
    _timeScaleController = nullptr;
}

void SlowMoManager::OnDestroy()
{
    Dispose();
    SceneSingleton<SlowMoManager>::OnDestroy();
}

} // namespace Quillmont::PulpBlitz::Game
