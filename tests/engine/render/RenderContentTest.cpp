/*
 * Checks that meshes, materials, textures and sprite atlases described as JSON load through an
 * AssetStore and end up in render components. The constructor registers the render kinds, writes a
 * set of recipes to a temporary folder and only then opens the store on it; the tests load by path
 * without the .json ending. One test follows a material to its texture, one feeds in faulty
 * recipes and reads the reported errors, and one builds an object from a template, draws it and
 * copies it.
 */
#include "RenderFixture.h"
#include "TempFolder.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Quillmont::Engine {
namespace {

namespace fs = std::filesystem;

// A content folder of its own per test, with the render kinds registered.
class RenderContentTest : public Testing::RenderFixture {
protected:
    RenderContentTest()
    {
        RegisterRenderComponents(_components);
        RegisterRenderAssetTypes(_types);
        Write("Meshes/Barrel.json", R"({"type": "MeshRecipe", "parts": [{"shape": "cylinder", "radius": 0.4, "height": 1}]})");
        Write("Meshes/Broken.json", R"({"type": "MeshRecipe", "parts": [{"shape": "tube"}]})");
        Write("Textures/Frost.json",
            R"({"type": "Texture", "size": [8, 8], "wrap": "REPEAT", "shapes": [{"type": "rect", "min": [0, 0], "max": [8, 8], "fill": [0, 0, 1, 1]}]})");
        Write("Materials/Ice.json",
            R"({"type": "Material", "shader": "Frozen", "properties": {"_DissolveValue": 0.5, "_MainTex": "Textures/Frost"}})");
        // A sound recipe in itself, but the property points at a mesh where a texture is needed.
        Write("Materials/Bad.json", R"({"type": "Material", "shader": "Lit", "properties": {"_MainTex": "Meshes/Barrel"}})");
        Write("Sprites/Faces.json",
            R"({"type": "SpriteAtlas", "sprites": [{"name": "Happy", "size": [16, 16], "shapes": [{"type": "circle", "center": [8, 8], "radius": 7, "fill": [1, 1, 0]}]}]})");
        // The last argument is the prefix used in error texts, which read
        // content/Meshes/Broken.json and not the path of the temporary folder.
        _store = std::make_unique<AssetStore>(_root.Path(), _components, _types, "content");
    }
    ~RenderContentTest() override
    {
        // Releases the store while the registries, the folder and the base fixture still exist.
        _store.reset();
    }

    void Write(const std::string& path, const std::string& text)
    {
        const fs::path file = _root / path;
        // An ofstream does not create missing folders.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the store reads it.
        std::ofstream(file) << text;
    }

    // Declared first and so destroyed last, after the store that reads from it.
    Testing::TempFolder _root{"pb_render_content"};
    ComponentRegistry _components;
    AssetTypeRegistry _types;
    std::unique_ptr<AssetStore> _store;
};

TEST_F(RenderContentTest, MediaLoadByPathFromTheirRecipes)
{
    const auto barrel = _store->Load<Mesh>("Meshes/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->Validate(), "");
    EXPECT_NEAR(barrel->GetBounds().Size().y, 1.0f, 1e-5f);

    const auto ice = _store->Load<Material>("Materials/Ice");
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->GetShader().Id(), EBuiltinShader::FROZEN);
    EXPECT_EQ(ice->GetFloat(ShaderProperty::DissolveValue()), 0.5f);
    Texture* frost = ice->GetTexture(ShaderProperty::MainTex());
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->Width(), 8);
    EXPECT_EQ(frost->Wrap(), EWrapMode::REPEAT);
    EXPECT_EQ(frost->GetPixel(4, 4), (Color{0, 0, 1, 1}));
    // No shared pointer to the texture is held here, only the raw one, so the material alone can
    // keep it from being unloaded.
    _store->UnloadUnusedAssets();
    EXPECT_NE(ice->GetTexture(ShaderProperty::MainTex()), nullptr) << "the material keeps its texture loaded";

    const auto faces = _store->Load<SpriteAtlas>("Sprites/Faces");
    ASSERT_NE(faces, nullptr);
    EXPECT_TRUE(faces->Find("Happy").has_value());
}

