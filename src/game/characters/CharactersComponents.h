#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
}

namespace Quillmont::PulpBlitz::Game {

/// Registers the content kinds of the puppet characters, the ragdoll bodies, the enemies,
/// the hostages and the bosses.
void RegisterCharactersComponents(Engine::ComponentRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
