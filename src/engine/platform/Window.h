#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/platform/WindowSettings.h"
#include "engine/render/IRenderSurface.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Quillmont::Engine {

class PlayerLoop;

/// The game window (SDL2) with its OpenGL 3.3 core context (OpenGL ES 3.0 where core is not
/// offered), current on the thread that opened it. Each frame `PollEvents` turns platform
/// events into pointer input for `Input` (the mouse, or the first finger; positions in
/// drawable pixels from the bottom-left), screen-size updates, focus changes and quit
/// requests. Joins the current runtime's player loop when opened. One window per run; main
/// thread only.
class Window final : public IPlayerLoopSystem, public IRenderSurface {
public:
    /// Opens the window, or returns nullptr with one clear sentence in `error` (no display,
    /// no usable OpenGL). A fallback virtual display is used only when SDL_VIDEODRIVER asks
    /// for it by name ("offscreen" in tests), so that a machine without a screen does not
    /// silently run an invisible game.
    [[nodiscard]] static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PollEvents() override;

    /// Framebuffer size in pixels.
    [[nodiscard]] glm::ivec2 DrawableSize() const override { return _drawableSize; }
    /// Swaps buffers.
    void Present() override;
    /// Window size in points (equals the drawable size except on high-density screens).
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    /// Resizes the window (points).
    void SetSize(glm::ivec2 size);

    [[nodiscard]] bool IsFocused() const { return _focused; }
    /// True once the user asked to close the window (stays true).
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    [[nodiscard]] bool Vsync() const { return _vsync; }
    /// Turns waiting for the display refresh on or off; false when the driver refuses.
    bool SetVsync(bool enabled);
    /// The SDL video driver in use ("x11", "wayland", "offscreen").
    [[nodiscard]] const std::string& VideoDriver() const { return _driver; }
    /// True when the context is OpenGL ES rather than desktop OpenGL.
    [[nodiscard]] bool IsGles() const { return _gles; }

    /// The close button or the system asked the game to quit.
    Event<> onQuitRequested;
    /// The window gained (true) or lost (false) input focus.
    Event<bool> onFocusChanged;
    /// The drawable size changed (pixels).
    Event<int, int> onResized;

private:
    // Owners of the SDL resources, released in reverse order of declaration below: the GL
    // context, then the window, then SDL's video subsystem.
    struct VideoLease {
        bool started = false;
        VideoLease() = default;
        VideoLease(const VideoLease&) = delete;
        VideoLease& operator=(const VideoLease&) = delete;
        ~VideoLease();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };

    Window() = default;
    void HandleEvent(const SDL_Event& event);
    void RefreshSize();
    [[nodiscard]] Vec2 MouseToPixels(int x, int y) const;
    [[nodiscard]] Vec2 FingerToPixels(float x, float y) const;

    VideoLease _video;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
    PlayerLoop* _loop = nullptr;
    std::string _driver;
    glm::ivec2 _size{0, 0};
    glm::ivec2 _drawableSize{0, 0};
    bool _focused = true;
    bool _quitRequested = false;
    bool _vsync = false;
    bool _gles = false;
    bool _mouseDown = false;
    bool _fingerDown = false;
    std::int64_t _finger = 0;
};

} // namespace Quillmont::Engine
