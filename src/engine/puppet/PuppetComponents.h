#pragma once

namespace Quillmont::Engine {

class ComponentRegistry;

/// Registers the puppet components under their class names, for content files:
/// PuppetMaster, PuppetBehaviour. (`MuscleCollisionReceiver` is added by the master only.)
void RegisterPuppetComponents(ComponentRegistry& registry);

} // namespace Quillmont::Engine
