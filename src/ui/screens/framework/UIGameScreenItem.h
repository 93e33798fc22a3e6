#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

class UIBaseScreen;

/// Marks a part of the game's interface with the screen it belongs to. No behaviour.
/// Content field: screen.
class UIGameScreenItem final : public Engine::Component {
public:
    /// The screen, or null when none is set or it was destroyed. Valid for the current call.
    [[nodiscard]] UIBaseScreen* GetScreen() const;

    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<UIBaseScreen> _screen;
};

} // namespace Quillmont::PulpBlitz::Game
