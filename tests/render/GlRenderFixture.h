#pragma once

#include "EngineFixture.h"

#include "engine/mesh/MeshBuilder.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

namespace Quillmont::Engine::Testing {

/// A real OpenGL context on SDL's offscreen driver (EGL; Mesa's llvmpipe in CI) of `W` × `H`
/// pixels, shared by the tests of a suite, with a fresh engine and renderer per test. Tests are
/// skipped, with the reason, where no context can be made.
template <int W, int H>
class GlRenderFixtureOf : public EngineFixture {
public:
    static constexpr int Width = W;
    static constexpr int Height = H;

    static void SetUpTestSuite()
    {
        // Must be set before SDL starts its video subsystem.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.visible = false;
        settings.vsync = false;
        std::string error;
        _window = Window::Open(settings, error);
        if (_window == nullptr) {
            _skipReason = error;
        }
    }
    static void TearDownTestSuite() { _window.reset(); }

protected:
    void SetUp() override
    {
        if (_window == nullptr) {
            GTEST_SKIP() << "no OpenGL context: " << _skipReason;
        }
        std::string error;
        auto device = GlRenderDevice::Create(*_window, error);
        if (device == nullptr) {
            GTEST_SKIP() << error;
        }
        _renderer = std::make_unique<Renderer>(std::move(device));
        _renderer->Settings().ambientColor = {1, 1, 1, 1};
    }
    void TearDown() override { _renderer.reset(); }

    static Window& GetWindow() { return *_window; }
    Renderer& GetRenderer() { return *_renderer; }

    /// A perspective camera at `position` looking along +Z, clearing to `background`.
    Camera& AddCamera(const Vec3& position = {0, 0, -5}, const Color& background = {0, 0, 0, 1})
    {
        SceneObject& object = GetWorld().CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetClearFlags(ECameraClear::SOLID_COLOR);
        camera.SetBackgroundColor(background);
        return camera;
    }

    /// A unit box (or `size`) at `position` drawn with `material` (the default when null).
    /// Boxes of one size share one mesh.
    MeshRenderer& AddBox(const Vec3& position, Material* material, const Vec3& size = Vec3(1.0f))
    {
        auto found = std::find_if(_meshes.begin(), _meshes.end(), [&](const auto& m) { return m->GetBounds().Size() == size; });
        if (found == _meshes.end()) {
            MeshBuilder builder;
            builder.AddBox(size, {});
            _meshes.push_back(builder.Build("box"));
            found = _meshes.end() - 1;
        }
        SceneObject& object = GetWorld().CreateObject("Box");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(found->get());
        if (material != nullptr) {
            renderer.SetSharedMaterial(material);
        }
        return renderer;
    }

    Material& MakeMaterial(EBuiltinShader shader, const Color& color = {1, 1, 1, 1})
    {
        _materials.push_back(Material::Create(shader));
        _materials.back()->SetMainColor(color);
        return *_materials.back();
    }

    CapturedFrame Capture() { return _renderer->CaptureFrame(); }

private:
    static inline std::unique_ptr<Window> _window;
    static inline std::string _skipReason;
    std::unique_ptr<Renderer> _renderer;
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<std::unique_ptr<Material>> _materials;
};

/// The small target most render tests draw into.
using GlRenderFixture = GlRenderFixtureOf<64, 128>;

/// Each channel of `actual` within `tolerance` (0..255 units) of `expected` (0..1 units).
inline ::testing::AssertionResult PixelNear(const CapturedFrame& frame, int x, int y, const Color& expected, int tolerance = 3)
{
    const auto b = frame.PixelBytes(x, y);
    const float want[3] = {expected.r, expected.g, expected.b};
    for (int c = 0; c < 3; ++c) {
        const int target = static_cast<int>(std::lround(std::clamp(want[c], 0.0f, 1.0f) * 255.0f));
        if (std::abs(b[static_cast<std::size_t>(c)] - target) > tolerance) {
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(b[0]) << ", " << int(b[1])
                                                 << ", " << int(b[2]) << "), expected about ("
                                                 << std::lround(want[0] * 255) << ", " << std::lround(want[1] * 255) << ", "
                                                 << std::lround(want[2] * 255) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace Quillmont::Engine::Testing
