/*
 * Puts material copies on renderers and drives them with a per-frame routine. RampWithStart and
 * RampAndRelease both clear the previous run, fill `_createdMaterials` through CopyFor, put the
 * copies on and hand over to StartRamp. The component owns the copies while the routine only holds
 * Refs to them, so clearing the list is what frees them. `_dissolveRoutine` is non-empty just
 * while a ramp runs, and it is emptied before the finish callback.
 */
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

void BaseCharacterMaterialRamp::Visit(Engine::Archive& archive)
{
    archive.Field("transform", _transform);
    archive.Field("speed", _speed);
}

void BaseCharacterMaterialRamp::Validate(Engine::ComponentValidation& validation) const
{
    // Written as a negated comparison so that NaN is reported as well as zero and negative values.
    if (!(_speed > 0.0f)) {
        validation.Error("/speed", "the ramp must last more than 0 seconds");
    }
}

void BaseCharacterMaterialRamp::OnDestroy()
{
    DestroyDissolveMaterial();
}

Engine::PropertyId BaseCharacterMaterialRamp::DissolveValueId()
{
    static const Engine::PropertyId id("_DissolveValue");
    return id;
}

void BaseCharacterMaterialRamp::ShowValue(std::span<const Engine::Ref<Engine::Material>> materials, float value)
{
    const Engine::PropertyId id = DissolveValueId();
    for (const Engine::Ref<Engine::Material>& ref : materials) {
        if (Engine::Material* copy = ref.Get()) {
            copy->SetFloat(id, value);
        }
    }
}

Engine::Material* BaseCharacterMaterialRamp::GetCreatedMaterial() const
{
    // RampAndRelease makes a single copy, so for it the first entry is the whole list.
    return _createdMaterials.empty() ? nullptr : _createdMaterials.front().copy.get();
}

std::vector<Engine::Material*> BaseCharacterMaterialRamp::GetCreatedMaterials() const
{
    std::vector<Engine::Material*> copies;
    copies.reserve(_createdMaterials.size());
    for (const CreatedMaterial& created : _createdMaterials) {
        copies.push_back(created.copy.get());
    }
    return copies;
}

void BaseCharacterMaterialRamp::DestroyDissolveMaterial()
{
    // The running ramp steps the copies: it must not outlive them.
    if (!_dissolveRoutine.IsEmpty()) {
        Engine::StopRoutine(_dissolveRoutine);
        _dissolveRoutine = {};
    }
    _createdMaterials.clear();
}

std::unique_ptr<Engine::Material> BaseCharacterMaterialRamp::CreateDissolveMaterial(const Engine::Material& baseMaterial,
    const Engine::Material* surface) const
{
    return surface != nullptr ? baseMaterial.RampOver(*surface) : baseMaterial.Copy();
}

Engine::Material& BaseCharacterMaterialRamp::CopyFor(const Engine::Material& material, const Engine::Material* surface)
{
    // Surfaces are compared by address: three renderers showing materials A, A and B end up with
    // two copies, the first two sharing one.
    for (CreatedMaterial& created : _createdMaterials) {
        if (created.surface == surface) {
            return *created.copy;
        }
    }
    // Growing the vector moves the unique_ptrs but not the materials they own, so pointers already
    // given to renderers stay valid.
    _createdMaterials.push_back({surface, CreateDissolveMaterial(material, surface)});
    return *_createdMaterials.back().copy;
}

