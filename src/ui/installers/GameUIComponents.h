#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
}

namespace Quillmont::PulpBlitz::Game {

/// The game scene's skin screens (store, unlock, level-complete progress, weapon pick-up), top
/// bar (settings toggle, panel and buttons, the two-state switch) and layout pieces (safe-area
/// panel and calculators, banner area and backdrop, canvas camera) that content may name. Classes already
/// registered are skipped, so tools and tests may call it next to the game's own list.
void RegisterGameUIComponents(Engine::ComponentRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
