#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quillmont::Engine {
class Button;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

/// The showcase's button demo: counts the clicks of a button and shows the count in a label
/// ("Clicks: 3"). Content fields: "button" (defaults to the button on the same object),
/// "label", "prefix" (the text before the number).
class ShowcaseClickCounter : public Engine::Component {
public:
    /// Clicks since the component was created.
    [[nodiscard]] int Clicks() const { return _clicks; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Visit(Engine::Archive& archive) override;

    void OnButtonClick();

private:
    void ShowCount();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _label;
    std::string _prefix = "Clicks: ";
    int _clicks = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Project::Game
