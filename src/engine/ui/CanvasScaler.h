#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

enum class ECanvasScaleMode : std::uint8_t { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE };

template <>
struct EnumTraits<ECanvasScaleMode> {
    static constexpr std::array entries{
        std::pair{ECanvasScaleMode::CONSTANT_PIXEL_SIZE, std::string_view("CONSTANT_PIXEL_SIZE")},
        std::pair{ECanvasScaleMode::SCALE_WITH_SCREEN_SIZE, std::string_view("SCALE_WITH_SCREEN_SIZE")}};
};

/// Scales a root canvas (on the same object) so that layouts authored for a reference
/// resolution fit any window. With `SCALE_WITH_SCREEN_SIZE` the factor blends, in log space,
/// between fitting the width (`matchWidthOrHeight` 0) and fitting the height (1), so 0.5 treats
/// a window twice as wide and half as tall as the reference like the reference itself.
class CanvasScaler final : public Component {
public:
    [[nodiscard]] ECanvasScaleMode ScaleMode() const { return _mode; }
    void SetScaleMode(ECanvasScaleMode mode) { _mode = mode; }
    /// Reference size in canvas units (default portrait 1080 x 2340).
    [[nodiscard]] Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 size) { _referenceResolution = size; }
    /// 0 matches the width, 1 the height; clamped to 0..1.
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    /// Pixels per unit in `CONSTANT_PIXEL_SIZE` mode (default 1).
    [[nodiscard]] float ConstantScaleFactor() const { return _constantScaleFactor; }
    void SetConstantScaleFactor(float factor) { _constantScaleFactor = factor; }

    /// Pixels per canvas unit for a window of `screenPixels`; 1 when either size is not positive.
    [[nodiscard]] float ComputeScaleFactor(Vec2 screenPixels) const;

    void Visit(Archive& archive) override;

private:
    ECanvasScaleMode _mode = ECanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
    Vec2 _referenceResolution{1080.0f, 2340.0f};
    float _match = 0.0f;
    float _constantScaleFactor = 1.0f;
};

} // namespace Quillmont::Engine
