#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAlignment.h"

namespace Quillmont::Engine {

/// Inner margins of a layout group in its local units.
struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    void Visit(Archive& archive);
};

/// Lines up the active children that have a rect transform, in child order, along one axis
/// (see `VerticalLayoutGroup`, `HorizontalLayoutGroup`), each keeping its own size along that
/// axis. Children are anchored to the group's top-left corner. The UI runs every enabled group
/// before it hit-tests or draws, innermost first. Main thread only.
class LayoutGroup : public Component {
public:
    [[nodiscard]] const UiPadding& Padding() const { return _padding; }
    void SetPadding(const UiPadding& padding) { _padding = padding; }
    /// Gap between neighbours in local units.
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    /// Where the row of children sits in the group's rect.
    [[nodiscard]] EUiAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(EUiAlignment alignment) { _childAlignment = alignment; }
    /// Stretch children across the other axis to the padded width (height).
    [[nodiscard]] bool ChildControlSize() const { return _childControlSize; }
    void SetChildControlSize(bool value) { _childControlSize = value; }
    /// Resize the group along its axis to fit its children (scroll view contents).
    [[nodiscard]] bool FitToContent() const { return _fitToContent; }
    void SetFitToContent(bool value) { _fitToContent = value; }

    /// The axis children are lined up along.
    [[nodiscard]] virtual EUiAxis Axis() const = 0;
    /// Places the children now.
    void ApplyLayout();

    void Visit(Archive& archive) override;

private:
    UiPadding _padding;
    float _spacing = 0.0f;
    EUiAlignment _childAlignment = EUiAlignment::UPPER_LEFT;
    bool _childControlSize = false;
    bool _fitToContent = false;
};

/// Children top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    [[nodiscard]] EUiAxis Axis() const override { return EUiAxis::VERTICAL; }
};

/// Children left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    [[nodiscard]] EUiAxis Axis() const override { return EUiAxis::HORIZONTAL; }
};

} // namespace Quillmont::Engine
