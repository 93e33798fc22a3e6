#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::Engine {

/// Fades and gates a UI subtree. `alpha` multiplies the colour alpha of every graphic below
/// (nested groups multiply); an invisible group still blocks touches unless `blocksRaycasts`
/// is off. `interactable` off makes the buttons, sliders and toggles below ignore the pointer.
/// `ignoreParentGroups` starts afresh from this group. A disabled group has no effect.
class CanvasGroup final : public Component {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    /// Clamped to 0..1; NaN is ignored.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    void Visit(Archive& archive) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Quillmont::Engine
