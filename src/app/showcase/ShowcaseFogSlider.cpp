/*
 * Drives the renderer's fog density from a slider and shows the slider's value in a label. Awake
 * fills in a missing slider, OnEnable subscribes to its changes and OnDisable ends that. Start and
 * each change both go through Apply, which reads the slider afresh.
 */
#include "app/showcase/ShowcaseFogSlider.h"

#include "engine/asset/Archive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace Quillmont::Project::Game {

float ShowcaseFogSlider::Density() const
{
    const Engine::Slider* slider = _slider.Get();
    // With the default maximum of 0.08, a slider halfway along its range gives 0.5 * 0.08 = 0.04.
    return slider != nullptr ? slider->NormalizedValue() * _maxDensity : 0.0f;
}

void ShowcaseFogSlider::Awake()
{
    if (!_slider) {
        _slider = Owner().GetComponent<Engine::Slider>();
    }
}

void ShowcaseFogSlider::OnEnable()
{
    if (Engine::Slider* slider = _slider.Get()) {
        _subscriptions.Subscribe(slider->onValueChanged, this, &ShowcaseFogSlider::OnSliderValueChanged);
    }
}

void ShowcaseFogSlider::OnDisable()
{
    _subscriptions.Clear();
}

// The scene's render settings are applied when it enables; starting later makes the slider's
// authored value win over the authored density, so the label and the fog agree from frame one.
void ShowcaseFogSlider::Start()
{
    Apply();
}

void ShowcaseFogSlider::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("slider", _slider);
    archive.Field("label", _label);
    archive.Field("prefix", _prefix);
    archive.Field("maxDensity", _maxDensity);
    // Checked just when content is read. The isfinite test is needed because infinity would pass
    // >= 0; a refused value becomes 0, which means no fog wherever the slider stands.
    if (archive.IsReading() && !(std::isfinite(_maxDensity) && _maxDensity >= 0.0f)) {
        archive.ErrorAt("maxDensity", "must be a fog density of 0 or more per metre");
        _maxDensity = 0.0f;
    }
}

void ShowcaseFogSlider::OnSliderValueChanged(float /*value*/)
{
    Apply();
}

void ShowcaseFogSlider::Apply()
{
    const Engine::Slider* slider = _slider.Get();
    // Returning here keeps the authored fog, since Density gives 0 without a slider.
    if (slider == nullptr) {
        return;
    }
    if (Engine::Renderer* renderer = Engine::Renderer::TryCurrent()) {
        renderer->Settings().fog.density = Density();
    }
    if (Engine::Text* label = _label.Get()) {
        label->SetText(fmt::format("{}{:.2f}", _prefix, slider->Value()));
    }
}

} // namespace Quillmont::Project::Game
