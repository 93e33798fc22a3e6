#pragma once

#include "engine/object/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

enum class EImageType : std::uint8_t { SIMPLE, FILLED };
/// How a filled image reveals itself as `fillAmount` grows.
enum class EFillMethod : std::uint8_t { HORIZONTAL, VERTICAL, RADIAL_360 };
/// Where the fill starts: LEFT or RIGHT for horizontal fills, BOTTOM or TOP for vertical ones
/// (another value counts as LEFT / BOTTOM); for radial fills the direction from the centre
/// at which the sweep starts.
enum class EFillOrigin : std::uint8_t { LEFT, RIGHT, BOTTOM, TOP };

template <>
struct EnumTraits<EImageType> {
    static constexpr std::array entries{
        std::pair{EImageType::SIMPLE, std::string_view("SIMPLE")}, std::pair{EImageType::FILLED, std::string_view("FILLED")}};
};
template <>
struct EnumTraits<EFillMethod> {
    static constexpr std::array entries{std::pair{EFillMethod::HORIZONTAL, std::string_view("HORIZONTAL")},
        std::pair{EFillMethod::VERTICAL, std::string_view("VERTICAL")},
        std::pair{EFillMethod::RADIAL_360, std::string_view("RADIAL_360")}};
};
template <>
struct EnumTraits<EFillOrigin> {
    static constexpr std::array entries{std::pair{EFillOrigin::LEFT, std::string_view("LEFT")},
        std::pair{EFillOrigin::RIGHT, std::string_view("RIGHT")}, std::pair{EFillOrigin::BOTTOM, std::string_view("BOTTOM")},
        std::pair{EFillOrigin::TOP, std::string_view("TOP")}};
};

/// A sprite (or, without one, a plain colour) stretched over its rect, optionally filled: a
/// filled image shows only the part `fillAmount` (0..1) of it, which progress bars and
/// countdown rings tween. Main thread only.
class Image : public Graphic {
public:
    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }
    /// An empty sprite draws plain colour.
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    [[nodiscard]] EImageType Type() const { return _type; }
    void SetType(EImageType type) { _type = type; }
    [[nodiscard]] EFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(EFillMethod method) { _fillMethod = method; }
    [[nodiscard]] EFillOrigin FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(EFillOrigin origin) { _fillOrigin = origin; }
    /// Radial fills only: sweep clockwise (default) or counter-clockwise.
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; NaN is ignored.
    void SetFillAmount(float amount);
    /// Fit the sprite inside the rect keeping its proportions instead of stretching it.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    /// Sizes the rect to the sprite's pixel size (one canvas unit per sprite pixel), collapsing
    /// the anchors to `anchorMin`. Does nothing without a sprite or a rect transform.
    void SetNativeSize();

    void Populate(UiQuadSink& sink) override;
    /// Content names the sprite of the engine's default sheet: "sprite": "circle".
    void Visit(Archive& archive) override;

    /// Cells per side of the grid a radial fill is cut into.
    static constexpr int RadialCells = 32;

private:
    [[nodiscard]] Rect DrawRect(const Rect& rect) const;
    void PopulateLinear(UiQuadSink& sink, const Rect& rect, Vec2 uvMin, Vec2 uvMax) const;
    void PopulateRadial(UiQuadSink& sink, const Rect& rect, Vec2 uvMin, Vec2 uvMax) const;

    Sprite _sprite;
    EImageType _type = EImageType::SIMPLE;
    EFillMethod _fillMethod = EFillMethod::HORIZONTAL;
    EFillOrigin _fillOrigin = EFillOrigin::LEFT;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _fillAmount = 1.0f;
};

} // namespace Quillmont::Engine
