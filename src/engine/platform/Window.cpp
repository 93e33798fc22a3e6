/*
 * Opens an SDL window with an OpenGL context and turns SDL events into pointer input, size updates
 * and notifications. `Open` starts SDL's video, tries a desktop context and then an ES one, and
 * joins the player loop if a runtime exists. After that `PollEvents` drains the event queue
 * through `HandleEvent`, which converts positions to drawable pixels and feeds `Input` when there
 * is one. Mouse and touch share a single pointer: `_mouseDown` and `_fingerDown` keep one from
 * pressing while the other is held.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Quillmont::Engine {

namespace {

// Starting and quitting use this same mask, which keeps SDL's per-subsystem reference counts
// paired.
constexpr Uint32 VideoSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL falls back to a virtual display when no real one answers; a game window there would
// be invisible, so it only counts when asked for by name.
bool IsVirtualDriver(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// SDL_VIDEODRIVER can hold a comma-separated list, so the name is searched for within it:
// "x11,offscreen" counts as asking for "offscreen".
bool DriverRequested(std::string_view driver)
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested != nullptr && std::string_view(requested).find(driver) != std::string_view::npos;
}

// Must run before SDL_CreateWindow, because SDL chooses the window's pixel format from these
// attributes. The reset keeps values from an earlier attempt from carrying over.
void RequestContext(bool gles)
{
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

Window::VideoLease::~VideoLease()
{
    // Only the subsystems this window started; audio keeps its own.
    if (started) {
        SDL_QuitSubSystem(VideoSystems);
    }
}

void Window::WindowDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void Window::ContextDeleter::operator()(void* context) const
{
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error)
{
    // Touches arrive as finger events; synthetic mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(VideoSystems) != 0) {
        error = std::string("no display available (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // From here on, each early return destroys `window`, and its lease quits the subsystems
    // started above.
    window->_video.started = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    window->_driver = driver != nullptr ? driver : "";
    if (IsVirtualDriver(window->_driver) && !DriverRequested(window->_driver)) {
        error = "no display available (set DISPLAY or WAYLAND_DISPLAY, or run with --headless)";
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // Desktop 3.3 core is tried first, then ES 3.0. Only a failed context leads to the second
    // attempt; a failed window ends the loop at once, with `_window` null for the check below.
    for (bool gles : {false, true}) {
        RequestContext(gles);
        window->_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            settings.width, settings.height, flags));
        if (window->_window == nullptr) {
            break;
        }
        window->_context.reset(SDL_GL_CreateContext(window->_window.get()));
        if (window->_context != nullptr) {
            window->_gles = gles;
            break;
        }
        // The next attempt needs a new window, since this one was created with the attributes of
        // the failed context.
        window->_window.reset();
    }
    if (window->_window == nullptr || window->_context == nullptr) {
        error = std::string("cannot open an OpenGL 3.3 or OpenGL ES 3.0 window on display driver \"") + window->_driver
            + "\" (" + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window.get(), window->_context.get());
    window->SetVsync(settings.vsync);
    window->_focused = settings.visible && (SDL_GetWindowFlags(window->_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
    // The size before this first call is (0, 0), so `Input` learns the screen size but `onResized`
    // stays quiet.
    window->RefreshSize();
    // Without a runtime at this point `_loop` stays null and the window is not polled by any loop.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        window->_loop = &runtime->GetLoop();
        window->_loop->AddSystem(*window);
    }
    return window;
}

Window::~Window()
{
    // The runtime may have ended or been replaced since `Open`, which would leave `_loop`
    // dangling. It is therefore only compared with the current loop's address, and used only when
    // they match.
    if (Runtime* runtime = Runtime::TryCurrent(); _loop != nullptr && runtime != nullptr && &runtime->GetLoop() == _loop) {
        _loop->RemoveSystem(*this);
    }
}

bool Window::SetVsync(bool enabled)
{
    const bool ok = SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
    // `_vsync` keeps the last setting the driver accepted, so a refusal leaves it unchanged.
    if (ok) {
        _vsync = enabled;
    }
    return ok;
}

void Window::SetSize(glm::ivec2 size)
{
    SDL_SetWindowSize(_window.get(), size.x, size.y);
    RefreshSize();
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::RefreshSize()
{
    const glm::ivec2 before = _drawableSize;
    SDL_GetWindowSize(_window.get(), &_size.x, &_size.y);
    SDL_GL_GetDrawableSize(_window.get(), &_drawableSize.x, &_drawableSize.y);
    if (Input* input = Input::TryCurrent()) {
        input->SetScreenSize(_drawableSize.x, _drawableSize.y);
    }
    // SDL can report one resize as both SIZE_CHANGED and RESIZED; the second finds the size
    // unchanged and raises nothing. `Input` is updated first, so listeners already see the new
    // screen size there.
    if (before != _drawableSize && before != glm::ivec2(0, 0)) {
        onResized.Invoke(_drawableSize.x, _drawableSize.y);
    }
}

Vec2 Window::MouseToPixels(int x, int y) const
{
    // Window points from the top-left to drawable pixels from the bottom-left, at the centre
    // of the point under the cursor.
    const float sx = _size.x > 0 ? static_cast<float>(_drawableSize.x) / static_cast<float>(_size.x) : 1.0f;
    const float sy = _size.y > 0 ? static_cast<float>(_drawableSize.y) / static_cast<float>(_size.y) : 1.0f;
    // With a 450x975 window and a 900x1950 drawable both scales are 2: point (0, 0) gives (1,
    // 1949), and the bottom row, y = 974, gives y = 1.
    return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(_size.y - y) - 0.5f) * sy};
}

// SDL gives finger positions as fractions of the window from the top-left, so only y is flipped:
// 0.25 on a drawable 1950 high becomes 1462.5.
Vec2 Window::FingerToPixels(float x, float y) const
{
    return {x * static_cast<float>(_drawableSize.x), (1.0f - y) * static_cast<float>(_drawableSize.y)};
}

void Window::PollEvents()
{
    // The input may have been made after the window opened; keep it told the screen size.
    if (Input* input = Input::TryCurrent();
        input != nullptr && (input->ScreenWidth() != _drawableSize.x || input->ScreenHeight() != _drawableSize.y)) {
        input->SetScreenSize(_drawableSize.x, _drawableSize.y);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

void Window::HandleEvent(const SDL_Event& event)
{
    Input* input = Input::TryCurrent();
    switch (event.type) {
    case SDL_QUIT:
        _quitRequested = true;
        onQuitRequested.Invoke();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            RefreshSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Raises the event only on a real change; a gain reported after `Open` already
            // recorded focus is dropped.
            if (focused != _focused) {
                _focused = focused;
                onFocusChanged.Invoke(focused);
            }
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            _quitRequested = true;
            onQuitRequested.Invoke();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !_fingerDown) {
            // Recorded even without an `Input`, so that the matching release still ends the
            // capture.
            _mouseDown = true;
            // Keep getting the release when the drag leaves the window.
            SDL_CaptureMouse(SDL_TRUE);
            if (input) {
                input->FeedPointerDown(MouseToPixels(event.button.x, event.button.y));
            }
        }
        break;
    case SDL_MOUSEMOTION:
        // Moves are fed whether or not a button is held, so `Input` also follows a hovering mouse.
        // They pause while a finger is down.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !_fingerDown && input) {
            input->FeedPointerMove(MouseToPixels(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // Testing `_mouseDown` drops the release of a press that was ignored during a touch, so
        // `Input` gets no up without a down.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && _mouseDown) {
            _mouseDown = false;
            SDL_CaptureMouse(SDL_FALSE);
            if (input) {
                input->FeedPointerUp(MouseToPixels(event.button.x, event.button.y));
            }
        }
        break;
    // Multi-touch is off: only the first finger down exists until it lifts.
    case SDL_FINGERDOWN:
        // A finger that lands while the pointer is taken is not adopted later: when the first one
        // lifts, the other still has to touch down again.
        if (!_fingerDown && !_mouseDown) {
            _fingerDown = true;
            _finger = event.tfinger.fingerId;
            if (input) {
                input->FeedPointerDown(FingerToPixels(event.tfinger.x, event.tfinger.y));
            }
        }
        break;
    case SDL_FINGERMOTION:
        if (_fingerDown && event.tfinger.fingerId == _finger && input) {
            input->FeedPointerMove(FingerToPixels(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (_fingerDown && event.tfinger.fingerId == _finger) {
            _fingerDown = false;
            if (input) {
                input->FeedPointerUp(FingerToPixels(event.tfinger.x, event.tfinger.y));
            }
        }
        break;
    default:
        break;
    }
}

} // namespace Quillmont::Engine
