/*
 * Sets up a headless UI scene for tests, feeds it pointer input and keeps what the objects
 * received as a list of strings. A test makes a canvas, hangs rects or images under it and
 * attaches recorders to the objects it wants to follow. The recorders write to one shared list, so
 * it shows the order of events across objects as well as within one. A tap is fed to the input
 * first and one frame is run after it, before control returns to the test.
 */
#pragma once

#include "EngineFixture.h"
#include "PointerTaps.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

/// Records every pointer event it gets as "<tag>.<Event>", with the data of the last one.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Not owned. While it is null, an event still updates `last` but leaves no text.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    PointerEventData last;

    void OnPointerDown(const PointerEventData& e) override { Record("Down", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("Up", e); }
    void OnPointerClick(const PointerEventData& e) override { Record("Click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Record("BeginDrag", e); }
    void OnDrag(const PointerEventData& e) override { Record("Drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Record("EndDrag", e); }

private:
    void Record(const char* what, const PointerEventData& e)
    {
        last = e;
        if (log != nullptr) {
            log->push_back(tag + "." + what);
        }
    }
};

/// A headless engine with input and the UI, on a 400 x 800 pixel window.
class UiFixture : public EngineFixture {
protected:
    static constexpr int ScreenWidth = 400;
    static constexpr int ScreenHeight = 800;

    UiFixture()
    {
        _input = std::make_unique<Input>();
        _input->SetScreenSize(ScreenWidth, ScreenHeight);
        _ui = std::make_unique<UiSystem>();
    }

    Input& GetInput() { return *_input; }
    UiSystem& GetUi() { return *_ui; }

    /// A root canvas at one pixel per unit.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.AddComponent<RectTransform>();
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    /// A child whose rect is `pixels` relative to the parent's bottom-left corner.
    static SceneObject& MakeRect(SceneObject& parent, const std::string& name, const Rect& pixels)
    {
        SceneObject& object = parent.CreateChild(name);
        RectTransform& rect = object.AddComponent<RectTransform>();
        // With both anchors and the pivot at the bottom-left, position and size come straight from
        // the rect: a minimum of (10, 20) and a size of 100 x 50 put the far corner at (110, 70)
        // from the parent's corner.
        rect.SetAnchors(Vec2(0.0f), Vec2(0.0f));
        rect.SetPivot(Vec2(0.0f));
        rect.SetAnchoredPosition(pixels.Min());
        rect.SetSizeDelta(pixels.Size());
        return object;
    }

    static Image& MakeImage(SceneObject& parent, const std::string& name, const Rect& pixels)
    {
        return MakeRect(parent, name, pixels).AddComponent<Image>();
    }

    // Recorders differ only by tag in the shared list, so give each object its own: tags "a" and
    // "b" give "a.Down" and "b.Down".
    PointerRecorder& Record(SceneObject& object, const std::string& tag)
    {
        PointerRecorder& recorder = object.AddComponent<PointerRecorder>();
        recorder.log = &calls;
        recorder.tag = tag;
        return recorder;
    }

    /// Press and release at `pixel` within the next frame.
    void Tap(Vec2 pixel)
    {
        FeedTap(*_input, pixel);
        RunFrames(1);
    }

    // Builds the list anew on each call, so a test can change the scene and look again without
    // running a frame.
    const UiDrawList& Draw()
    {
        _ui->BuildDrawList();
        return _ui->DrawList();
    }

    std::vector<std::string> calls;

private:
    // Members go in reverse order of declaration, so the UiSystem is destroyed before the Input.
    std::unique_ptr<Input> _input;
    std::unique_ptr<UiSystem> _ui;
};

} // namespace Quillmont::Engine::Testing
