/*
 * Hands the registry the master and behaviour types, one call each, and keeps no state of its own.
 */
#include "engine/puppet/PuppetComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"

namespace Quillmont::Engine {

void RegisterPuppetComponents(ComponentRegistry& registry)
{
    registry.Register<PuppetMaster>();
    registry.Register<PuppetBehaviour>();
}

} // namespace Quillmont::Engine
