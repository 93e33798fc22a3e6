// A window showing what the renderer can do: a lit, fogged scene under a gradient sky, skinned
// procedural figures in the three effect ramps, a looping particle burst, a trail, a decal, a
// sprite badge and UI quads from a vector sprite atlas.
//
//     render-demo [--window WxH] [--screenshot FILE] [--frames N]
//
// With --screenshot the demo runs N frames on a virtual clock (same picture every run), writes
// the PNG and exits.

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRecipe.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/RealClock.h"
#include "engine/time/VirtualClock.h"
#include "engine/ui/UiDrawList.h"

#include <CLI/CLI.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Tools::RenderDemo {

using namespace Quillmont::Engine;

// AddFigure depends on these bone names: "Arm" and "Leg" select the bones that swing, and a final
// "L" marks the left side. Limb bones sit near the upper end of their capsules, such as ArmL at y
// 1.42 with its capsule centred at 1.15, so the limbs turn from shoulder and hip.
constexpr const char* FigureRecipe = R"({
  "type": "MeshRecipe",
  "bones": [
    {"name": "Hips", "position": [0, 0.95, 0]}, {"name": "Head", "position": [0, 1.62, 0]},
    {"name": "ArmL", "position": [-0.32, 1.42, 0]}, {"name": "ArmR", "position": [0.32, 1.42, 0]},
    {"name": "LegL", "position": [-0.13, 0.9, 0]}, {"name": "LegR", "position": [0.13, 0.9, 0]}
  ],
  "parts": [
    {"shape": "capsule", "radius": 0.24, "height": 0.75, "position": [0, 1.18, 0], "color": "#3a7bd5", "bone": "Hips"},
    {"shape": "sphere", "radius": 0.2, "position": [0, 1.72, 0], "color": "#f2c9a0", "bone": "Head"},
    {"shape": "cone", "radius": 0.21, "height": 0.22, "position": [0, 1.95, 0], "color": "#d93b3b", "bone": "Head"},
    {"shape": "capsule", "radius": 0.08, "height": 0.62, "position": [-0.34, 1.15, 0], "color": "#f2c9a0", "bone": "ArmL"},
    {"shape": "capsule", "radius": 0.08, "height": 0.62, "position": [0.34, 1.15, 0], "color": "#f2c9a0", "bone": "ArmR"},
    {"shape": "capsule", "radius": 0.1, "height": 0.9, "position": [-0.13, 0.45, 0], "color": "#2d2d3a", "bone": "LegL"},
    {"shape": "capsule", "radius": 0.1, "height": 0.9, "position": [0.13, 0.45, 0], "color": "#2d2d3a", "bone": "LegR"}
  ]})";

// BuildScene looks up "Face" and BuildOverlay the other four names, so a rename must be made in
// both places. Shape coordinates have y pointing up: the eyes of "Face" are at y 38 and its mouth
// at 17 to 24. "Panel" and "Knob" are filled white so that the colour of a quad can tint them.
constexpr const char* IconRecipe = R"({
  "type": "SpriteAtlas",
  "sprites": [
    {"name": "Panel", "size": [64, 64], "shapes": [{"type": "rect", "min": [1, 1], "max": [63, 63], "cornerRadius": 14, "fill": [1, 1, 1, 1]}]},
    {"name": "Star", "size": [48, 48], "shapes": [{"type": "polygon", "fill": "#ffd23f", "stroke": "#8a5a00", "strokeWidth": 2,
      "points": [[24, 46], [30, 31], [46, 31], [33, 21], [38, 4], [24, 14], [10, 4], [15, 21], [2, 31], [18, 31]]}]},
    {"name": "Heart", "size": [48, 48], "shapes": [
      {"type": "circle", "center": [15, 30], "radius": 12, "fill": "#ff4d6d"},
      {"type": "circle", "center": [33, 30], "radius": 12, "fill": "#ff4d6d"},
      {"type": "polygon", "points": [[4, 26], [44, 26], [24, 4]], "fill": "#ff4d6d"}]},
    {"name": "Face", "size": [64, 64], "shapes": [
      {"type": "circle", "center": [32, 32], "radius": 30, "fill": "#ffe066", "stroke": "#5c4400", "strokeWidth": 3},
      {"type": "circle", "center": [22, 38], "radius": 5, "fill": "#3b2b00"},
      {"type": "circle", "center": [42, 38], "radius": 5, "fill": "#3b2b00"},
      {"type": "line", "points": [[18, 24], [26, 17], [38, 17], [46, 24]], "stroke": "#3b2b00", "strokeWidth": 4}]},
    {"name": "Knob", "size": [40, 40], "shapes": [{"type": "circle", "center": [20, 20], "radius": 18, "fill": [1, 1, 1, 1], "stroke": [0.2, 0.2, 0.25, 1], "strokeWidth": 3}]}
  ]})";

