/*
 * Draws a sprite into a rect, whole or partly filled along a line or around the centre. Populate
 * first fits the rect to the sprite's shape if asked, then emits one quad for a simple or full
 * image, nothing for an empty fill, and otherwise leaves the cutting to PopulateLinear or
 * PopulateRadial. Both cut the texture coordinates by the same fractions as the rect, so the
 * picture is uncovered rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/asset/Archive.h"
#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuadSink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillmont::Engine {

void Image::SetFillAmount(float amount)
{
    // std::clamp would let NaN through, so NaN is ignored and the old amount stays.
    if (!std::isnan(amount)) {
        _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    }
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !_sprite.IsValid()) {
        return;
    }
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(_sprite.Size());
}

Rect Image::DrawRect(const Rect& rect) const
{
    if (!_preserveAspect || !_sprite.IsValid() || _sprite.Size().x <= 0.0f || _sprite.Size().y <= 0.0f) {
        return rect;
    }
    const float aspect = _sprite.Size().x / _sprite.Size().y;
    Vec2 size = rect.Size();
    // Shrinks the side that is too long and keeps the other. A square sprite in a 200 by 100 rect
    // gives 2 > 1, so it is drawn 100 by 100, centred with 50 free on each side. The small floor
    // avoids dividing by a zero height.
    if (size.x / std::max(size.y, 1e-6f) > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    const Vec2 min = rect.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

void Image::Populate(UiQuadSink& sink)
{
    const Rect rect = DrawRect(sink.Geometry().rect);
    const Vec2 uvMin = _sprite.UvMin();
    const Vec2 uvMax = _sprite.UvMax();
    sink.Retain(_sprite.atlas);
    if (_type == EImageType::SIMPLE || _fillAmount >= 1.0f) {
        sink.AddLocal(rect, uvMin, uvMax, DrawColor(), _sprite.atlas.get());
        return;
    }
    if (_fillAmount <= 0.0f) {
        return;
    }
    if (_fillMethod == EFillMethod::RADIAL_360) {
        PopulateRadial(sink, rect, uvMin, uvMax);
    } else {
        PopulateLinear(sink, rect, uvMin, uvMax);
    }
}

void Image::PopulateLinear(UiQuadSink& sink, const Rect& rect, Vec2 uvMin, Vec2 uvMax) const
{
    const int axis = _fillMethod == EFillMethod::HORIZONTAL ? 0 : 1;
    // An origin that doesn't belong to the axis, such as TOP on a horizontal fill, counts as the
    // near side. With RIGHT and an amount of 0.25, `from` is 0.75 and the right quarter is drawn.
    const bool fromFar = axis == 0 ? _fillOrigin == EFillOrigin::RIGHT : _fillOrigin == EFillOrigin::TOP;
    Vec2 from(0.0f);
    Vec2 to(1.0f);
    if (fromFar) {
        from[axis] = 1.0f - _fillAmount;
    } else {
        to[axis] = _fillAmount;
    }
    const Vec2 min = rect.Min() + rect.Size() * from;
    const Vec2 max = rect.Min() + rect.Size() * to;
    sink.AddLocal(Rect::MinMax(min, max), glm::mix(uvMin, uvMax, from), glm::mix(uvMin, uvMax, to), DrawColor(),
        _sprite.atlas.get());
}

void Image::PopulateRadial(UiQuadSink& sink, const Rect& rect, Vec2 uvMin, Vec2 uvMax) const
{
    // The sector is cut into a grid of cells; each column's filled cells merge into quads, so
    // the edge steps by one cell, which is fine for timers and progress rings.
    constexpr float tau = 2.0f * std::numbers::pi_v<float>;
    float start = 0.0f;
    switch (_fillOrigin) {
    case EFillOrigin::RIGHT: start = 0.0f; break;
    case EFillOrigin::TOP: start = tau * 0.25f; break;
    case EFillOrigin::LEFT: start = tau * 0.5f; break;
    case EFillOrigin::BOTTOM: start = tau * 0.75f; break;
    }
    const float sweep = _fillAmount * tau;
    // Tests a cell centre, with u and v from -1 to 1 across the rect, by its angle from the start
    // in the fill's direction. Clockwise from TOP with an amount of 0.25, the upper right diagonal
    // is 1/8 of a turn away and filled; the upper left wraps from -1/8 to 7/8 and isn't.
    const auto filled = [&](float u, float v) {
        float angle = std::atan2(v, u) - start;
        if (_fillClockwise) {
            angle = -angle;
        }
        angle = std::fmod(angle, tau);
        if (angle < 0.0f) {
            angle += tau;
        }
        return angle <= sweep;
    };
    const float cell = 1.0f / static_cast<float>(RadialCells);
    for (int column = 0; column < RadialCells; ++column) {
        const float u = (static_cast<float>(column) + 0.5f) * cell * 2.0f - 1.0f;
        int runStart = -1;
        // Runs one row past the grid, where `inside` is false, so a run that reaches the last row
        // is still closed and drawn.
        for (int row = 0; row <= RadialCells; ++row) {
            const bool inside = row < RadialCells
                && filled(u, (static_cast<float>(row) + 0.5f) * cell * 2.0f - 1.0f);
            if (inside && runStart < 0) {
                runStart = row;
            } else if (!inside && runStart >= 0) {
                const Vec2 from(static_cast<float>(column) * cell, static_cast<float>(runStart) * cell);
                const Vec2 to(static_cast<float>(column + 1) * cell, static_cast<float>(row) * cell);
                sink.AddLocal(Rect::MinMax(rect.Min() + rect.Size() * from, rect.Min() + rect.Size() * to),
                    glm::mix(uvMin, uvMax, from), glm::mix(uvMin, uvMax, to), DrawColor(), _sprite.atlas.get());
                runStart = -1;
            }
        }
    }
}

void Image::Visit(Archive& archive)
{
    Graphic::Visit(archive);
    std::string sprite = _sprite.name;
    archive.Field("sprite", sprite);
    if (archive.IsReading() && archive.Has("sprite")) {
        // A missing name logs once and shows the placeholder, so the gap is visible.
        _sprite = sprite.empty() ? Sprite{} : DefaultSpriteSheet::Get()->Get(sprite);
    }
    // "type" names the component class in every template entry, so the image kind has a
    // key of its own.
    archive.Field("imageType", _type);
    archive.Field("fillMethod", _fillMethod);
    archive.Field("fillOrigin", _fillOrigin);
    archive.Field("fillClockwise", _fillClockwise);
    archive.Field("fillAmount", _fillAmount);
    archive.Field("preserveAspect", _preserveAspect);
    if (archive.IsReading()) {
        // Reading writes the field directly, past SetFillAmount, so the range is restored here;
        // NaN becomes a full image.
        _fillAmount = std::isnan(_fillAmount) ? 1.0f : std::clamp(_fillAmount, 0.0f, 1.0f);
    }
}

} // namespace Quillmont::Engine
