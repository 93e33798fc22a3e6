// The renderer on a reference scene in a real GL context (SDL's offscreen driver): 300 mesh
// renderers over 20 meshes and 10 materials, 500 live particles and a UI of 60 elements on a
// portrait 450 x 975 target. BM_RendererSubmit times the renderer's CPU side of one frame
// (culling, sorting, particle geometry and every GL call), with the GPU work finished outside
// the timed part; its counters give the frame's draw calls (the goal is 60 or fewer), the
// instanced items and the triangles. BM_BareGlDraws issues the same number of draws from a
// plain loop of raw GL calls (one uniform colour, one matrix and one glDrawElements each), and
// once more with one draw per renderer, the cost without any merging.
//
// Without an OpenGL context (no driver, no EGL) the program says so and exits 0.
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderSurface.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Quillmont::Engine;

namespace {

constexpr int RendererCount = 300;
constexpr int MeshCount = 20;
constexpr int MaterialCount = 10;
constexpr int ParticleCount = 500;
constexpr int UiRows = 10; // six UI elements each
// Both layouts use this width: the props in BuildWorld and the cubes in BareGl::Draw, so 300 items
// make 25 rows in either.
constexpr int Columns = 12;

/// The window, except that showing a frame does nothing: the benchmark times what the renderer
/// submits, not the swap.
class UnpresentedSurface final : public IRenderSurface {
public:
    // Keeps a reference to the window, so the window has to outlive the surface; main declares the
    // window first for that order.
    explicit UnpresentedSurface(Window& window)
        : _window(window)
    {
    }
    [[nodiscard]] glm::ivec2 DrawableSize() const override { return _window.DrawableSize(); }
    void Present() override {}

private:
    Window& _window;
};

/// Everything the reference scene owns besides its scene objects.
struct ReferenceScene {
    // The mesh renderers get raw pointers to these meshes. Growing the vector moves the
    // unique_ptrs and not the meshes, so pointers handed out earlier stay good.
    std::vector<std::unique_ptr<Mesh>> meshes;
    // Holds the sky material first and then the ten prop materials, so an index here is one higher
    // than the material's number.
    std::vector<std::unique_ptr<Material>> materials;
    // Borrowed from the world's objects; main walks them after the warm-up to count the visible
    // ones.
    std::vector<MeshRenderer*> renderers;
    ParticleSystem* particles = nullptr;
};

// The remainder by 5 picks the shape and the index itself the size, so twenty meshes are four of
// each shape and no two are alike. Index 7, for example, gives remainder 2 and size 0.6 + 0.28 =
// 0.88: a cylinder built from 0.352 and 0.88.
std::unique_ptr<Mesh> MakeMesh(int index)
{
    MeshBuilder builder;
    const float size = 0.6f + 0.04f * static_cast<float>(index);
    switch (index % 5) {
    case 0: builder.AddBox(Vec3(size), {}); break;
    case 1: builder.AddSphere(size * 0.5f, 16, 8, {}); break;
    case 2: builder.AddCylinder(size * 0.4f, size, 16, true, {}); break;
    case 3: builder.AddCone(size * 0.5f, size, 16, true, {}); break;
    default: builder.AddCapsule(size * 0.25f, size, 12, 4, {}); break;
    }
    return builder.Build("Mesh" + std::to_string(index));
}

// Fills the world and leaves in `scene` the owners of what the objects point to, so `scene` must
// stay alive for as long as frames are rendered.
void BuildWorld(World& world, Renderer& renderer, ReferenceScene& scene)
{
    namespace SP = ShaderProperty;
    SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -40});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFarClipPlane(200);
    camera.SetClearFlags(ECameraClear::SKYBOX);
    scene.materials.push_back(Material::Create(EBuiltinShader::SKY, "Sky"));
    // back() is the sky only until the next material is added, so the pointer is taken here,
    // before the palette loop.
    renderer.Settings().skyMaterial = scene.materials.back().get();
    renderer.Settings().fog = {true, {0.8f, 0.85f, 0.9f, 1}, EFogMode::EXPONENTIAL, 0, 300, 0.01f};
    world.CreateObject("Sun").AddComponent<Light>();

    for (int i = 0; i < MeshCount; ++i) {
        scene.meshes.push_back(MakeMesh(i));
    }
    // A separate list of the ten prop materials lets a random pick from 0 to 9 index it directly,
    // without stepping over the sky in scene.materials.
    std::vector<Material*> palette;
    for (int i = 0; i < MaterialCount; ++i) {
        // Eight lit colours (some shiny, one glowing) and two unlit ones, as a level's props use.
        const EBuiltinShader shader = i < 8 ? EBuiltinShader::LIT : EBuiltinShader::UNLIT;
        auto material = Material::Create(shader, "Material" + std::to_string(i));
        // Runs from 0 to 0.9 and shifts red up and green down, while blue cycles in threes.
        // Material 5 has k = 0.5 and so the colour (0.65, 0.6, 1.0).
        const auto k = static_cast<float>(i) / MaterialCount;
        material->SetMainColor({0.3f + 0.7f * k, 0.9f - 0.6f * k, 0.4f + 0.3f * (i % 3), 1});
        // Cycles through 0, 0.25, 0.5 and 0.75, so materials 0, 4 and 8 get no highlight strength.
        material->SetFloat(SP::Specular(), static_cast<float>(i % 4) * 0.25f);
        if (i == 7) {
            material->SetColor(SP::EmissionColor(), {0.3f, 0.2f, 0.0f, 1});
        }
        // The raw pointer is read before the move on the next line, which leaves `material` null;
        // the material itself stays where it is.
        palette.push_back(material.get());
        scene.materials.push_back(std::move(material));
    }
    // Each renderer picks a mesh and a material independently, so nearly every pairing occurs.
    std::mt19937 random(12345);
    // The seed is fixed, so runs of the same build draw the same scene and their times can be
    // compared. Twenty meshes and ten materials allow at most 200 pairs, so at least 100 of the
    // 300 renderers repeat a pair already in use.
    std::uniform_int_distribution<int> pickMesh(0, MeshCount - 1);
    std::uniform_int_distribution<int> pickMaterial(0, MaterialCount - 1);
    // Rounds up so that a part-filled last row still counts: (300 + 11) / 12 is 25.
    const int rows = (RendererCount + Columns - 1) / Columns;
    for (int i = 0; i < RendererCount; ++i) {
        SceneObject& object = world.CreateObject("Prop");
        const auto column = static_cast<float>(i % Columns);
        const auto row = static_cast<float>(i / Columns);
        // Centres the grid on the origin, 1.5 units apart. Columns 0 and 11 land at x = -8.25 and
        // 8.25, rows 0 and 24 at y = -18 and 18.
        object.GetTransform().SetPosition({(column - (Columns - 1) * 0.5f) * 1.5f, (row - (rows - 1) * 0.5f) * 1.5f, 0});
        object.GetTransform().SetEulerAngles({15.0f * column, 20.0f * row, 0});
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.SetSharedMesh(scene.meshes[static_cast<std::size_t>(pickMesh(random))].get());
        mesh.SetSharedMaterial(palette[static_cast<std::size_t>(pickMaterial(random))]);
        scene.renderers.push_back(&mesh);
    }

    SceneObject& emitter = world.CreateObject("Sparks");
    // Stays inactive until its settings are filled in, so the emitter does not become active with
    // default values.
    emitter.SetActive(false);
    emitter.GetTransform().SetPosition({0, -8, -5});
    emitter.GetTransform().SetEulerAngles({-90, 0, 0});
    scene.particles = &emitter.AddComponent<ParticleSystem>();
    ParticleSettings& p = scene.particles->Settings();
    p.maxParticles = ParticleCount;
    // At 400 a second the cap of 500 is reached after 1.25 seconds of emission. The lifetime of
    // 1000 seconds keeps particles from expiring during the warm-up, so the number alive holds
    // still while it is measured.
    p.rateOverTime = 400;
    p.startLifetime = {1000.0f, 1000.0f};
    p.startSpeed = {1.0f, 3.0f};
    p.startSize = {0.2f, 0.4f};
    p.shapeAngle = 40;
    p.drag = 0.5f;
    p.space = EParticleSpace::WORLD;
    emitter.SetActive(true);
}