/// Swings its node back and forth about local X.
class Swing : public Component {
public:
    // Largest angle to either side, so the default swings from -35 to 35 degrees.
    float degrees = 35.0f;
    // Radians per second inside the sine: at 3, a full swing takes 2π / 3, about 2.1 s.
    float speed = 3.0f;
    float phase = 0.0f;
    void Update() override
    {
        // The pose is worked out from total game time rather than added up frame by frame, so it
        // doesn't drift and components with equal settings stay in step.
        const auto t = static_cast<float>(Time::Current().GameTime());
        // Replaces the whole local rotation, so a turn given to this node elsewhere would be lost.
        GetTransform().SetLocalEulerAngles({degrees * std::sin(t * speed + phase), 0, 0});
    }
};

/// Circles around `centre` in the XZ plane.
class Orbit : public Component {
public:
    Vec3 centre{0, 1.8f, 0};
    float radius = 1.1f;
    float speed = 2.0f;
    void Update() override
    {
        // From here on `t` is an angle in radians. At speed 2 a lap takes about 3.14 s, and the
        // doubled angle in the height makes the node bob twice per lap, by 0.25 up and down.
        const auto t = static_cast<float>(Time::Current().GameTime()) * speed;
        GetTransform().SetPosition(centre + Vec3(std::cos(t) * radius, 0.25f * std::sin(t * 2.0f), std::sin(t) * radius));
    }
};

/// Runs a material's "_DissolveValue" up and down between 0 and 1.
class RampCycle : public Component {
public:
    // Not owned. It must be set before the first Update, which uses it without a check.
    Material* material = nullptr;
    float period = 6.0f;
    void Update() override
    {
        const auto t = static_cast<float>(Time::Current().GameTime());
        // A cosine eases the value at both ends. With a period of 6 it is 0 at 0 s, 0.5 at 1.5 s,
        // 1 at 3 s and 0 again at 6 s. The period must not be zero.
        material->SetFloat(ShaderProperty::DissolveValue(), 0.5f - 0.5f * std::cos(t * 6.2831853f / period));
    }
};

/// Everything the demo scene owns that is not a scene object.
struct Assets {
    // Scene components receive plain pointers to these meshes and to the materials below, while
    // ownership stays here. Replacing a mesh after BuildScene would leave its renderers pointing
    // at the old one.
    std::unique_ptr<Mesh> figure;
    std::unique_ptr<Mesh> cube;
    std::unique_ptr<Mesh> barrel;
    std::unique_ptr<Mesh> tree;
    std::unique_ptr<Mesh> orb;
    // Held through pointers so that references handed out by Make stay valid when the vector
    // grows. BuildScene keeps several of them while it goes on making more.
    std::vector<std::unique_ptr<Material>> materials;
    std::unique_ptr<SpriteAtlas> icons;

    Material& Make(EBuiltinShader shader, const Color& color)
    {
        materials.push_back(Material::Create(shader));
        materials.back()->SetMainColor(color);
        return *materials.back();
    }
};

// Lets `add` fill a fresh builder and bakes the result into one mesh. The name given here is also
// the one AddMesh gives to scene objects.
std::unique_ptr<Mesh> Solid(const std::function<void(MeshBuilder&)>& add, const char* name)
{
    MeshBuilder builder;
    add(builder);
    return builder.Build(name);
}

// Passes the mesh and material on by pointer, so many objects can share one of each and both must
// outlive their use by the renderer. The object is returned for extra setup, such as the turned
// crate or the orbiting orb.
SceneObject& AddMesh(World& world, Mesh& mesh, Material& material, const Vec3& position, const Vec3& scale = Vec3(1))
{
    SceneObject& object = world.CreateObject(mesh.Name());
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(&mesh);
    renderer.SetSharedMaterial(&material);
    return object;
}

