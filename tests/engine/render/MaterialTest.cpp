/*
 * Checks how a material stores shader properties, falls back to the shader's defaults, copies
 * itself, and is built from JSON. Property ids made from names are the keys for reads and writes,
 * and an unset key falls through to the shader. A copy carries the values over but has its own
 * storage, and textures are referenced without being owned. Parsing returns a result holding
 * either a material plus texture paths still to be loaded, or a null material plus errors that
 * point at the offending field.
 */
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Quillmont::Engine {
namespace {

TEST(MaterialTest, PropertyIdsAreStablePerName)
{
    EXPECT_EQ(PropertyId("_DissolveValue"), PropertyId("_DissolveValue"));
    EXPECT_EQ(PropertyId("_DissolveValue"), ShaderProperty::DissolveValue());
    EXPECT_NE(PropertyId("_Color"), PropertyId("_color"));
    EXPECT_EQ(PropertyId("_EdgeColor").Name(), "_EdgeColor");
}

TEST(MaterialTest, UnsetPropertiesReadTheShadersDefaults)
{
    auto frozen = Material::Create(EBuiltinShader::FROZEN, "Ice");
    EXPECT_EQ(frozen->GetFloat(ShaderProperty::DissolveValue()), 0.0f);
    EXPECT_EQ(frozen->MainColor(), (Color{1, 1, 1, 1}));
    EXPECT_GT(frozen->GetColor(ShaderProperty::RampColor()).b, 0.9f) << "the freeze ramps to ice blue";
    auto burnt = Material::Create(EBuiltinShader::BURNT);
    EXPECT_LT(burnt->GetColor(ShaderProperty::RampColor()).r, 0.1f) << "the burn ramps to charred black";
    // A name the shader doesn't declare reads as zero instead of failing. The colour is
    // transparent black, unlike the opaque white an unset main colour gives.
    EXPECT_EQ(frozen->GetColor(PropertyId("_Unheard")), (Color{0, 0, 0, 0}));
    EXPECT_EQ(frozen->GetFloat(PropertyId("_Unheard")), 0.0f);
    EXPECT_EQ(frozen->Queue(), RenderQueue::Geometry);
    EXPECT_EQ(Material::Create(EBuiltinShader::TRANSPARENT)->Queue(), RenderQueue::Transparent);
}

TEST(MaterialTest, ACopyIsIndependentAndOwnedByItsTaker)
{
    const PropertyId dissolve("_DissolveValue");
    auto shared = Material::Create(EBuiltinShader::DISSOLVE, "Body");
    shared->SetMainColor({0.2f, 0.3f, 0.4f, 1});
    auto copy = shared->Copy();
    EXPECT_EQ(copy->Name(), "Body (Instance)");
    EXPECT_EQ(copy->MainColor(), shared->MainColor());
    // Taken after SetMainColor, so a later difference could come only from the write to the copy.
    const auto version = shared->Version();
    copy->SetFloat(dissolve, 0.75f);
    EXPECT_EQ(copy->GetFloat(dissolve), 0.75f);
    EXPECT_EQ(shared->GetFloat(dissolve), 0.0f);
    EXPECT_EQ(shared->Version(), version);
    // Ref empties itself when its target is destroyed, so the handle shows that the taker's
    // unique_ptr was the copy's sole owner.
    Ref<Material> handle(copy.get());
    copy.reset();
    EXPECT_FALSE(handle) << "destroying the copy leaves the shared material alone";
    EXPECT_EQ(shared->GetShader().Ramp(), EShaderRamp::DISSOLVE);
}

TEST(MaterialTest, TexturesAreHeldWeakly)
{
    auto material = Material::Create(EBuiltinShader::UNLIT);
    auto texture = std::make_unique<Texture>(4, 4, "Splat");
    material->SetTexture(ShaderProperty::MainTex(), texture.get());
    EXPECT_EQ(material->GetTexture(ShaderProperty::MainTex()), texture.get());
    texture.reset();
    EXPECT_EQ(material->GetTexture(ShaderProperty::MainTex()), nullptr);
}

TEST(MaterialTest, ReadsFromJson)
{
    const auto result = Material::FromJson(Json::parse(R"({
        "type": "Material", "shader": "Frozen", "queue": 2100,
        "properties": {"_Color": [1, 0, 0], "_DissolveValue": 0.25, "_RampColor": "#336699", "_MainTex": "Textures/Ice"}})"),
        "content/Materials/Ice.json");
    ASSERT_NE(result.material, nullptr);
    const Material& m = *result.material;
    EXPECT_EQ(m.GetShader().Id(), EBuiltinShader::FROZEN);
    EXPECT_EQ(m.Queue(), 2100);
    // The JSON gives three components, and alpha is filled in as 1.
    EXPECT_EQ(m.MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetFloat(ShaderProperty::DissolveValue()), 0.25f);
    // The blue byte of "#336699" is 0x99, which is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(m.GetColor(ShaderProperty::RampColor()).b, 0.6f, 1e-6f);
    // Parsing doesn't load the texture. It hands the path back, paired with its property, for the
    // caller to resolve.
    ASSERT_EQ(result.texturePaths.size(), 1u);
    EXPECT_EQ(result.texturePaths[0].second, "Textures/Ice");
}

TEST(MaterialTest, BrokenMaterialJsonNamesTheField)
{
    struct Case {
        const char* json;
        const char* pointer;
    };
    for (const Case& c : {Case{R"({"properties": {}})", "/shader"}, Case{R"({"shader": "Toon"})", "/shader"},
             Case{R"({"shader": "Lit", "properties": {"_Color": [1, 0]}})", "/properties/_Color"},
             Case{R"({"shader": "Lit", "properties": {"_Cutoff": true}})", "/properties/_Cutoff"},
             Case{R"({"shader": "Lit", "shininess": 2})", "/shininess"}}) {
        const auto result = Material::FromJson(Json::parse(c.json), "m.json");
        EXPECT_EQ(result.material, nullptr) << c.json;
        // One matching error is enough, so a recipe may report further problems without failing
        // the case.
        const bool named = std::any_of(result.errors.begin(), result.errors.end(),
            [&](const ContentError& e) { return e.pointer == c.pointer && e.file == "m.json"; });
        EXPECT_TRUE(named) << c.json;
    }
}

} // namespace
} // namespace Quillmont::Engine
