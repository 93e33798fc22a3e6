#pragma once

#include "EngineFixture.h"
#include "RecordingRenderDevice.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Quillmont::Engine::Testing {

/// A headless engine with a renderer on a recording device (400 × 800 pixels).
class RenderFixture : public EngineFixture {
protected:
    RenderFixture()
    {
        auto device = std::make_unique<RecordingRenderDevice>();
        _device = device.get();
        _renderer = std::make_unique<Renderer>(std::move(device));
    }
    ~RenderFixture() override
    {
        // Scene objects outlive the renderer here, as they may in the app at shutdown.
        _renderer.reset();
    }

    Renderer& GetRenderer() { return *_renderer; }
    RecordingRenderDevice& Device() { return *_device; }

    /// A perspective camera at `position` looking along +Z.
    Camera& AddCamera(const Vec3& position = {0, 0, -10}, const char* name = "Camera")
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }

    /// Draws one frame and returns the views it drew.
    const std::vector<RecordingRenderDevice::View>& DrawFrame()
    {
        _renderer->Render();
        return _device->views;
    }

private:
    RecordingRenderDevice* _device = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace Quillmont::Engine::Testing
