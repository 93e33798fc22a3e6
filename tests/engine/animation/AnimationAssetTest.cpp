/*
 * Writes small JSON recipes into a scratch content folder and loads them through an AssetStore. A
 * controller recipe names its clips by path, so loading it makes the store load the clips too, and
 * a template names the controller in turn. The tests follow that chain from clip to controller to
 * a live Animator. They also check that a broken recipe is reported with its file and the place
 * inside it.
 */
#include "EngineFixture.h"
#include "ScratchContentFolder.h"

#include "engine/animation/AnimationClipAsset.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"

#include <memory>
#include <string>

namespace Quillmont::Engine {
namespace {

const char* const ThrowClip = R"({
    "type": "AnimationClip",
    "poses": [{"time": 0, "bones": {"Arm": {"rotation": [0, 0, 0]}}}, {"time": 0.5, "bones": {"Arm": {"rotation": [-60, 0, 0]}}}],
    "events": [{"time": 0.2, "function": "InvokeStringCallback", "string": "attack"},
               {"time": 0.4, "function": "InvokeStringCallback", "string": "reload"}]
})";

// The attack trigger moves Idle to Throw, while the way back waits for an exit time instead of a
// condition. Both transitions have duration 0, so there is no blend in which the current state
// could be in doubt.
const char* const GunController = R"({
    "type": "AnimatorController",
    "parameters": [{"name": "attack", "type": "TRIGGER"}],
    "clips": {"Throw": "Clips/Throw"},
    "states": [
        {"name": "Idle", "transitions": [{"to": "Throw", "conditions": [{"parameter": "attack"}], "duration": 0}]},
        {"name": "Throw", "clip": "Throw", "transitions": [{"to": "Idle", "hasExitTime": true, "duration": 0}]}
    ]
})";

/// A store over a fresh content folder, with the animation kinds registered.
class AnimationAssetTest : public Testing::EngineFixture {
protected:
    // Both registries are filled before the store is created from them. The store is made in the
    // body, not in an initializer, because _content is declared last and is not constructed until
    // then.
    AnimationAssetTest()
    {
        RegisterAnimationComponents(components);
        RegisterAnimationAssetTypes(assetTypes);
        store = std::make_unique<AssetStore>(_content.Root(), components, assetTypes);
    }
    // Members are destroyed in reverse order of declaration, so without this reset the content
    // folder would go before the store that was opened on it.
    ~AnimationAssetTest() override { store.reset(); }
    void Write(const std::string& path, const std::string& text) { _content.Write(path, text); }

    ComponentRegistry components;
    AssetTypeRegistry assetTypes;
    std::unique_ptr<AssetStore> store;

private:
    Testing::ScratchContentFolder _content{"pb_animation_assets"};
};

TEST_F(AnimationAssetTest, ControllerLoadsItsClipsThroughTheStore)
{
    Write("Clips/Throw", ThrowClip);
    Write("Animators/Gun", GunController);
    const auto controller = store->Load<AnimatorControllerAsset>("Animators/Gun");
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Controller(), nullptr);
    ASSERT_EQ(controller->Controller()->Clips().size(), 1u);
    EXPECT_EQ(controller->Controller()->Clips()[0]->Events().size(), 2u);
    const auto clip = store->Load<AnimationClipAsset>("Clips/Throw");
    ASSERT_NE(clip, nullptr);
    // Compares pointers, not contents: loading the path directly must give the very clip the
    // controller already holds.
    EXPECT_EQ(clip->Clip(), controller->Controller()->Clips()[0]) << "one path, one clip";
}

TEST_F(AnimationAssetTest, BrokenReferencesReportTheFileAndPointer)
{
    std::string recipe = GunController;
    // Replaces the 11 characters of the path but leaves the key in front of it, so the error has
    // to point at /clips/Throw and name Clips/Missing.
    recipe.replace(recipe.find("Clips/Throw"), 11, "Clips/Missing");
    Write("Animators/Gun", recipe);
    std::vector<ContentError> errors;
    const auto asset = store->LoadAsset("Animators/Gun", &errors);
    ASSERT_NE(asset, nullptr);
    // A broken reference still yields an asset, only without a controller, so a non-null asset
    // alone does not prove that the load succeeded.
    EXPECT_EQ(static_cast<AnimatorControllerAsset&>(*asset).Controller(), nullptr);
    bool found = false;
    for (const ContentError& error : errors) {
        found = found || error.ToString() == "content/Animators/Gun.json: /clips/Throw: unknown clip 'Clips/Missing'";
    }
    EXPECT_TRUE(found) << (errors.empty() ? "no errors" : errors[0].ToString());

    Write("Clips/Bad", R"({"type": "AnimationClip", "poses": []})");
    errors.clear();
    store->LoadAsset("Clips/Bad", &errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].ToString(), "content/Clips/Bad.json: /poses: a clip needs at least one pose");
}

TEST_F(AnimationAssetTest, AnimatorReadsItsAuthoredFieldsFromATemplate)
{
    Write("Clips/Throw", ThrowClip);
    Write("Animators/Gun", GunController);
    Write("Weapons/Knife", R"({
        "type": "Template", "name": "Knife",
        "components": [{"type": "Animator", "controller": "Animators/Gun", "updateMode": "UNSCALED", "speed": 2}],
        "children": [{"name": "Arm"}]
    })");
    // This fixture has no animation system of its own, so the test supplies one for the frames
    // below.
    AnimationSystem system;
    const auto knife = store->Load<Template>("Weapons/Knife");
    ASSERT_NE(knife, nullptr);
    Animator* animator = InstantiateComponent<Animator>(*knife);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->UpdateMode(), EAnimatorUpdateMode::UNSCALED);
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));

    GetTime().SetTimeScale(0.0f);
    animator->SetTrigger("attack");
    // At speed 2, three frames of 1/60 s cover at most 0.1 s of the 0.5 s clip, so Throw has not
    // yet run out and returned to Idle.
    RunFrames(3);
    EXPECT_TRUE(animator->CurrentState().IsName("Throw")) << "unscaled: runs at time scale 0";
}

} // namespace
} // namespace Quillmont::Engine
