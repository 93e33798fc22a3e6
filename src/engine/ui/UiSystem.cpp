#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuadSink.h"

#include <cassert>

namespace Quillmont::Engine {

namespace {
UiSystem* g_current = nullptr;
}

UiSystem::UiSystem()
{
    assert(g_current == nullptr && "Only one UiSystem at a time");
    g_current = this;
    if (Runtime* runtime = Runtime::TryCurrent()) {
        _loop = &runtime->GetLoop();
        _loop->AddSystem(*this);
    }
}

UiSystem::~UiSystem()
{
    if (Runtime* runtime = Runtime::TryCurrent(); _loop != nullptr && runtime != nullptr && &runtime->GetLoop() == _loop) {
        _loop->RemoveSystem(*this);
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

UiSystem& UiSystem::Current()
{
    assert(g_current != nullptr && "No UiSystem exists");
    return *g_current;
}

bool UiSystem::HasCurrent()
{
    return g_current != nullptr;
}

UiSystem* UiSystem::TryCurrent()
{
    return g_current;
}

void UiSystem::AfterStarts()
{
    const ProfileScope profile(EProfileSection::UI);
    if (Input* input = Input::TryCurrent()) {
        _events.Process(input->FrameEvents());
    } else {
        _events.Prune();
    }
}

void UiSystem::Render()
{
    const ProfileScope profile(EProfileSection::UI);
    // A handler disabled during this frame's updates must not get the coming release.
    _events.Prune();
    const Time* time = Time::TryCurrent();
    const std::int64_t frame = time != nullptr ? time->FrameCount() : -1;
    if (_drawingEnabled && (frame < 0 || frame != _builtFrame)) {
        BuildDrawList();
        _builtFrame = frame;
    }
}

void UiSystem::BuildDrawList()
{
    if (Time* time = Time::TryCurrent()) {
        _builtFrame = time->FrameCount();
    }
    const std::uint64_t growths = Font::AtlasGrowthCount();
    Build();
    // A glyph atlas that grew while the list was built changed the texture coordinates of
    // glyphs placed before; a second pass finds every glyph cached and places them right.
    if (Font::AtlasGrowthCount() != growths) {
        Build();
    }
}

void UiSystem::Build()
{
    _drawList.Clear();
    std::vector<std::shared_ptr<const void>> keepAlive;
    UiTree::ApplyLayout();
    UiTree::Collect(_elements);
    for (const UiElement& element : _elements) {
        if (!element.drawn) {
            continue;
        }
        UiQuadSink sink(_drawList.quads, element.geometry, element.alpha, element.clip, keepAlive);
        element.graphic->Populate(sink);
    }
    // The previous list's images are released only now that the new list holds its own.
    _keepAlive = std::move(keepAlive);
    _elements.clear();
}

} // namespace Quillmont::Engine