// Builds one child node per bone, adds swings to the limbs, then binds the skin to those nodes.
// `assets.figure` must already be loaded. Figures share that mesh but have their own bones, so
// they move independently.
SceneObject& AddFigure(World& world, Assets& assets, Material& material, const Vec3& position, float yaw, float swingPhase)
{
    SceneObject& root = world.CreateObject("Figure");
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetEulerAngles({0, yaw, 0});
    const Mesh& mesh = *assets.figure;
    for (std::size_t i = 0; i < mesh.BoneNames().size(); ++i) {
        // Bones hang directly under the root with no hierarchy between them, which is why a
        // position relative to the figure can serve as the local position. The bone name must be
        // kept, because the skin is bound by name.
        SceneObject& bone = root.CreateChild(mesh.BoneNames()[i]);
        // Rest pose: the bone sits where its bind pose says, relative to the figure.
        bone.GetTransform().SetLocalPosition(Vec3(glm::inverse(mesh.BindPoses()[i])[3]));
        const std::string& name = mesh.BoneNames()[i];
        if (name.starts_with("Arm") || name.starts_with("Leg")) {
            auto& swing = bone.AddComponent<Swing>();
            const bool left = name.ends_with('L');
            swing.degrees = name.starts_with("Arm") ? 40.0f : 25.0f;
            // Puts opposite limbs half a cycle apart, as in walking. ArmL and LegR get no offset,
            // while ArmR and LegL get π, so the left arm swings with the right leg.
            swing.phase = swingPhase + (left == name.starts_with("Arm") ? 0.0f : 3.14159f);
        }
    }
    auto& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(assets.figure.get());
    skin.SetSharedMaterial(&material);
    // Has to come after the loop, since it looks for the bone nodes created there.
    skin.BindBonesByName(root);
    return root;
}

