/*
 * Turns a window size into pixels per canvas unit, either a fixed factor or a blend of the width
 * and height ratios to a reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vec2 screenPixels) const
{
    if (_mode == ECanvasScaleMode::CONSTANT_PIXEL_SIZE) {
        return _constantScaleFactor > 0.0f ? _constantScaleFactor : 1.0f;
    }
    // The ratios below need non-zero divisors and their logarithms need positive input.
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || _referenceResolution.x <= 0.0f
        || _referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // A 2160 x 2340 window against 1080 x 2340 gives logs 1 and 0; a match of 0.5 blends them to
    // 0.5, a factor of about 1.41.
    const float logWidth = std::log2(screenPixels.x / _referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("scaleMode", _mode);
    archive.Field("referenceResolution", _referenceResolution);
    archive.Field("matchWidthOrHeight", _match);
    archive.Field("constantScaleFactor", _constantScaleFactor);
    if (archive.IsReading()) {
        // Reading bypasses the setter, so the clamp is applied again.
        SetMatchWidthOrHeight(_match);
    }
}

} // namespace Quillmont::Engine
