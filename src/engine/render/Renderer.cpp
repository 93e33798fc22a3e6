/*
 * Keeps the lists that cameras, lights and renderers register in, and draws them through the
 * device. Render and CaptureFrame both go through DrawFrame, which orders the cameras by depth and
 * runs DrawCamera for each; that culls, lets the renderers fill the shared item and vertex
 * buffers, sorts the items and hands them to the device. A component's _registryIndex is its
 * position in its list, or -1 when unregistered, and code that adds or removes must keep the two
 * in step.
 */
#include "engine/render/Renderer.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderCollector.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameProfiler.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

namespace Quillmont::Engine {

Renderer* Renderer::_current = nullptr;

template <class T>
void Renderer::Append(std::vector<T*>& list, T& item)
{
    // A non-negative index means the item is already listed, so registering twice has no effect.
    if (item._registryIndex >= 0) {
        return;
    }
    item._registryIndex = static_cast<int>(list.size());
    list.push_back(&item);
}

// Keeps the order of the rest (cameras and lights are few, and their order means something).
template <class T>
void Renderer::Erase(std::vector<T*>& list, T& item)
{
    const int index = item._registryIndex;
    if (index < 0) {
        return;
    }
    list.erase(list.begin() + index);
    // Everything behind the gap moved down one place: after erasing index 1 of three, the old
    // third sits at index 1 and its stored 2 must become 1.
    for (std::size_t i = static_cast<std::size_t>(index); i < list.size(); ++i) {
        list[i]->_registryIndex = static_cast<int>(i);
    }
    item._registryIndex = -1;
}

Renderer::Renderer(std::unique_ptr<IRenderDevice> device)
    : _device(std::move(device))
{
    assert(_device != nullptr && "a renderer needs a device (NullRenderDevice when headless)");
    assert(_current == nullptr && "only one renderer at a time");
    _current = this;
    if (Runtime* runtime = Runtime::TryCurrent()) {
        _loop = &runtime->GetLoop();
        _loop->AddSystem(*this);
    }
    // Components enabled before the renderer existed could not register; take them now.
    if (World* world = World::TryCurrent()) {
        world->VisitActiveObjects([this](SceneObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                Component& component = object.GetComponentAt(i);
                if (!component.HasAwoken() || !component.IsActiveAndEnabled()) {
                    continue;
                }
                if (auto* camera = dynamic_cast<Camera*>(&component)) {
                    AddCamera(*camera);
                } else if (auto* light = dynamic_cast<Light*>(&component)) {
                    AddLight(*light);
                } else if (auto* renderer = dynamic_cast<BaseRenderer*>(&component)) {
                    AddRenderer(*renderer);
                }
            }
            return false;
        });
    }
}

Renderer::~Renderer()
{
    // The runtime may be gone or replaced by now, so the stored loop is used only when the current
    // runtime still owns it.
    if (Runtime* runtime = Runtime::TryCurrent(); _loop != nullptr && runtime != nullptr && &runtime->GetLoop() == _loop) {
        _loop->RemoveSystem(*this);
    }
    // Components outliving the renderer must not try to unregister from it later.
    for (Camera* camera : _cameras) {
        camera->_registryIndex = -1;
    }
    for (Light* light : _lights) {
        light->_registryIndex = -1;
    }
    for (BaseRenderer* renderer : _renderers) {
        renderer->_registryIndex = -1;
    }
    _current = nullptr;
}

Renderer& Renderer::Current()
{
    assert(_current != nullptr && "No renderer exists");
    return *_current;
}

void Renderer::AddCamera(Camera& camera)
{
    Append(_cameras, camera);
}

void Renderer::RemoveCamera(Camera& camera)
{
    assert(!_drawing && "cameras change while the frame is drawn");
    Erase(_cameras, camera);
}

void Renderer::AddLight(Light& light)
{
    Append(_lights, light);
}

void Renderer::RemoveLight(Light& light)
{
    Erase(_lights, light);
}

void Renderer::AddRenderer(BaseRenderer& renderer)
{
    Append(_renderers, renderer);
}

