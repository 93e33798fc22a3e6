/*
 * Draws a two-colour gradient as 32 flat bands along one axis, each a quad in the blended colour
 * times DrawColor, and saves both colours and the direction after the fields of Graphic.
 */
#include "engine/ui/GradientImage.h"

#include "engine/asset/Archive.h"
#include "engine/ui/UiQuadSink.h"

namespace Quillmont::Engine {

void GradientImage::Populate(UiQuadSink& sink)
{
    const Rect rect = sink.Geometry().rect;
    const Color tint = DrawColor();
    const int axis = _direction == EUiAxis::HORIZONTAL ? 0 : 1;
    for (int band = 0; band < Bands; ++band) {
        Vec2 from(0.0f);
        Vec2 to(1.0f);
        // Only the chosen axis is cut; the other keeps 0 to 1. A band ends where the next one
        // starts, so no gaps appear: band 0 ends at 1/32, where band 1 begins.
        from[axis] = static_cast<float>(band) / Bands;
        to[axis] = static_cast<float>(band + 1) / Bands;
        // Each band takes the colour at its middle, so the first and last are half a band in.
        const float t = (static_cast<float>(band) + 0.5f) / Bands;
        const Color color{(_from.r + (_to.r - _from.r) * t) * tint.r, (_from.g + (_to.g - _from.g) * t) * tint.g,
            (_from.b + (_to.b - _from.b) * t) * tint.b, (_from.a + (_to.a - _from.a) * t) * tint.a};
        sink.AddLocal(Rect::MinMax(rect.Min() + rect.Size() * from, rect.Min() + rect.Size() * to), Vec2(0.0f), Vec2(1.0f),
            color, nullptr);
    }
}

void GradientImage::Visit(Archive& archive)
{
    Graphic::Visit(archive);
    archive.Field("colorFrom", _from);
    archive.Field("colorTo", _to);
    archive.Field("direction", _direction);
}

} // namespace Quillmont::Engine
