#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quillmont::Engine {
class Slider;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

/// The showcase's slider demo: the slider sets the scene's fog density (its minimum gives no
/// fog, its maximum `maxDensity`), and a label shows the slider's value ("Fog 0.42"). Content
/// fields: "slider" (defaults to the slider on the same object), "label", "prefix",
/// "maxDensity" (fog density per metre at the slider's maximum).
class ShowcaseFogSlider : public Engine::Component {
public:
    /// The fog density the slider asks for now, per metre.
    [[nodiscard]] float Density() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Visit(Engine::Archive& archive) override;

    void OnSliderValueChanged(float value);

private:
    void Apply();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _label;
    std::string _prefix = "Fog ";
    float _maxDensity = 0.08f;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Project::Game