void Renderer::RemoveRenderer(BaseRenderer& renderer)
{
    assert(!_drawing && "renderers change while the frame is drawn");
    const int index = renderer._registryIndex;
    if (index < 0) {
        return;
    }
    // Swap with the last: O(1), and the order of renderers means nothing.
    BaseRenderer* last = _renderers.back();
    // When the removed renderer is itself the last, these lines write it over itself and give it
    // its index back, so the -1 must be stored after them.
    _renderers[static_cast<std::size_t>(index)] = last;
    last->_registryIndex = index;
    _renderers.pop_back();
    renderer._registryIndex = -1;
}

void Renderer::Render()
{
    const ProfileScope profile(EProfileSection::RENDER);
    if (_device->IsNull()) {
        return;
    }
    // The UI system may come after the renderer in the loop; its hook builds the list at most
    // once a frame, so calling it here makes sure this frame's list is the one drawn.
    if (UiSystem* ui = UiSystem::TryCurrent(); _overlay != nullptr && ui != nullptr && _overlay == &ui->DrawList()) {
        ui->Render();
    }
    DrawFrame(false, nullptr);
}

// Draws the overlay list as it stands, unlike Render, which first has the UI build it.
CapturedFrame Renderer::CaptureFrame()
{
    CapturedFrame frame;
    if (!_device->IsNull()) {
        DrawFrame(true, &frame);
    }
    return frame;
}

bool Renderer::SavePng(const std::string& path, std::string* error)
{
    if (_device->IsNull()) {
        if (error) {
            *error = "no screenshot in a headless run (nothing is drawn)";
        }
        return false;
    }
    return CaptureFrame().SavePng(path, error);
}

// The first directional light in registration order wins, which is one reason Erase keeps that
// order; null when there is none.
const Light* Renderer::MainLight() const
{
    for (const Light* light : _lights) {
        if (light->Type() == ELightType::DIRECTIONAL) {
            return light;
        }
    }
    return nullptr;
}

void Renderer::DrawFrame(bool offscreen, CapturedFrame* capture)
{
    assert(!_drawing && "Renderer frames do not nest");
    _drawing = true;
    // Raised before drawing, so the number stamped into _visibleFrame equals RenderedFrames() once
    // the frame is done.
    ++_frame;
    _device->BeginFrame(offscreen);
    // Insertion sort: stable (equal depths keep registration order), and unlike
    // std::stable_sort it never allocates; there are only ever a few cameras.
    _cameraOrder.assign(_cameras.begin(), _cameras.end());
    // With depths 0, 5, 0 the third camera moves past the 5 and stops at the equal 0, giving 0, 0,
    // 5 with the two zeros in registration order.
    for (std::size_t i = 1; i < _cameraOrder.size(); ++i) {
        Camera* camera = _cameraOrder[i];
        std::size_t j = i;
        for (; j > 0 && _cameraOrder[j - 1]->Depth() > camera->Depth(); --j) {
            _cameraOrder[j] = _cameraOrder[j - 1];
        }
        _cameraOrder[j] = camera;
    }
    const Light* sun = MainLight();
    for (Camera* camera : _cameraOrder) {
        DrawCamera(*camera, sun);
    }
    if (_overlay != nullptr) {
        _device->DrawOverlay(*_overlay);
    }
    _device->EndFrame(capture);
    _drawing = false;
}

