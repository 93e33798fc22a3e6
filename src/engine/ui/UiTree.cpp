/*
 * Walks the scene hierarchy from each drawing canvas, first to run layout and then to list the
 * graphics. Each such canvas is a layer: a walk stops at a nested canvas that sorts on its own,
 * and that canvas is walked separately, so its graphics are listed once. Because that walk starts
 * in the middle of the tree, the alpha, raycast blocking and clip from above are gathered by
 * climbing the parents first. `ApplyLayout` should run before `Collect`, which reads the geometry
 * as it stands.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Quillmont::Engine {

namespace {

// The state handed down the tree. `Visit` takes it by value, so a node's changes reach its
// children but not its siblings. No clip means unclipped, which differs from an empty clip.
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

void ApplyGroup(const CanvasGroup& group, Inherited& state)
{
    // Ignoring the parents replaces alpha and raycast blocking, but the clip stays: a group cannot
    // escape a mask above it.
    if (group.IgnoreParentGroups()) {
        state.alpha = group.Alpha();
        state.blocksRaycasts = group.BlocksRaycasts();
    } else {
        state.alpha *= group.Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
    }
}

void ApplyMask(const Rect& pixels, Inherited& state)
{
    // Nested masks can only narrow the clip.
    state.clip = state.clip ? state.clip->Intersect(pixels) : pixels;
}

// Returns the first enabled component that is a T or derives from it, so a disabled one does not
// hide an enabled one after it. Null when there is none.
template <class T>
T* EnabledComponent(const SceneObject& node)
{
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(&node.GetComponentAt(i)); found != nullptr && found->Enabled()) {
            return found;
        }
    }
    return nullptr;
}

// What a nested canvas that sorts on its own inherits from the tree above it; false when a
// disabled canvas above hides it.
bool InheritFromAncestors(const SceneObject& node, Inherited& state)
{
    // Holds the ancestors, nearest first, without the node itself; `Visit` applies the node's own
    // group and mask later.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* up = node.Parent(); up != nullptr; up = up->Parent()) {
        chain.push_back(up);
    }
    bool groupsCut = false;
    // Checked over the whole chain, since one disabled canvas at any height hides the node.
    for (const SceneObject* up : chain) {
        const Canvas* canvas = up->GetComponent<Canvas>();
        if (canvas != nullptr && !canvas->Enabled()) {
            return false;
        }
    }
    // Groups: nearest first, stopping after one that ignores its parents.
    float alpha = 1.0f;
    bool blocks = true;
    for (const SceneObject* up : chain) {
        if (groupsCut) {
            break;
        }
        if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(*up)) {
            // The group's own values count before the walk stops. If the nearest group has alpha
            // 0.5 and ignores its parents, an outer 0.2 is not applied and the result is 0.5.
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
            groupsCut = group->IgnoreParentGroups();
        }
    }
    state.alpha = alpha;
    state.blocksRaycasts = blocks;
    // Masks apply along the whole chain, even above a group that ignores its parents.
    for (const SceneObject* up : chain) {
        if (EnabledComponent<Mask>(*up) != nullptr) {
            ApplyMask(RectTransform::GeometryOf(*up).PixelRect(), state);
        }
    }
    return true;
}

// Lists a node before its children, and children in order, so later entries draw on top. An
// inactive node ends the walk of its subtree.
void Visit(SceneObject& node, const UiGeometry& parentGeometry, Inherited state, Canvas& layer, bool isLayerRoot,
    std::vector<UiElement>& out)
{
    if (!node.ActiveInHierarchy()) {
        return;
    }
    UiGeometry geometry = parentGeometry;
    if (isLayerRoot) {
        // A layer root works out its geometry from its own place in the scene, so the parent
        // geometry passed in is not used.
        geometry = RectTransform::GeometryOf(node);
    } else {
        if (const Canvas* canvas = node.GetComponent<Canvas>()) {
            // A disabled canvas hides its subtree; one that sorts on its own is its own layer.
            if (!canvas->Enabled() || canvas->OverrideSorting()) {
                return;
            }
        }
        // A node without a RectTransform hands its parent's geometry on to its children unchanged.
        if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
            geometry = rect->ChildGeometry(parentGeometry);
        }
    }
    // Applied before the graphic is recorded, so a group also fades the graphic on its own node.
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(node)) {
        ApplyGroup(*group, state);
    }
    const Mask* mask = EnabledComponent<Mask>(node);
    if (Graphic* graphic = EnabledComponent<Graphic>(node)) {
        UiElement element;
        element.graphic = graphic;
        element.canvas = &layer;
        element.geometry = geometry;
        element.alpha = state.alpha;
        element.blocksRaycasts = state.blocksRaycasts;
        // A hidden mask graphic is still listed, only marked as not drawn, so users of the list
        // other than drawing still see it.
        element.drawn = mask == nullptr || mask->ShowMaskGraphic();
        element.clip = state.clip;
        out.push_back(element);
    }
    // Comes after the graphic is recorded, so a mask clips its children but not its own graphic.
    if (mask != nullptr) {
        ApplyMask(geometry.PixelRect(), state);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(node.GetChild(i), geometry, state, layer, false, out);
    }
}

// Lists parents before children, which the two passes in `ApplyLayout` rely on. It stops at the
// same nodes as `Visit`, so a nested layer's groups are not collected twice.
void CollectControllers(SceneObject& node, bool isLayerRoot, std::vector<LayoutGroup*>& groups, std::vector<ScrollRect*>& scrolls)
{
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (!isLayerRoot) {
        if (const Canvas* canvas = node.GetComponent<Canvas>(); canvas != nullptr && (!canvas->Enabled() || canvas->OverrideSorting())) {
            return;
        }
    }
    if (LayoutGroup* group = EnabledComponent<LayoutGroup>(node)) {
        groups.push_back(group);
    }
    if (ScrollRect* scroll = EnabledComponent<ScrollRect>(node)) {
        scrolls.push_back(scroll);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectControllers(node.GetChild(i), false, groups, scrolls);
    }
}

} // namespace

void UiTree::DrawingCanvases(std::vector<Canvas*>& out)
{
    out.clear();
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->Owner().ActiveInHierarchy()) {
            continue;
        }
        if (canvas->IsRootCanvas()) {
            out.push_back(canvas);
        } else if (canvas->OverrideSorting()) {
            // Only the yes or no matters here; `Collect` gathers the state again when it walks the
            // canvas.
            Inherited ignored;
            if (InheritFromAncestors(canvas->Owner(), ignored)) {
                out.push_back(canvas);
            }
        }
    }
    // On equal sorting order, root canvases come before nested ones, so the nested ones draw on
    // top. The instance id then makes the order independent of how the enabled canvases are
    // listed.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        const bool aRoot = a->IsRootCanvas();
        const bool bRoot = b->IsRootCanvas();
        if (aRoot != bRoot) {
            return aRoot;
        }
        return a->InstanceId() < b->InstanceId();
    });
}

void UiTree::ApplyLayout()
{
    std::vector<Canvas*> canvases;
    DrawingCanvases(canvases);
    std::vector<LayoutGroup*> groups;
    std::vector<ScrollRect*> scrolls;
    for (Canvas* canvas : canvases) {
        CollectControllers(canvas->Owner(), true, groups, scrolls);
    }
    // Inner groups first settle the sizes that outer groups line up; a second pass, outer
    // first, lets inner groups see the widths their parents gave them.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        (*it)->ApplyLayout();
    }
    for (LayoutGroup* group : groups) {
        group->ApplyLayout();
    }
    // Runs after both layout passes, because those can still change the sizes and positions of the
    // contents.
    for (ScrollRect* scroll : scrolls) {
        scroll->ClampContent();
    }
}

void UiTree::Collect(std::vector<UiElement>& out)
{
    out.clear();
    std::vector<Canvas*> canvases;
    DrawingCanvases(canvases);
    for (Canvas* canvas : canvases) {
        // A root canvas starts from the defaults: full alpha, blocking raycasts, no clip.
        Inherited state;
        if (!canvas->IsRootCanvas() && !InheritFromAncestors(canvas->Owner(), state)) {
            continue;
        }
        Visit(canvas->Owner(), UiGeometry{}, state, *canvas, true, out);
    }
}

} // namespace Quillmont::Engine
