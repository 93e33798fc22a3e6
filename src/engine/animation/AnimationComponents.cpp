/*
 * Makes the animation component and asset types known to the content registries, so files can
 * refer to them.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationClipAsset.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"

namespace Quillmont::Engine {

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Register<Animator>();
}

void RegisterAnimationAssetTypes(AssetTypeRegistry& registry)
{
    // Must equal the "type" that `AnimationClip::Read` accepts, or these files would fail to load.
    registry.Register<AnimationClipAsset>("AnimationClip");
    registry.Register<AnimatorControllerAsset>("AnimatorController");
}

} // namespace Quillmont::Engine
