#pragma once

#include "engine/render/BuiltinAssets.h"
#include "engine/render/CapturedFrame.h"
#include "engine/render/DrawItem.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class BaseRenderer;
class Camera;
class Light;
class PlayerLoop;
struct UiDrawList;

/// Draws the frame: every enabled camera in depth order over the renderers registered with
/// it, then the UI overlay, through an `IRenderDevice`. With the null device (headless) the
/// frame is skipped at no cost; components still register, so the same scene runs either way.
/// Create it after the `Runtime` (it joins the player loop's `Render` hook); components already
/// enabled then are picked up. One at a time; main thread only.
class Renderer : public IPlayerLoopSystem {
public:
    explicit Renderer(std::unique_ptr<IRenderDevice> device);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static Renderer* TryCurrent() { return _current; }

    [[nodiscard]] IRenderDevice& Device() { return *_device; }
    /// True with the null device.
    [[nodiscard]] bool IsHeadless() const { return _device->IsNull(); }
    /// The drawing surface in pixels.
    [[nodiscard]] glm::ivec2 ScreenSize() const { return _device->DrawableSize(); }
    /// Fog, ambient light and sky; read every frame.
    [[nodiscard]] RenderSettings& Settings() { return _settings; }
    [[nodiscard]] const BuiltinAssets& Builtins() const { return _builtins; }

    /// The UI to draw over the 3D scene each frame (not owned; null for none). The list must
    /// stay alive while set.
    void SetOverlay(const UiDrawList* overlay) { _overlay = overlay; }
    [[nodiscard]] const UiDrawList* Overlay() const { return _overlay; }

    /// The player-loop hook: draws the frame into the window and shows it.
    void Render() override;
    /// Draws the current state into an offscreen image of the screen's size and reads it back
    /// (empty when headless). Game state is not advanced; callable any time outside `Render`.
    [[nodiscard]] CapturedFrame CaptureFrame();
    /// `CaptureFrame` written as a PNG file; false with the reason in `error` on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr);

    /// What the device did in the last drawn frame.
    [[nodiscard]] const RenderStats& LastStats() const { return _device->Stats(); }
    /// Frames drawn so far (captures included).
    [[nodiscard]] std::uint64_t RenderedFrames() const { return _frame; }

    // Registration, called by the components themselves on enable and disable.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddLight(Light& light);
    void RemoveLight(Light& light);
    void AddRenderer(BaseRenderer& renderer);
    void RemoveRenderer(BaseRenderer& renderer);

    /// Enabled cameras, in the order they registered.
    [[nodiscard]] std::span<Camera* const> Cameras() const { return _cameras; }
    [[nodiscard]] std::span<BaseRenderer* const> Renderers() const { return _renderers; }
    [[nodiscard]] std::span<Light* const> Lights() const { return _lights; }

private:
    void DrawFrame(bool offscreen, CapturedFrame* capture);
    void DrawCamera(Camera& camera, const Light* sun);
    [[nodiscard]] const Light* MainLight() const;
    void SortItems();
    template <class T>
    static void Append(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);

    static Renderer* _current;

    std::unique_ptr<IRenderDevice> _device;
    PlayerLoop* _loop = nullptr;
    BuiltinAssets _builtins;
    RenderSettings _settings;
    const UiDrawList* _overlay = nullptr;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<BaseRenderer*> _renderers;
    // Reused every frame so that drawing does not allocate once warmed up.
    std::vector<Camera*> _cameraOrder;
    std::vector<DrawItem> _items;
    std::vector<DynamicVertex> _vertices;
    std::uint64_t _frame = 0;
    bool _drawing = false;
};

} // namespace Quillmont::Engine