TEST_F(RenderContentTest, BrokenMediaReportFileAndFieldAndStillShow)
{
    std::vector<ContentError> errors;
    const auto asset = _store->LoadAsset("Meshes/Broken", &errors);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix
    // and lets more text follow.
    EXPECT_EQ(errors[0].ToString().rfind("content/Meshes/Broken.json: /parts/0/shape: unknown shape \"tube\"", 0), 0u)
        << errors[0].ToString();
    // A failed load still returns an asset, here a mesh coloured magenta, so the error list and
    // not a null pointer tells of the failure.
    const auto mesh = std::dynamic_pointer_cast<Mesh>(asset);
    ASSERT_NE(mesh, nullptr) << "the placeholder stands in";
    EXPECT_GT(mesh->TriangleCount(), 0u);
    EXPECT_EQ(mesh->Colors().front(), (Color{1, 0, 1, 1}));

    errors.clear();
    const auto bad = std::dynamic_pointer_cast<Material>(_store->LoadAsset("Materials/Bad", &errors));
    ASSERT_NE(bad, nullptr);
    // Field and reason must match in the same entry; other errors may stand beside it.
    const bool named = std::any_of(errors.begin(), errors.end(), [](const ContentError& e) {
        return e.pointer == "/properties/_MainTex" && e.reason.find("not a Texture") != std::string::npos;
    });
    EXPECT_TRUE(named) << (errors.empty() ? "no error" : errors[0].ToString());
}

TEST_F(RenderContentTest, TemplatesConfigureRenderComponents)
{
    Write("Props/Barrel.json", R"({"type": "Template", "name": "Barrel", "layer": 4, "components": [
        {"type": "MeshRenderer", "mesh": "Meshes/Barrel", "materials": ["Materials/Ice"]},
        {"type": "ParticleSystem", "looping": false, "duration": 0.5, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 7}], "startLifetime": [0.5, 1.0], "startSpeed": 2,
         "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 0, 0, 0]}],
         "shape": "SPHERE", "stopAction": "CALLBACK", "playOnAwake": false}],
      "children": [{"name": "Badge", "layer": 4, "components": [{"type": "SpriteRenderer", "atlas": "Sprites/Faces", "sprite": "Happy",
         "pixelsPerUnit": 64}]}]})");
    const auto prop = _store->Load<Template>("Props/Barrel");
    ASSERT_NE(prop, nullptr);
    std::vector<ContentError> errors;
    SceneObject* barrel = Instantiate(*prop, nullptr, &errors);
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();

    auto* renderer = barrel->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The same pointer, not just equal content: loading the path again gives the asset the
    // renderer already uses.
    EXPECT_EQ(renderer->SharedMesh(), _store->Load<Mesh>("Meshes/Barrel").get());
    EXPECT_EQ(renderer->SharedMaterial(), _store->Load<Material>("Materials/Ice").get());
    auto* particles = barrel->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const ParticleSettings& s = particles->Settings();
    EXPECT_FALSE(s.looping);
    EXPECT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 7);
    EXPECT_EQ(s.startLifetime.min, 0.5f);
    EXPECT_EQ(s.startLifetime.max, 1.0f);
    // The template gives one number here in place of a [min, max] pair.
    EXPECT_EQ(s.startSpeed.min, 2.0f);
    EXPECT_EQ(s.shape, EParticleShape::SPHERE);
    EXPECT_EQ(s.stopAction, EParticleStopAction::CALLBACK);
    // 1 is the end of a particle's life, so the last colour key comes back unblended.
    EXPECT_EQ(s.colorOverLifetime.Evaluate(1.0f), (Color{1, 0, 0, 0}));
    EXPECT_FALSE(particles->IsPlaying()) << "playOnAwake false";
    auto* badge = barrel->Find("Badge")->GetComponent<SpriteRenderer>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetSprite().name, "Happy");
    EXPECT_EQ(badge->PixelsPerUnit(), 64.0f);

    // Bit 4 selects the layer both objects are on. The particle system is not playing and adds no
    // draw, which leaves the mesh and the sprite.
    AddCamera({0, 0, -10}).SetCullingMask(1u << 4);
    EXPECT_EQ(DrawFrame().at(0).items.size(), 2u) << "barrel and badge on the template's layer";

    // A live copy goes through the same fields.
    SceneObject* copy = Instantiate(*barrel);
    ASSERT_NE(copy, nullptr);
    // The copy shares the mesh asset and does not duplicate it.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SharedMesh(), renderer->SharedMesh());
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->Settings().bursts.at(0).count, 7);
}

} // namespace
} // namespace Quillmont::Engine