// Returns the rect instead of the object. Callers go on through Owner(), either to add the
// component that draws or to hang further elements below it, as the caption under its button.
RectTransform& AddRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size)
{
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

/// Ten rows of a panel, an icon, a label, a value and a button with its caption.
void BuildUi(World& world)
{
    SceneObject& root = world.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // Has the same shape as the 450 x 975 target: both sides are 2.4 times as large, so width and
    // height ask for the same scale.
    root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 2340});
    const auto& sheet = DefaultSpriteSheet::Get();
    for (int i = 0; i < UiRows; ++i) {
        const std::string n = std::to_string(i);
        // Rows are 170 high and 200 apart, which leaves gaps of 30. The last one sits 1920 below
        // the top edge, still within the reference height of 2340.
        RectTransform& row = AddRect(root, "Row" + n, {0.5f, 1.0f}, {0, -120.0f - 200.0f * static_cast<float>(i)}, {1000, 170});
        row.Owner().AddComponent<Image>().SetSprite(sheet->Get("rounded_rect"));
        AddRect(row.Owner(), "Icon", {0, 0.5f}, {90, 0}, {120, 120}).Owner().AddComponent<Image>().SetSprite(sheet->Get("star"));
        Text& label = AddRect(row.Owner(), "Label", {0, 0.5f}, {360, 0}, {360, 100}).Owner().AddComponent<Text>();
        label.SetText("Level " + n);
        Text& value = AddRect(row.Owner(), "Value", {0.5f, 0.5f}, {120, 0}, {200, 100}).Owner().AddComponent<Text>();
        // Gives the rows different numbers, from 100 to 1000, so their texts are not copies of one
        // another.
        value.SetText(std::to_string(100 * (i + 1)));
        RectTransform& button = AddRect(row.Owner(), "Button", {1, 0.5f}, {-150, 0}, {240, 120});
        button.Owner().AddComponent<Image>().SetSprite(sheet->Get("rounded_rect"));
        AddRect(button.Owner(), "Caption", {0.5f, 0.5f}, {0, 0}, {220, 100}).Owner().AddComponent<Text>().SetText("Play");
    }
}

