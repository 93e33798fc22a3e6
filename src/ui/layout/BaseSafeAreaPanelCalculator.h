#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ESafeAreaSide.h"
#include "ui/layout/ISafeAreaPanelCalculator.h"

namespace Quillmont::PulpBlitz::Game {

/// A safe-area source placed on a UI object: it reports the insets of its own kind, keeping
/// only the sides it is set to, and asks its panels to fit again when it is switched on.
///
/// Content fields: sides [ALL] (the name of one side, or a list of names). Main thread only.
class BaseSafeAreaPanelCalculator : public Engine::Component, public ISafeAreaPanelCalculator {
public:
    [[nodiscard]] bool NeedUpdate() const override { return _needUpdate; }
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] SafeAreaInsets GetSafeAreaOffsets(Engine::Vec2 screenResolution) override;
    void SetAsUpdated() override { _needUpdate = false; }

    /// `safeArea` with every inset whose side is missing from `side` set to 0.
    [[nodiscard]] static SafeAreaInsets CheckSides(Engine::Vec2 screenResolution, SafeAreaInsets safeArea, ESafeAreaSide side);

    [[nodiscard]] ESafeAreaSide GetSides() const { return _sides; }
    void SetSides(ESafeAreaSide sides) { _sides = sides; }

    void Visit(Engine::Archive& archive) override;

protected:
    [[nodiscard]] virtual SafeAreaInsets CalculateSafeAreaOffsets(Engine::Vec2 screenResolution) = 0;

    bool _needUpdate = false;

private:
    ESafeAreaSide _sides = ESafeAreaSide::ALL;
};

} // namespace Quillmont::PulpBlitz::Game