void BaseCharacterMaterialRamp::SetMaterial(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
    Engine::Material* material)
{
    for (const Engine::Ref<Engine::BaseRenderer>& ref : renderers) {
        if (Engine::BaseRenderer* renderer = ref.Get()) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void BaseCharacterMaterialRamp::RampWithStart(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
    Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback)
{
    DestroyDissolveMaterial();
    // Zero, negative and NaN speeds all take this exit, and so does the smallest denormal. Both
    // callbacks still run, start before finish, so callers waiting on them are not left hanging.
    if (!(_speed > std::numeric_limits<float>::denorm_min()) || material == nullptr) {
        if (startCallback) {
            startCallback();
        }
        if (finishCallback) {
            finishCallback();
        }
        return;
    }
    for (const Engine::Ref<Engine::BaseRenderer>& ref : renderers) {
        if (Engine::BaseRenderer* renderer = ref.Get()) {
            // Without a look of its own the renderer shows the bullet's material as it is.
            renderer->SetSharedMaterial(&CopyFor(*material, renderer->SharedMaterial()));
        }
    }
    // Called after the copies are on, so a callback that hides the live character does so once the
    // body has its look.
    if (startCallback) {
        startCallback();
    }
    StartRamp(std::move(finishCallback));
}

void BaseCharacterMaterialRamp::RampAndRelease(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
    Engine::Material* material, std::function<void()> callback)
{
    DestroyDissolveMaterial();
    if (material == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // The null surface gives all the renderers one plain copy, which is the one looked for at the
    // end.
    SetMaterial(renderers, &CopyFor(*material, nullptr));
    const Engine::Ref<BaseCharacterMaterialRamp> self(this);
    RampRenderers kept(renderers.begin(), renderers.end());
    StartRamp([self, kept = std::move(kept), callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        // Looked up only after the callback, which may have destroyed this component or emptied
        // the list.
        BaseCharacterMaterialRamp* ramp = self.Get();
        if (ramp == nullptr || ramp->_createdMaterials.empty()) {
            return;
        }
        const Engine::Material* copy = ramp->GetCreatedMaterial();
        const bool shown = std::any_of(kept.begin(), kept.end(), [copy](const Engine::Ref<Engine::BaseRenderer>& ref) {
            const Engine::BaseRenderer* renderer = ref.Get();
            return renderer != nullptr && renderer->SharedMaterial() == copy;
        });
        // The copy is freed only once no listed renderer points at it; otherwise that renderer
        // would be left with a freed material.
        if (!shown) {
            ramp->_createdMaterials.clear();
        }
    });
}

void BaseCharacterMaterialRamp::StartRamp(std::function<void()> callback)
{
    const Engine::Ref<BaseCharacterMaterialRamp> self(this);
    std::vector<Engine::Ref<Engine::Material>> copies;
    copies.reserve(_createdMaterials.size());
    for (const CreatedMaterial& created : _createdMaterials) {
        copies.emplace_back(created.copy.get());
    }
    _dissolveRoutine = Engine::StartRoutine(*this,
        RampRoutine(std::move(copies), _speed, [self, callback = std::move(callback)] {
            // The handle is emptied before the callback. A callback that starts another ramp then
            // finds no routine to stop, and the new ramp's handle is not wiped afterwards.
            if (BaseCharacterMaterialRamp* ramp = self.Get()) {
                ramp->_dissolveRoutine = {};
            }
            if (callback) {
                callback();
            }
        }));
}

// The parameters are taken by value because the coroutine keeps them across its waits; a span or
// reference could dangle after the first one.
Engine::Routine BaseCharacterMaterialRamp::RampRoutine(std::vector<Engine::Ref<Engine::Material>> materials, float duration,
    std::function<void()> callback)
{
    // With a duration of 2 seconds and frames of 0.5 seconds, each frame adds 0.25: the loop shows
    // 0, 0.25, 0.5 and 0.75, then leaves at 1. The line after it sets exactly 1, so an overshoot
    // from a long frame is never shown.
    float value = 0.0f;
    while (value < 1.0f) {
        ShowValue(materials, value);
        co_await Engine::NextFrame();
        // A ramp of no length ends after its first frame instead of never.
        value += duration > 0.0f ? Engine::Time::Current().DeltaTime() / duration : 1.0f;
    }
    ShowValue(materials, 1.0f);
    if (callback) {
        callback();
    }
}

} // namespace Quillmont::PulpBlitz::Game
