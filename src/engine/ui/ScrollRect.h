#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Quillmont::Engine {

/// A vertical scroll view: drags move `content` up and down inside the viewport (this
/// object's rect unless another is set), never past its ends. `verticalNormalizedPosition` is 1
/// with the content's top at the viewport's top and 0 with its bottom at the viewport's bottom;
/// content shorter than the viewport stays at the top. After a drag the content glides on and
/// slows down (`inertia`), in real time. Put a `Mask` on the viewport to clip the content.
/// Buttons inside still click on a tap; a drag takes the pointer from them. Main thread only.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The visible area; null uses this object's rect.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    [[nodiscard]] bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    /// Fraction of the glide speed kept after one second (default 0.135).
    [[nodiscard]] float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    /// 1 = top, 0 = bottom.
    [[nodiscard]] float VerticalNormalizedPosition() const;
    /// Clamped to 0..1; stops any glide.
    void SetVerticalNormalizedPosition(float value);
    /// Glide speed in content-parent units per second (positive moves the content up).
    [[nodiscard]] float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0.0f; }

    /// Raised with the new normalized position whenever the content moves.
    Event<float> onValueChanged;

    /// Keeps the content inside its range when it or the viewport changed size; called by the
    /// UI after layout.
    void ClampContent();

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

private:
    struct Span {
        float contentMin = 0.0f;
        float contentHeight = 0.0f;
        float viewMin = 0.0f;
        float viewHeight = 0.0f;
        float unitsPerPixel = 1.0f;
        [[nodiscard]] float Hidden() const { return contentHeight - viewHeight; }
    };
    /// Content and viewport along y in the content parent's units; false without content.
    [[nodiscard]] bool Measure(Span& span) const;
    /// Moves the content by `units` (content-parent units), clamped; true when it hit an end.
    bool MoveContent(float units);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _velocity = 0.0f;
    bool _dragging = false;
    float _lastNormalized = -1.0f;
};

} // namespace Quillmont::Engine
