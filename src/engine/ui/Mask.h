#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::Engine {

/// Clips everything below this object to its rect: what lies outside is neither drawn nor hit.
/// Nested masks clip to their overlap. The object's own graphic is drawn unless
/// `showMaskGraphic` is off (it still catches the pointer).
class Mask final : public Component {
public:
    [[nodiscard]] bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

    void Visit(Archive& archive) override;

private:
    bool _showMaskGraphic = true;
};

} // namespace Quillmont::Engine
