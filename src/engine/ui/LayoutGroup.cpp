/*
 * Places a group's children one after another along its axis by writing their anchors, size delta
 * and anchored position. A pass measures the active children against the group's current geometry,
 * then optionally resizes the group, and writes the positions last, so the sizes used are those
 * from before the resize. The outcome is stored in the rect transforms alone, and later changes
 * show up after another pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Quillmont::Engine {

void LayoutGroup::ApplyLayout()
{
    RectTransform* self = Owner().GetComponent<RectTransform>();
    if (self == nullptr) {
        return;
    }
    // Vectors are indexed by axis, 0 for x and 1 for y, so the same sums serve rows and columns.
    const int main = Axis() == EUiAxis::HORIZONTAL ? 0 : 1;
    const int cross = 1 - main;
    UiGeometry geometry = self->Geometry();

    struct Child {
        RectTransform* rect;
        Vec2 size;
    };
    std::vector<Child> children;
    SceneObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        if (RectTransform* rect = child.GetComponent<RectTransform>()) {
            children.push_back({rect, rect->ChildGeometry(geometry).rect.Size()});
        }
    }

    const Vec2 paddingMin(_padding.left, _padding.bottom);
    const Vec2 paddingMax(_padding.right, _padding.top);
    float total = 0.0f;
    for (const Child& child : children) {
        total += child.size[main];
    }
    // Two children have one gap; the empty check keeps the unsigned subtraction from wrapping
    // around.
    if (!children.empty()) {
        total += _spacing * static_cast<float>(children.size() - 1);
    }
    if (_fitToContent) {
        self->SetSizeWithCurrentAnchors(Axis(), total + paddingMin[main] + paddingMax[main]);
        // The resize moves the edges about the pivot, so the inner box must come from fresh
        // geometry.
        geometry = self->Geometry();
    }

    const Rect& own = geometry.rect;
    const Vec2 innerMin = own.Min() + paddingMin;
    const Vec2 innerMax = own.Max() - paddingMax;
    const Vec2 inner = innerMax - innerMin;
    const Vec2 align = AlignmentFraction(_childAlignment);
    // Children are anchored at the top-left corner; positions below are the pivot's offset
    // from there.
    const Vec2 corner(own.x, own.y + own.height);

    // Along the main axis, horizontal rows run from the left and vertical columns from the top.
    float cursor = main == 0 ? innerMin.x + (inner.x - total) * align.x : innerMax.y - (inner.y - total) * (1.0f - align.y);
    for (Child& child : children) {
        if (_childControlSize) {
            child.size[cross] = inner[cross];
        }
        Vec2 min;
        if (main == 0) {
            min.x = cursor;
            min.y = innerMin.y + (inner.y - child.size.y) * align.y;
            cursor += child.size.x + _spacing;
        } else {
            min.x = innerMin.x + (inner.x - child.size.x) * align.x;
            // In a column the cursor is the child's top edge: from 0 with spacing 5, heights 30
            // and 20 give minimums of -30 and -55.
            min.y = cursor - child.size.y;
            cursor -= child.size.y + _spacing;
        }
        RectTransform& rect = *child.rect;
        rect.SetAnchors(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f));
        // With both anchors on one point the span is zero, so the delta is the whole size.
        rect.SetSizeDelta(child.size);
        rect.SetAnchoredPosition(min + rect.Pivot() * child.size - corner);
    }
}

void UiPadding::Visit(Archive& archive)
{
    archive.Field("left", left);
    archive.Field("right", right);
    archive.Field("top", top);
    archive.Field("bottom", bottom);
}

void LayoutGroup::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("padding", _padding);
    archive.Field("spacing", _spacing);
    archive.Field("childAlignment", _childAlignment);
    archive.Field("childControlSize", _childControlSize);
    archive.Field("fitToContent", _fitToContent);
}

} // namespace Quillmont::Engine
