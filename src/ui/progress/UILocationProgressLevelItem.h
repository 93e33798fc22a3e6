#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <optional>

namespace Quillmont::Engine {
class CanvasGroup;
class Image;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;
class ILocationConfig;

/// One level's marker on the location progress panel: done, current (pulsing) or ahead.
///
/// Content: `containerRectTransform` (the part that scales), `canvasGroup`, `iconImage`,
/// `completedImage`, `currentImage`, `inactiveImage`. Main thread only.
class UILocationProgressLevelItem : public Engine::Component {
public:
    /// Seconds of one pulse out (and as long back).
    static constexpr float PulseDuration = 0.25f;
    /// Scale and opacity at the height of a pulse.
    static constexpr float PulseValue = 0.9f;

    void Visit(Engine::Archive& archive) override;
    void OnDestroy() override;

    /// Shows `level` of `location`: neither done nor current, and still.
    virtual void SetLevelConfig(ILocationConfig* location, ILevelConfig* level);
    /// Exactly one state image: current, else completed, else inactive.
    virtual void SetLevelState(bool isCompleted, bool isCurrent);
    virtual void PlayAnim();
    virtual void StopAnim();

    [[nodiscard]] bool IsCurrent() const { return _isCurrent; }
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] bool IsPulsing() const;
    [[nodiscard]] ILevelConfig* GetLevelConfig() const { return _levelConfig; }

private:
    void SetImageShown(const Engine::Ref<Engine::Image>& image, bool value) const;

    Engine::Ref<Engine::SceneObject> _containerRectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Image> _completedImage;
    Engine::Ref<Engine::Image> _currentImage;
    Engine::Ref<Engine::Image> _inactiveImage;
    bool _isCurrent = false;
    bool _isCompleted = false;
    ILevelConfig* _levelConfig = nullptr;
    std::optional<Engine::Sequence> _animSequence;
};

} // namespace Quillmont::PulpBlitz::Game
