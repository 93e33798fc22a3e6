/*
 * Counts button clicks and writes the total into a label. Awake settles which button is used,
 * OnEnable subscribes to its click event and OnDisable ends that, so the button reaches the
 * counter only while the component is enabled. Start and each click share ShowCount to write the
 * label.
 */
#include "app/showcase/ShowcaseClickCounter.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmont::Project::Game {

void ShowcaseClickCounter::Awake()
{
    if (!_button) {
        _button = Owner().GetComponent<Engine::Button>();
    }
}

void ShowcaseClickCounter::OnEnable()
{
    if (Engine::Button* button = _button.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &ShowcaseClickCounter::OnButtonClick);
    }
}

void ShowcaseClickCounter::OnDisable()
{
    _subscriptions.Clear();
}

void ShowcaseClickCounter::Start()
{
    ShowCount();
}

void ShowcaseClickCounter::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("button", _button);
    archive.Field("label", _label);
    archive.Field("prefix", _prefix);
}

void ShowcaseClickCounter::OnButtonClick()
{
    ++_clicks;
    Tools::LogManager::Loggger().Debug("ShowcaseClickCounter -> OnButtonClick -> clicks = {0}", _clicks);
    ShowCount();
}

void ShowcaseClickCounter::ShowCount()
{
    // A missing label skips the display alone; _clicks has already gone up.
    if (Engine::Text* label = _label.Get()) {
        label->SetText(_prefix + std::to_string(_clicks));
    }
}

} // namespace Quillmont::Project::Game
