/*
 * Answers whether the settings panel has anything to show, by asking its buttons one by one until
 * a visible one is found.
 */
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"

#include "engine/asset/Archive.h"
#include "ui/topbar/IUITopBarSettingsButton.h"

namespace Quillmont::PulpBlitz::Game {

bool UIGameTopBarSettingsButtonsPanel::HasActiveButtons() const
{
    for (const Engine::Ref<Engine::Component>& reference : _settingsButtons) {
        // A null reference or a component of another type casts to null and is skipped; an empty
        // list therefore yields false.
        const auto* button = dynamic_cast<const IUITopBarSettingsButton*>(reference.Get());
        if (button != nullptr && button->IsActive()) {
            return true;
        }
    }
    return false;
}

void UIGameTopBarSettingsButtonsPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("settingsButtons", _settingsButtons);
}

} // namespace Quillmont::PulpBlitz::Game
