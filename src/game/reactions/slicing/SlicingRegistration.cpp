/*
 * Makes the slicing types known to the engine's registries, components in one function and the
 * config asset in the other. Each type is registered on its own, derived ones beside their bases,
 * so content can choose between a plain and a puppet variant.
 */
#include "game/reactions/slicing/SlicingRegistration.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "game/installers/GameSlicingInstaller.h"
#include "game/reactions/hits/HittableSliceableCharacterItem.h"
#include "game/reactions/hits/HittableSliceablePuppetCharacterItem.h"
#include "game/reactions/slicing/CharacterSlicerInitializer.h"
#include "game/reactions/slicing/FakeSlicingObject.h"
#include "game/reactions/slicing/MeshSliceableItem.h"
#include "game/reactions/slicing/PuppetCharacterSlicer.h"
#include "game/reactions/slicing/SliceableBodyPuppetCharacterItem.h"
#include "game/reactions/slicing/SliceablePuppetCharacterItem.h"
#include "game/reactions/slicing/SlicingCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

void RegisterSlicingComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<SliceableCharacterItem>();
    registry.Register<SliceablePuppetCharacterItem>();
    registry.Register<HittableSliceableCharacterItem>();
    registry.Register<HittableSliceablePuppetCharacterItem>();
    // The names of these two body types are also listed as strings in
    // `SlicingCharactersItemsConfigs::BodyComponentTypes`, so renaming either one means changing
    // both places.
    registry.Register<SliceableBodyCharacterItem>();
    registry.Register<SliceableBodyPuppetCharacterItem>();
    registry.Register<CharacterSlicer>();
    // Content has to choose this slicer for a puppet body to use the ragdoll; with a plain
    // `CharacterSlicer` the body is cut without it.
    registry.Register<PuppetCharacterSlicer>();
    registry.Register<MeshSliceableItem>();
    registry.Register<MeshSlicer>();
    registry.Register<FakeSlicingObject>();
    registry.Register<CharacterSlicerInitializer>();
    registry.Register<GameSlicingInstaller>();
}

void RegisterSlicingAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<SlicingCharactersItemsConfigs>();
}

} // namespace Quillmont::PulpBlitz::Game