// Fills the world and the render settings, creating resources in `assets` before the objects that
// point to them. The world, the settings and the components then refer to `assets`, so it must
// stay alive while frames are drawn.
void BuildScene(World& world, Renderer& renderer, Assets& assets)
{
    namespace SP = ShaderProperty;
    RenderSettings& settings = renderer.Settings();
    Material& sky = assets.Make(EBuiltinShader::SKY, {1, 1, 1, 1});
    sky.SetColor(SP::TopColor(), {0.16f, 0.38f, 0.78f, 1});
    sky.SetColor(SP::HorizonColor(), {0.82f, 0.88f, 0.94f, 1});
    sky.SetColor(SP::BottomColor(), {0.55f, 0.6f, 0.62f, 1});
    sky.SetFloat(SP::Exponent(), 0.6f);
    settings.skyMaterial = &sky;
    settings.ambientColor = {0.42f, 0.45f, 0.52f, 1};
    settings.fog = {true, {0.78f, 0.85f, 0.92f, 1}, EFogMode::LINEAR, 12.0f, 65.0f, 0.02f};

    SceneObject& cameraObject = world.CreateObject("Camera");
    // The camera looks along +Z and tips down by 12 degrees. Over the 7.5 units to the front
    // figure the view drops by about 1.6, from 2.6 to 1.0, which is near the middle of its body.
    cameraObject.GetTransform().SetPosition({0, 2.6f, -7.5f});
    cameraObject.GetTransform().SetEulerAngles({12, 0, 0});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(55);
    // The far edge of the ground is at z 120, or 127.5 units from the camera, so it stays inside
    // this range.
    camera.SetFarClipPlane(200);

    SceneObject& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().SetColor({1.0f, 0.95f, 0.85f, 1});

    auto figureResult = MeshRecipe::FromJson(Json::parse(FigureRecipe), "render-demo/Figure");
    assets.figure = std::move(figureResult.mesh);
    // A unit box that AddMesh scales to size: it serves as both the ground and the crate.
    assets.cube = Solid([](MeshBuilder& b) { b.AddBox(Vec3(1), {}); }, "Cube");
    assets.barrel = Solid([](MeshBuilder& b) { b.AddCylinder(0.4f, 1.0f, 20, true, {}); }, "Barrel");
    assets.tree = Solid(
        [](MeshBuilder& b) {
            ShapeStyle trunk;
            trunk.color = {0.45f, 0.3f, 0.18f, 1};
            // Raises the trunk by half its height so that it stands on y 0, and trees can be
            // placed by their foot.
            trunk.transform = glm::translate(Mat4(1.0f), Vec3(0, 0.5f, 0));
            b.AddCylinder(0.18f, 1.0f, 10, true, trunk);
            ShapeStyle crown;
            crown.color = {0.2f, 0.55f, 0.25f, 1};
            crown.transform = glm::translate(Mat4(1.0f), Vec3(0, 2.0f, 0));
            b.AddCone(0.9f, 2.4f, 14, true, crown);
        },
        "Tree");
    assets.orb = Solid([](MeshBuilder& b) { b.AddSphere(0.12f, 16, 10, {}); }, "Orb");

    // The top face lies at -0.5 + 0.5 = 0, the floor level for the rest of the scene. In depth the
    // slab runs from -40 to 120, so it also reaches behind the camera.
    AddMesh(world, *assets.cube, assets.Make(EBuiltinShader::LIT, {0.45f, 0.6f, 0.38f, 1}), {0, -0.5f, 40}, {120, 1, 160});
    Material& wood = assets.Make(EBuiltinShader::LIT, {0.7f, 0.42f, 0.2f, 1});
    // Shared by the trees and the front figure, so a change to this material shows on both.
    Material& white = assets.Make(EBuiltinShader::LIT, {1, 1, 1, 1});
    for (int i = 0; i < 14; ++i) {
        // Even trees go left and odd ones right, with the distance from the middle stepping
        // through 4, 5 and 6. Tree 0 is at x -4, z 2; tree 1 at x 5, z 6.5; tree 13 at x 5, z
        // 60.5.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        AddMesh(world, *assets.tree, white, {side * (4.0f + static_cast<float>(i % 3)), 0, 2.0f + static_cast<float>(i) * 4.5f});
    }
    AddMesh(world, *assets.barrel, wood, {2.4f, 0.5f, 1.5f});
    AddMesh(world, *assets.barrel, wood, {-2.6f, 0.5f, 2.5f});
    AddMesh(world, *assets.cube, wood, {2.0f, 0.4f, 4.0f}, Vec3(0.8f)).GetTransform().SetEulerAngles({0, 25, 0});

    // The last argument differs from figure to figure (0, 1, 2, 3), so that they don't swing in
    // unison.
    AddFigure(world, assets, white, {0, 0, 0}, 180, 0.0f);
    // The effect strength is stored in the material, so the effect figures need one each. Ice and
    // burnt keep a fixed value, while the last figure's value is moved by RampCycle.
    Material& ice = assets.Make(EBuiltinShader::FROZEN, {1, 1, 1, 1});
    ice.SetFloat(SP::DissolveValue(), 0.75f);
    AddFigure(world, assets, ice, {-1.6f, 0, 1.2f}, 160, 1.0f);
    Material& burnt = assets.Make(EBuiltinShader::BURNT, {1, 1, 1, 1});
    burnt.SetFloat(SP::DissolveValue(), 0.65f);
    AddFigure(world, assets, burnt, {1.6f, 0, 1.2f}, 200, 2.0f);
    Material& dissolve = assets.Make(EBuiltinShader::DISSOLVE, {1, 1, 1, 1});
    AddFigure(world, assets, dissolve, {0.8f, 0, 5.0f}, 190, 3.0f).AddComponent<RampCycle>().material = &dissolve;

    SceneObject& splat = world.CreateObject("Splat");
    splat.GetTransform().SetPosition({-0.9f, 0.0f, -1.2f});
    splat.AddComponent<DecalRenderer>().SetSize({1.3f, 1.3f});

    SceneObject& sparks = world.CreateObject("Sparks");
    // Kept inactive until its settings and material are in place, then switched on at the end of
    // the block.
    sparks.SetActive(false);
    sparks.GetTransform().SetPosition({1.3f, 0.3f, -1.0f});
    sparks.GetTransform().SetEulerAngles({-90, 0, 0}); // emit upwards
    auto& particles = sparks.AddComponent<ParticleSystem>();
    ParticleSettings& p = particles.Settings();
    p.duration = 2.0f;
    p.looping = true;
    // Over the 2 s loop this steady rate adds 12 particles on top of the burst.
    p.rateOverTime = 6;
    p.bursts = {{1.0f, 70, 1, 0.0f}};
    p.startLifetime = {0.8f, 1.6f};
    p.startSpeed = {2.0f, 4.5f};
    p.startSize = {0.1f, 0.3f};
    p.shapeAngle = 35;
    p.shapeRadius = 0.1f;
    p.gravityModifier = 0.7f;
    p.space = EParticleSpace::WORLD;
    p.startColor = {1.0f, 0.75f, 0.3f, 1};
    // The last key has zero alpha, so particles fade out instead of vanishing at once.
    p.colorOverLifetime = {{{0.0f, {1, 1, 0.8f, 1}}, {0.6f, {1, 0.45f, 0.1f, 0.9f}}, {1.0f, {0.8f, 0.1f, 0.05f, 0}}}};
    p.sizeOverLifetime = {1.0f, 0.3f};
    Material& additive = assets.Make(EBuiltinShader::PARTICLE_ADDITIVE, {1, 1, 1, 1});
    // The cast is needed because the renderer hands out its built-in texture as const, while
    // SetTexture takes a non-const pointer. The texture still belongs to the renderer.
    additive.SetTexture(SP::MainTex(), const_cast<Texture*>(&renderer.Builtins().ParticleDot()));
    particles.SetSharedMaterial(&additive);
    sparks.SetActive(true);

    // The position matches the default centre of Orbit, which overwrites it on its first update.
    // To move the path, change `centre` instead.
    SceneObject& orb = AddMesh(world, *assets.orb, assets.Make(EBuiltinShader::UNLIT, {1.0f, 0.9f, 0.3f, 1}), {0, 1.8f, 0});
    orb.AddComponent<Orbit>();
    auto& trail = orb.AddComponent<TrailRenderer>();
    // At 2 radians per second, 0.6 s of trail covers 1.2 radians, or about 69 degrees of the
    // circle.
    trail.SetTime(0.6f);
    trail.SetStartWidth(0.18f);
    trail.SetEndWidth(0.0f);
    trail.SetColors(ColorGradient::Between({1, 0.9f, 0.4f, 0.9f}, {1, 0.4f, 0.1f, 0}));

    // Must be set before the lookup below and before the first BuildOverlay, which Run calls with
    // this atlas.
    assets.icons = SpriteAtlas::FromJsonOrPlaceholder(Json::parse(IconRecipe), "render-demo/Icons");
    SceneObject& badge = world.CreateObject("Badge");
    badge.GetTransform().SetPosition({0, 2.45f, 0});
    auto& face = badge.AddComponent<SpriteRenderer>();
    face.SetSprite(assets.icons->Get("Face"));
    // The 64 pixel face becomes 64 / 120, about 0.53 units wide.
    face.SetPixelsPerUnit(120);
}

