#pragma once

namespace Quillmont::Engine {
class AssetTypeRegistry;
class ComponentRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Registers the slicing components for content files: the character side
/// ("SliceableCharacterItem", "SliceablePuppetCharacterItem", "HittableSliceableCharacterItem",
/// "HittableSliceablePuppetCharacterItem"), the bodies ("SliceableBodyCharacterItem",
/// "SliceableBodyPuppetCharacterItem", "CharacterSlicer", "PuppetCharacterSlicer"), the props
/// ("MeshSliceableItem", "MeshSlicer"), the pre-cut scenery ("FakeSlicingObject"), the warm-up
/// ("CharacterSlicerInitializer") and the game scene's "GameSlicingInstaller".
void RegisterSlicingComponents(Engine::ComponentRegistry& registry);
/// Registers "SlicingCharactersItemsConfigs".
void RegisterSlicingAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
