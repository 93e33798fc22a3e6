/*
 * Sends local quads through the pixel path, where fading, culling and clipping happen in one place
 * before a quad reaches the output list.
 */
#include "engine/ui/UiQuadSink.h"

namespace Quillmont::Engine {

// The output list and the keep-alive list are held by reference, so both must outlive the sink;
// the geometry is copied.
UiQuadSink::UiQuadSink(std::vector<UiQuad>& out, const UiGeometry& geometry, float alpha, std::optional<Rect> clip,
    std::vector<std::shared_ptr<const void>>& keepAlive)
    : _out(out)
    , _geometry(geometry)
    , _alpha(alpha)
    , _clip(clip)
    , _keepAlive(keepAlive)
{
}

void UiQuadSink::AddLocal(const Rect& local, Vec2 uvMin, Vec2 uvMax, Color color, const UiImage* image)
{
    // A mirrored node (negative scale) flips its texture with it.
    if (_geometry.scale.x < 0.0f) {
        std::swap(uvMin.x, uvMax.x);
    }
    if (_geometry.scale.y < 0.0f) {
        std::swap(uvMin.y, uvMax.y);
    }
    AddPixels(_geometry.ToPixelRect(local), uvMin, uvMax, color, image);
}

void UiQuadSink::AddPixels(const Rect& pixels, Vec2 uvMin, Vec2 uvMax, Color color, const UiImage* image)
{
    color.a *= _alpha;
    // Dropping empty quads here also keeps the divisions by `pixels.Size()` below from dividing by
    // zero.
    if (color.a <= 0.0f || pixels.width <= 0.0f || pixels.height <= 0.0f) {
        return;
    }
    Rect shown = pixels;
    if (_clip) {
        shown = pixels.Intersect(*_clip);
        if (shown.width <= 0.0f || shown.height <= 0.0f) {
            return;
        }
    }
    // The visible part as fractions of the full quad. A quad from 0 to 100 clipped at 25 starts at
    // 0.25, so its texture starts a quarter of the way in.
    const Vec2 from = (shown.Min() - pixels.Min()) / pixels.Size();
    const Vec2 to = (shown.Max() - pixels.Min()) / pixels.Size();
    UiQuad quad;
    quad.min = shown.Min();
    quad.max = shown.Max();
    quad.uvMin = glm::mix(uvMin, uvMax, from);
    quad.uvMax = glm::mix(uvMin, uvMax, to);
    quad.color = color;
    quad.image = image;
    if (_clip) {
        quad.clipMin = _clip->Min();
        quad.clipMax = _clip->Max();
    }
    _out.push_back(quad);
}

void UiQuadSink::Retain(std::shared_ptr<const void> owner)
{
    if (owner) {
        _keepAlive.push_back(std::move(owner));
    }
}

} // namespace Quillmont::Engine