/// A minimal program and a cube: what a hand-written renderer would draw with.
class BareGl {
public:
    // Needs a current GL context, so main builds it after the window and the device.
    BareGl()
    {
        // The version directive has to come first in a shader, so the header is put in front of
        // both sources. GLSL ES has no default float precision in fragment shaders, hence the
        // extra line there.
        const std::string header = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
        const std::string vertex = header + "layout(location = 0) in vec3 a_Position;\nuniform mat4 u_Mvp;\n"
                                            "void main() { gl_Position = u_Mvp * vec4(a_Position, 1.0); }\n";
        const std::string fragment = header + "uniform vec4 u_Color;\nout vec4 o_Color;\nvoid main() { o_Color = u_Color; }\n";
        _program = glCreateProgram();
        for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(stage);
            const char* text = source.c_str();
            glShaderSource(shader, 1, &text, nullptr);
            glCompileShader(shader);
            glAttachShader(_program, shader);
            // An attached shader is only marked for deletion here; GL frees it once the program
            // that holds it is deleted.
            glDeleteShader(shader);
        }
        glLinkProgram(_program);
        // Uniform locations exist only after linking, so they are looked up here once and reused
        // by each draw.
        _mvp = glGetUniformLocation(_program, "u_Mvp");
        _color = glGetUniformLocation(_program, "u_Color");

