#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine {
class RectTransform;
}

namespace Quillmont::PulpBlitz::Game {

class ISafeAreaPanelCalculator;

/// Fits its panel into the screen minus the insets its calculators report (added up, in list
/// order; a switched-off calculator still counts with what it knew last). It fits again when
/// the screen's size or orientation changes or a calculator asks for it. The anchors are set
/// only when they stay at 0 or more (insets that together pass the screen leave them as they
/// were); a screen of no size touches nothing but is remembered.
///
/// Content fields: calculators [] (safe-area calculators). Needs a `RectTransform` on its own
/// object; without one it logs the error and destroys that object. Main thread only.
class UISafeAreaPanel : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    virtual void Refresh(bool force);
    [[nodiscard]] virtual bool NeedUpdate(Engine::Vec2 screenSize, bool force) const;
    /// The safe rectangle in pixels for a screen of `screenSize`.
    [[nodiscard]] virtual Engine::Rect GetSafeAreaRect(Engine::Vec2 screenSize) const;
    virtual void SetAsUpdated();
    virtual void ApplySafeArea(Engine::Vec2 screenSize, Engine::Rect safeAreaRect);

    [[nodiscard]] Engine::Rect GetLastSafeArea() const { return _lastSafeArea; }

    /// Sets `rect`'s anchors to the pixel rectangle `safeArea` of a screen of `screenSize`,
    /// only when all four anchor values are 0 or more; says whether it did.
    static bool SetAnchors(Engine::RectTransform& rect, Engine::Vec2 screenSize, Engine::Rect safeArea);

    void Visit(Engine::Archive& archive) override;

private:
    [[nodiscard]] std::vector<ISafeAreaPanelCalculator*> GetCalculators() const;

    std::vector<Engine::Ref<Engine::Component>> _calculators;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Rect _lastSafeArea{};
    Engine::Vec2 _lastScreenSize{0.0f};
    /// None until the first fit, which no live reading matches.
    std::optional<Engine::EScreenOrientation> _lastOrientation;
};

} // namespace Quillmont::PulpBlitz::Game
