/*
 * Gives graphics their shared defaults: colour times tint, a hit test over the whole pixel rect,
 * and the saved fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillmont::Engine {

Color Graphic::DrawColor() const
{
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

RectTransform* Graphic::GetRectTransform() const
{
    return Owner().GetComponent<RectTransform>();
}

bool Graphic::HitTest(const UiGeometry& geometry, Vec2 pixel) const
{
    return geometry.PixelRect().Contains(pixel);
}

// The tint is left out, so reading a graphic doesn't change the tint it has.
void Graphic::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("color", _color);
    archive.Field("raycastTarget", _raycastTarget);
}

} // namespace Quillmont::Engine
