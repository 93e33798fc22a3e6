#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Renders synthesis recipes into samples: each layer's oscillator (with its pitch sweep and
/// optional low-pass) times its envelope, summed, times the volume, clipped to -1..1.
/// Deterministic: the same recipe gives the same samples. Any thread for `Render`.
class ClipSynth {
public:
    ClipSynth() = delete;

    struct Result {
        /// The clip, or null when the recipe has errors.
        std::shared_ptr<AudioClip> clip;
        /// Every problem found, each naming `sourceName` and its JSON pointer.
        std::vector<ContentError> errors;
    };

    /// Reads a recipe (see `SynthRecipe`) and renders it into a clip named `sourceName`.
    /// Main thread (the clip is an `Object`).
    [[nodiscard]] static Result FromJson(const Json& json, std::string_view sourceName);
    /// The recipe's samples at its sample rate.
    [[nodiscard]] static std::vector<float> Render(const SynthRecipe& recipe);
};

} // namespace Quillmont::Engine