void Renderer::DrawCamera(Camera& camera, const Light* sun)
{
    const PixelRect rect = camera.GetPixelRect();
    RenderView view;
    view.viewportX = static_cast<int>(std::lround(rect.x));
    view.viewportY = static_cast<int>(std::lround(rect.y));
    // Both edges are rounded and the width is their difference, so adjoining viewports share an
    // edge: 0 to 100.5 becomes 0 to 101, and a neighbour from 100.5 to 201 starts at 101 with
    // width 100.
    view.viewportWidth = static_cast<int>(std::lround(rect.x + rect.width)) - view.viewportX;
    view.viewportHeight = static_cast<int>(std::lround(rect.y + rect.height)) - view.viewportY;
    if (view.viewportWidth <= 0 || view.viewportHeight <= 0) {
        return;
    }
    const Transform& transform = camera.GetTransform();
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.cameraPosition = transform.Position();
    view.clear = camera.ClearFlags();
    view.clearColor = camera.BackgroundColor();
    if (view.clear == ECameraClear::SKYBOX) {
        view.sky = _settings.skyMaterial.Get();
    }
    // Intensity is folded into the colour: red 0.5 at intensity 2 becomes 1.0. Without a
    // directional light the view keeps RenderView's own defaults.
    if (sun != nullptr) {
        const float k = sun->Intensity();
        const Color& c = sun->LightColor();
        view.lightDirection = sun->GetTransform().Forward();
        view.lightColor = {c.r * k, c.g * k, c.b * k, 1.0f};
    }
    view.ambientColor = _settings.ambientColor;
    view.fog = _settings.fog;

    CameraState state;
    state.position = view.cameraPosition;
    state.forward = transform.Forward();
    state.right = transform.Right();
    state.up = transform.Up();
    state.viewProjection = view.projection * view.view;
    // Built from projection times view, so the planes lie in world space and can be tested against
    // world bounds directly.
    state.frustum = Frustum(state.viewProjection);
    state.orthographic = camera.Orthographic();

    // The buffers hold one camera's draws at a time: emptied here, they go to the device before
    // the next camera starts. Clearing keeps their capacity.
    _items.clear();
    _vertices.clear();
    RenderCollector collector(state, _builtins, _items, _vertices);
    const std::uint32_t mask = camera.CullingMask();
    if (mask != 0) {
        for (BaseRenderer* renderer : _renderers) {
            const int layer = renderer->Owner().Layer();
            // The layer picks one mask bit; layer 3 tests the value 8. Masking with 31 keeps the
            // shift within 32 bits, so layer 33 tests the same bit as layer 1.
            if ((mask & (1u << static_cast<unsigned>(layer & 31))) == 0) {
                continue;
            }
            if (renderer->UsesBoundsCulling() && !collector.IsVisible(renderer->WorldBounds())) {
                continue;
            }
            const std::size_t before = _items.size();
            renderer->Collect(collector);
            // Passing the culling tests is not enough; a renderer counts as visible once it has
            // added an item for at least one camera in this frame.
            if (_items.size() > before) {
                renderer->_visibleFrame = _frame;
            }
        }
    }
    SortItems();
    _device->DrawView(view, _items, _vertices);
}

void Renderer::SortItems()
{
    // std::sort is not stable, so both branches end on the sequence, which differs for each item
    // and makes the order repeatable.
    std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        // Queues past LastSortedByState are drawn far to near, so that blending covers what lies
        // behind: depth 10 goes before depth 3.
        if (a.queue > RenderQueue::LastSortedByState) {
            if (a.depth != b.depth) {
                return a.depth > b.depth;
            }
            return a.sequence < b.sequence;
        }
        // In the other queues depth is ignored and items are grouped by state, shader first.
        const auto shaderA = static_cast<int>(a.material->GetShader().Id());
        const auto shaderB = static_cast<int>(b.material->GetShader().Id());
        if (shaderA != shaderB) {
            return shaderA < shaderB;
        }
        const bool skinnedA = a.bones != nullptr;
        const bool skinnedB = b.bones != nullptr;
        if (skinnedA != skinnedB) {
            // True only when b alone is skinned, which puts static items first.
            return skinnedB;
        }
        auto meshId = [](const DrawItem& item) { return item.mesh ? item.mesh->InstanceId() : 0; };
        if (skinnedA) {
            // Each skinned item is a draw of its own: group by material to save uniform changes.
            if (a.material != b.material) {
                return a.material->InstanceId() < b.material->InstanceId();
            }
        } else {
            // Static items of one shader, mesh and picture become one instanced draw whatever
            // their materials' colours, so they go next to each other.
            if (a.mesh != b.mesh) {
                return meshId(a) < meshId(b);
            }
            if (a.subMesh != b.subMesh) {
                return a.subMesh < b.subMesh;
            }
            if (a.picture != b.picture) {
                // std::less gives a total order for pointers to unrelated objects, which the plain
                // operator does not promise.
                return std::less<const UiImage*>()(a.picture, b.picture);
            }
            if (a.material != b.material) {
                return a.material->InstanceId() < b.material->InstanceId();
            }
        }
        // Only skinned items can still differ here; the static branch has already compared both.
        if (a.mesh != b.mesh) {
            return meshId(a) < meshId(b);
        }
        if (a.subMesh != b.subMesh) {
            return a.subMesh < b.subMesh;
        }
        return a.sequence < b.sequence;
    });
}

} // namespace Quillmont::Engine
