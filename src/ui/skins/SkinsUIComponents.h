#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
}

namespace Quillmont::PulpBlitz::Game {

/// The skin store, skin unlock and weapon pick-up screens and their parts that content may
/// name. Classes already registered are skipped, so tools and tests may call it next to the
/// game's own list.
void RegisterSkinsUIComponents(Engine::ComponentRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