/// The demo's UI: a panel with hearts and stars at the top, a button and a slider below.
void BuildOverlay(UiDrawList& list, const SpriteAtlas& icons, glm::ivec2 screen, float slider)
{
    // The list is reused from frame to frame, so without this the old quads would pile up.
    list.Clear();
    const auto w = static_cast<float>(screen.x);
    const auto h = static_cast<float>(screen.y);
    // Appends one quad, with corners in pixels and y pointing up. An empty sprite name leaves the
    // image and UVs at their defaults. Call order matters: the slider is pushed as track, fill,
    // then knob, so that later parts lie over earlier ones.
    auto quad = [&](std::string_view sprite, Vec2 min, Vec2 max, Color color) {
        UiQuad q;
        q.min = min;
        q.max = max;
        q.color = color;
        if (!sprite.empty()) {
            const Sprite s = icons.Get(sprite);
            q.image = s.atlas.get();
            q.uvMin = s.UvMin();
            q.uvMax = s.UvMax();
        }
        list.quads.push_back(q);
    };
    // Sizes below are written for a screen 450 pixels wide and scale with the width. At 900 the
    // factor is 2 and a margin of 12 becomes 24. Height just moves the top group, which is
    // measured down from `h`.
    const float s = w / 450.0f;
    quad("Panel", {12 * s, h - 84 * s}, {w - 12 * s, h - 12 * s}, {0.08f, 0.1f, 0.16f, 0.62f});
    for (int i = 0; i < 3; ++i) {
        // At scale 1 the hearts start at 24, 76 and 128; being 48 wide, they leave gaps of 4.
        const float x = (24 + 52 * static_cast<float>(i)) * s;
        quad("Heart", {x, h - 74 * s}, {x + 48 * s, h - 26 * s}, {1, 1, 1, 1});
    }
    for (int i = 0; i < 3; ++i) {
        // Counts inwards from the right edge: at width 450 the stars start at 378, 326 and 274.
        // The last one, nearest the middle, gets the dim tint.
        const float x = w - (72 + 52 * static_cast<float>(i)) * s;
        quad("Star", {x, h - 74 * s}, {x + 48 * s, h - 26 * s}, i == 2 ? Color{0.35f, 0.35f, 0.4f, 0.8f} : Color{1, 1, 1, 1});
    }
    quad("Panel", {w * 0.5f - 110 * s, 120 * s}, {w * 0.5f + 110 * s, 190 * s}, {1.0f, 0.55f, 0.15f, 0.95f});
    const float left = 60 * s;
    const float right = w - 60 * s;
    quad("Panel", {left, 60 * s}, {right, 76 * s}, {0.1f, 0.1f, 0.14f, 0.7f});
    // Expects `slider` between 0 and 1. At width 450 the track runs from 60 to 390, so 0.5 puts
    // the knob at 225.
    const float knob = left + (right - left) * slider;
    quad("Panel", {left, 60 * s}, {knob, 76 * s}, {0.3f, 0.85f, 0.45f, 1});
    quad("Knob", {knob - 20 * s, 48 * s}, {knob + 20 * s, 88 * s}, {1, 1, 1, 1});
}

