/*
 * Derives a node's placement in the window from its anchors, size delta, pivot and ancestors.
 * Nothing is cached here: a geometry query recurses up to a root canvas or the top of the tree,
 * then places one rect transform after another on the way back down. A changed field therefore
 * shows in the next query, and the work grows with the node's depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Quillmont::Engine {

void RectTransform::SetSizeWithCurrentAnchors(EUiAxis axis, float size)
{
    const SceneObject* parent = Owner().Parent();
    const Vec2 parentSize = parent ? GeometryOf(*parent).rect.Size()
                                   : Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const int i = axis == EUiAxis::HORIZONTAL ? 0 : 1;
    // Solves size = anchor span + delta for the delta: with anchors 0 and 1 in a parent 200 wide,
    // a size of 150 stores -50.
    _sizeDelta[i] = size - (_anchorMax[i] - _anchorMin[i]) * parentSize[i];
}

UiGeometry RectTransform::Geometry() const
{
    return GeometryOf(Owner());
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const
{
    const UiGeometry geometry = Geometry();
    const Rect& r = geometry.rect;
    return {geometry.ToPixel({r.x, r.y}), geometry.ToPixel({r.x, r.y + r.height}),
        geometry.ToPixel({r.x + r.width, r.y + r.height}), geometry.ToPixel({r.x + r.width, r.y})};
}

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* /*camera*/) const
{
    return Geometry().ToLocal(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* /*camera*/) const
{
    return PixelRect().Contains(screenPoint);
}

UiGeometry RectTransform::ChildGeometry(const UiGeometry& parent) const
{
    const Vec2 parentMin = parent.rect.Min();
    const Vec2 parentSize = parent.rect.Size();
    const Vec2 anchorMin = parentMin + _anchorMin * parentSize;
    const Vec2 anchorMax = parentMin + _anchorMax * parentSize;
    const Vec2 span = anchorMax - anchorMin;
    const Vec2 size = span + _sizeDelta;
    // The pivot also picks the reference point within the span: anchors at 0 and 100 with pivot
    // 0.5 give 50 before the offset.
    const Vec2 pivotInParent = anchorMin + span * _pivot + _anchoredPosition;

    UiGeometry geometry;
    geometry.origin = parent.ToPixel(pivotInParent);
    geometry.scale = parent.scale * Vec2(GetTransform().LocalScale());
    // Local zero is the pivot, which is why scaling leaves that point in place.
    geometry.rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return geometry;
}

UiGeometry RectTransform::GeometryOf(const SceneObject& node)
{
    // A root canvas ends the recursion even when its object has a parent.
    if (const Canvas* canvas = node.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        return canvas->RootGeometry();
    }
    UiGeometry parent;
    if (const SceneObject* up = node.Parent()) {
        parent = GeometryOf(*up);
    } else {
        parent.rect = {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }
    const RectTransform* rect = node.GetComponent<RectTransform>();
    return rect != nullptr ? rect->ChildGeometry(parent) : parent;
}

void RectTransform::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("anchorMin", _anchorMin);
    archive.Field("anchorMax", _anchorMax);
    archive.Field("anchoredPosition", _anchoredPosition);
    archive.Field("sizeDelta", _sizeDelta);
    archive.Field("pivot", _pivot);
}

} // namespace Quillmont::Engine
