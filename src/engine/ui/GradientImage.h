#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quillmont::Engine {

/// A rect shaded from one colour to another, bottom to top (or left to right), drawn as thin
/// bands. The graphic colour multiplies both ends. Main thread only.
class GradientImage : public Graphic {
public:
    /// Colour at the bottom (left) edge.
    [[nodiscard]] Color ColorFrom() const { return _from; }
    void SetColorFrom(Color color) { _from = color; }
    /// Colour at the top (right) edge.
    [[nodiscard]] Color ColorTo() const { return _to; }
    void SetColorTo(Color color) { _to = color; }
    [[nodiscard]] EUiAxis Direction() const { return _direction; }
    void SetDirection(EUiAxis direction) { _direction = direction; }

    /// Bands the gradient is drawn with.
    static constexpr int Bands = 32;

    void Populate(UiQuadSink& sink) override;
    void Visit(Archive& archive) override;

private:
    Color _from{1.0f, 1.0f, 1.0f, 1.0f};
    Color _to{0.0f, 0.0f, 0.0f, 1.0f};
    EUiAxis _direction = EUiAxis::VERTICAL;
};

} // namespace Quillmont::Engine
