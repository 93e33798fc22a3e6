#pragma once

#include "engine/math/Math.h"
#include "engine/render/PropertyId.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::Tools {

/// Tweens a colour property of a material.
class MaterialTweenExtensions {
public:
    MaterialTweenExtensions() = delete;

    /// From the property's current colour to `endValue`.
    static Engine::Tween DOColor(Engine::Material& material, Engine::PropertyId propertyId, Engine::Color endValue, float duration);
    /// Writes `currentValue` now, then animates a private colour to `endValue` and writes it
    /// into the property after every step (and on completion), overwriting other writers.
    static Engine::Tween DOColor(Engine::Material& material, Engine::PropertyId propertyId, Engine::Color currentValue,
        Engine::Color endValue, float duration);
};

} // namespace Quillmont::Tools
