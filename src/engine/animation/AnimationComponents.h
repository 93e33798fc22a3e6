#pragma once

namespace Quillmont::Engine {

class AssetTypeRegistry;
class ComponentRegistry;

/// Registers the animation components under their class names, for content files: Animator.
void RegisterAnimationComponents(ComponentRegistry& registry);
/// Registers the animation asset kinds: "AnimationClip", "AnimatorController".
void RegisterAnimationAssetTypes(AssetTypeRegistry& registry);

} // namespace Quillmont::Engine