        MeshBuilder builder;
        builder.AddBox(Vec3(1.0f), {});
        const auto cube = builder.Build("BareCube");
        const auto& indices = cube->Triangles();
        _indexCount = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &_vao);
        // The vertex array must be bound before the steps below, because it records the attribute
        // layout and the index buffer that Draw later relies on.
        glBindVertexArray(_vao);
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube->Vertices().size() * sizeof(Vec3)), cube->Vertices().data(),
            GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment, so that buffer
        // has to be bound first. Positions are packed tightly, one Vec3 after another, and go to
        // location 0 of the vertex shader.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        // The 32-bit indices must match the GL_UNSIGNED_INT passed to glDrawElements.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
            GL_STATIC_DRAW);
        // Unbinds the vertex array so that a later index buffer binding elsewhere cannot change
        // the one recorded in it.
        glBindVertexArray(0);
    }
    ~BareGl()
    {
        glDeleteBuffers(2, _buffers);
        glDeleteVertexArrays(1, &_vao);
        glDeleteProgram(_program);
    }
    // A copy would hold the same GL names and delete them a second time.
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;

    [[nodiscard]] int TrianglesPerDraw() const { return _indexCount / 3; }

    /// `count` draws of the cube at different places and colours.
    void Draw(int count) const
    {
        // The renderer shares this context and may leave other state behind, so Draw sets what it
        // depends on itself.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 450, 975);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        // glClear obeys both the scissor test and the depth mask. With the mask off the old depth
        // values would survive the clear and hide the new cubes.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(_program);
        glBindVertexArray(_vao);
        // At a distance of 40 this view reaches about 23.1 units up and down and 10.7 to either
        // side. The grid for 300 cubes has its centres from -9 to 7.5 across and -18 to 18
        // upwards, so it fits.
        const Mat4 projection = glm::perspective(glm::radians(60.0f), 450.0f / 975.0f, 0.3f, 200.0f);
        for (int i = 0; i < count; ++i) {
            const auto x = static_cast<float>(i % Columns) - Columns * 0.5f;
            const auto y = static_cast<float>(i / Columns) - 12.0f;
            const Mat4 mvp = projection * glm::translate(Mat4(1.0f), {x * 1.5f, y * 1.5f, -40.0f});
            // glm stores matrices by column, as GL expects, so no transpose is asked for.
            glUniformMatrix4fv(_mvp, 1, GL_FALSE, &mvp[0][0]);
            glUniform4f(_color, 0.5f, static_cast<float>(i % 7) / 7.0f, 0.3f, 1.0f);
            // With an index buffer recorded in the vertex array, the null pointer means an offset
            // of zero into that buffer.
            glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
    }

private:
    GLuint _program = 0;
    GLint _mvp = -1;
    GLint _color = -1;
    GLuint _vao = 0;
    GLuint _buffers[2] = {};
    GLsizei _indexCount = 0;
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so whatever is left for the next check is a
    // mistyped or unknown argument.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Must be set before SDL starts its video subsystem.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    WindowSettings settings;
    settings.title = "bench_render";
    settings.visible = false;
    settings.vsync = false;
    std::string error;
    auto window = Window::Open(settings, error);
    if (window == nullptr) {
        std::fprintf(stderr, "bench_render: skipped, no OpenGL context: %s\n", error.c_str());
        return 0;
    }
    UnpresentedSurface surface(*window);
    auto device = GlRenderDevice::Create(surface, error);
    if (device == nullptr) {
        std::fprintf(stderr, "bench_render: skipped: %s\n", error.c_str());
        return 0;
    }
    // Read now because the device is moved into the renderer below and the local pointer is null
    // from then on.
    const std::string description = device->Description();
    Input input;
    input.SetScreenSize(window->DrawableSize().x, window->DrawableSize().y);
    UiSystem ui;
    Renderer renderer(std::move(device));
    // The renderer is given the address of the list inside `ui`. `ui` is declared first and so is
    // destroyed after the renderer.
    renderer.SetOverlay(&ui.DrawList());
    ReferenceScene scene;
    BuildWorld(runtime.GetWorld(), renderer, scene);
    BuildUi(runtime.GetWorld());
    // Long enough for the emitter to reach its cap, and for every upload to be done.
    for (int frame = 0; frame < 180; ++frame) {
        runtime.RunFrame();
    }
    // Waits for the GPU work of the warm-up, which would otherwise run on into the first timed
    // iteration.
    glFinish();
    int visible = 0;
    // Counted once, since the timed loop renders without stepping the runtime and the scene
    // therefore stands still.
    for (const MeshRenderer* mesh : scene.renderers) {
        visible += mesh->IsVisible() ? 1 : 0;
    }
    // A copy, taken before any benchmark runs, because the bare benchmark needs the draw count as
    // its argument when it is registered below.
    const RenderStats warm = renderer.LastStats();
    benchmark::AddCustomContext("gl", description);

    // Captures main's locals by reference; that holds because the body runs inside
    // RunSpecifiedBenchmarks, before main returns.
    benchmark::RegisterBenchmark("BM_RendererSubmit", [&](benchmark::State& state) {
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            renderer.Render();
            const auto end = std::chrono::steady_clock::now();
            // Empties the queue between iterations, so that a full driver queue does not make the
            // next Render wait and count GPU time as submission time.
            glFinish();
            state.SetIterationTime(Seconds(end - start));
        }
        // These are the numbers of the last iteration, not a sum, and they stand for one frame.
        const RenderStats& stats = renderer.LastStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["instanced_items"] = stats.instancedItems;
        state.counters["triangles"] = stats.triangles;
        state.counters["visible_renderers"] = visible;
        state.counters["live_particles"] = static_cast<double>(scene.particles->ParticleCount());
        state.counters["ui_quads"] = static_cast<double>(ui.DrawList().quads.size());
    })->UseManualTime()->Unit(benchmark::kMicrosecond);

    auto bare = std::make_shared<BareGl>();
    auto bareDraws = [bare](benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            bare->Draw(count);
            const auto end = std::chrono::steady_clock::now();
            glFinish();
            state.SetIterationTime(Seconds(end - start));
        }
        state.counters["draw_calls"] = count;
        state.counters["triangles"] = count * bare->TrianglesPerDraw();
    };
    // The first argument matches the renderer's merged draw count and the second is one draw for
    // each prop, so the two rows frame what merging saves.
    benchmark::RegisterBenchmark("BM_BareGlDraws", bareDraws)
        ->Arg(warm.drawCalls)
        ->Arg(RendererCount)
        ->ArgName("draws")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bare.reset();
    return 0;
}
