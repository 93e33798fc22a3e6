/*
 * Tests two authoring helpers that move settings between skinned mesh renderers. One copies groups
 * of settings at the moment its source is assigned, and the other stores a bone list read from one
 * renderer and writes it to whichever renderer is its target next. The fixture prepares a source
 * and a target that differ, so a copied value can be told from one left alone.
 */
#include "EngineFixture.h"

#include "core/authoring/SkinnedMeshRendererBones.h"
#include "core/authoring/SkinnedMeshRendererSettter.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quillmont::Tools {
namespace {

class SkinnedMeshRendererHelpersTest : public Engine::Testing::EngineFixture {
protected:
    SkinnedMeshRendererHelpersTest()
    {
        skin = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Skin");
        source = &GetWorld().CreateObject("Source").AddComponent<Engine::SkinnedMeshRenderer>();
        target = &GetWorld().CreateObject("Target").AddComponent<Engine::SkinnedMeshRenderer>();
        source->SetSharedMaterial(skin.get());
        source->SetCastShadows(false);
        source->SetUseProbes(false);
        source->SetMotionVectors(true);
        // Motion vectors and offscreen updating get opposite values on the two renderers,
        // otherwise the test could not tell that they were left uncopied.
        target->SetMotionVectors(false);
        target->SetUpdateWhenOffscreen(false);
        source->SetUpdateWhenOffscreen(true);
        source->SetLocalBounds(Engine::Bounds{Engine::Vec3(0, 1, 0), Engine::Vec3(1, 2, 1)});
    }

    std::unique_ptr<Engine::Material> skin;
    Engine::SkinnedMeshRenderer* source = nullptr;
    Engine::SkinnedMeshRenderer* target = nullptr;
};

TEST_F(SkinnedMeshRendererHelpersTest, SettingTheSourceCopiesTheGroupsWhoseSwitchesAreOnByDefault)
{
    auto& setter = GetWorld().CreateObject("Setter").AddComponent<SkinnedMeshRendererSettter>();
    // The target goes first because assigning the source is what performs the copy.
    setter.SetTargetMeshRenderer(target);
    setter.SetSourceMeshRenderer(source);
    EXPECT_EQ(setter.GetSourceMeshRenderer(), nullptr) << "write-only";
    EXPECT_EQ(target->SharedMaterial(), skin.get());
    EXPECT_FALSE(target->CastShadows());
    EXPECT_FALSE(target->UseProbes());
    EXPECT_EQ(target->LocalBounds().center, Engine::Vec3(0, 1, 0));
    EXPECT_FALSE(target->MotionVectors()) << "motion is off by default";
    EXPECT_FALSE(target->UpdateWhenOffscreen()) << "updating is off by default";
}

TEST_F(SkinnedMeshRendererHelpersTest, BonesAreReadOffOneRendererAndWrittenOntoIt)
{
    Engine::SceneObject& hips = GetWorld().CreateObject("Hips");
    Engine::SceneObject& head = GetWorld().CreateObject("Head");
    source->SetBones({Engine::Ref<Engine::SceneObject>(&hips), Engine::Ref<Engine::SceneObject>(&head)});
    auto& bones = GetWorld().CreateObject("Bones").AddComponent<SkinnedMeshRendererBones>();
    bones.SetTargetMeshRenderer(source);
    bones.LoadBones();
    ASSERT_EQ(bones.GetStoredBones().size(), 2u);
    // Changing the target keeps the stored bones, and that is what carries them from one renderer
    // to the other.
    bones.SetTargetMeshRenderer(target);
    bones.SaveBones();
    ASSERT_EQ(target->Bones().size(), 2u);
    // Checking the second entry shows that the order survives, not just the count.
    EXPECT_EQ(target->Bones()[1].Get(), &head);
}

} // namespace
} // namespace Quillmont::Tools