// Returns 0 on success, on help and when the window is closed, 1 if the window, the device or the
// PNG fails, and 2 for bad arguments.
int Run(int argc, char** argv)
{
    CLI::App app{"Renderer demo"};
    std::string size = "450x975";
    std::string screenshot;
    int frames = 90;
    app.add_option("--window", size, "Window size, WxH");
    app.add_option("--screenshot", screenshot, "Write a PNG after --frames frames and exit");
    app.add_option("--frames", frames, "Frames before the screenshot")->check(CLI::Range(1, 100000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The parser also reports a help request by throwing. Its exit call prints the text and
        // returns 0 for help; other codes are folded into 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    const auto windowSize = WindowSettings::ParseSize(size);
    if (!windowSize) {
        std::fprintf(stderr, "--window expects WxH, e.g. 450x975\n");
        return 2;
    }

    const bool capture = !screenshot.empty();
    std::unique_ptr<IClock> clock;
    if (capture) {
        clock = std::make_unique<VirtualClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    Runtime runtime(std::move(clock));
    WindowSettings settings;
    settings.title = "Pulp Blitz - render demo";
    settings.width = windowSize->x;
    settings.height = windowSize->y;
    // The GL device is created from a window, so a capture opens one too but keeps it hidden. With
    // nobody watching, it doesn't wait for vsync either.
    settings.visible = !capture;
    settings.vsync = !capture;
    std::string error;
    auto window = Window::Open(settings, error);
    if (window == nullptr) {
        std::fprintf(stderr, "render-demo: %s\n", error.c_str());
        return 1;
    }
    auto device = GlRenderDevice::Create(*window, error);
    if (device == nullptr) {
        std::fprintf(stderr, "render-demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("render-demo: %s\n", device->Description().c_str());
    // The renderer takes over the device. Locals are destroyed in reverse order, so the renderer
    // goes before the window its device was made from.
    Renderer renderer(std::move(device));
    Assets assets;
    BuildScene(runtime.GetWorld(), renderer, assets);
    UiDrawList overlay;
    // The renderer is given the address of the list, so later frames just refill it. It must be
    // filled before RunFrame to be ready for that frame.
    renderer.SetOverlay(&overlay);

    for (int frame = 0; !window->QuitRequested(); ++frame) {
        const auto t = static_cast<float>(runtime.GetTime().UnscaledTime());
        // The sine moves the slider between 0.1 and 0.9, so the knob stays clear of both ends of
        // the track.
        BuildOverlay(overlay, *assets.icons, renderer.ScreenSize(), 0.5f + 0.4f * std::sin(t));
        runtime.RunFrame();
        // `frame` starts at 0, so frame + 1 is the number of frames already run. With 90 frames
        // the picture is saved when `frame` is 89, right after the 90th RunFrame.
        if (capture && frame + 1 >= frames) {
            if (!renderer.SavePng(screenshot, &error)) {
                std::fprintf(stderr, "render-demo: %s\n", error.c_str());
                return 1;
            }
            std::printf("render-demo: wrote %s (%d draw calls)\n", screenshot.c_str(), renderer.LastStats().drawCalls);
            return 0;
        }
    }
    return 0;
}

} // namespace Quillmont::Tools::RenderDemo

int main(int argc, char** argv)
{
    return Quillmont::Tools::RenderDemo::Run(argc, argv);
}
