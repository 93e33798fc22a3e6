#pragma once

#include "engine/time/IPlayerLoopSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTree.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {

class PlayerLoop;

/// The UI's place in the frame. After pending `Start`s it hands the frame's pointer changes
/// (from the current `Input`) to its event system; at render time, after `LateUpdate`, it lays
/// out the canvases and builds the draw list the renderer draws over the 3D scene. Created by
/// the app shell (or a test) after the runtime; constructing it makes it current and adds it
/// to the frame loop. Main thread only.
class UiSystem : public IPlayerLoopSystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();
    static bool HasCurrent();
    /// The current one, or nullptr when there is none.
    static UiSystem* TryCurrent();

    [[nodiscard]] EventSystem& GetEventSystem() { return _events; }
    /// The list built at this frame's render step (or by the last `BuildDrawList`). Its images
    /// stay valid until the next build.
    [[nodiscard]] const UiDrawList& DrawList() const { return _drawList; }
    /// Lays out and rebuilds the draw list now. A renderer that runs before the UI in the loop
    /// calls this at the start of its render step.
    void BuildDrawList();
    /// Headless runs may skip building the list each frame (default on).
    void SetDrawingEnabled(bool enabled) { _drawingEnabled = enabled; }
    [[nodiscard]] bool DrawingEnabled() const { return _drawingEnabled; }

    void AfterStarts() override;
    void Render() override;

private:
    void Build();

    PlayerLoop* _loop = nullptr;
    EventSystem _events;
    UiDrawList _drawList;
    std::vector<UiElement> _elements;
    std::vector<std::shared_ptr<const void>> _keepAlive;
    std::int64_t _builtFrame = -1;
    bool _drawingEnabled = true;
};

} // namespace Quillmont::Engine
