#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <optional>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The hand's caption, which pulses while the hand is shown.
///
/// Content: `titlePanel` (the caption's object). Main thread only.
class UITutorHandPanel : public Engine::Component {
public:
    /// Seconds of one pulse out (and as long back).
    static constexpr float PulseDuration = 1.0f;
    /// The caption's scale at the height of a pulse.
    static constexpr float PulseScale = 1.3f;

    void Visit(Engine::Archive& archive) override;
    void OnDestroy() override;

    /// Stops any pulse, scale 1, then pulses to 1.3 and back forever.
    virtual void TitlePlayDrag();
    /// Stops the pulse and puts the scale back to 1.
    virtual void StopTitleDrag();

    [[nodiscard]] bool IsPulsing() const;

private:
    Engine::Ref<Engine::SceneObject> _titlePanel;
    std::optional<Engine::Tween> _titleSequence;
};

} // namespace Quillmont::PulpBlitz::Game
