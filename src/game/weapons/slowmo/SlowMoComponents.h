#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
}

namespace Quillmont::PulpBlitz::Game {

/// Registers the slow-motion components for content files ("SlowMoManager").
void RegisterSlowMoComponents(Engine::ComponentRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
