#pragma once

#include "engine/object/Ref.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// The panel of settings buttons the top bar's toggle opens and closes.
///
/// Content fields: the screen's, settingsButtons [] (components that are top-bar settings
/// buttons: sound, vibration, the in-game restart). Main thread only.
class UIGameTopBarSettingsButtonsPanel : public UIBaseScreen {
public:
    /// Whether any of its buttons is visible.
    [[nodiscard]] virtual bool HasActiveButtons() const;

    void Visit(Engine::Archive& archive) override;

private:
    std::vector<Engine::Ref<Engine::Component>> _settingsButtons;
};

} // namespace Quillmont::PulpBlitz::Game
