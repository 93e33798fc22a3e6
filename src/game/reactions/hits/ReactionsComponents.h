#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
}

namespace Quillmont::PulpBlitz::Game {

/// Registers the hit reaction components for content files ("HittableCharacterItem",
/// "HittableBossCharacterItem", "HittablePuppetCharacterItem", "ExplosibleCharacterItem",
/// "ExplosiblePuppetCharacterItem").
void RegisterReactionsComponents(Engine::ComponentRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
