#pragma once

#include "engine/asset/Archive.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/ParticleSettings.h"

namespace Quillmont::Engine {

/// A range as one number (min = max) or [min, max].
template <>
struct ArchiveValue<FloatRange> {
    static bool Read(Archive& archive, const Json& node, FloatRange& value);
    static void Write(Archive& archive, Json& node, FloatRange& value);
};

/// A gradient as [{"time": 0, "color": [r, g, b, a]}, ...], times 0..1 in rising order.
template <>
struct ArchiveValue<ColorGradient> {
    static bool Read(Archive& archive, const Json& node, ColorGradient& value);
    static void Write(Archive& archive, Json& node, ColorGradient& value);
};

} // namespace Quillmont::Engine
