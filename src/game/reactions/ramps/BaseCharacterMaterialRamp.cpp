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

void BaseCharacterMaterialRamp::DestroyDissolveMaterial()
{
    // The running ramp steps the copy: it must not outlive it.
    if (!_dissolveRoutine.IsEmpty()) {
        Engine::StopRoutine(_dissolveRoutine);
        _dissolveRoutine = {};
    }
    _createdMaterial.reset();
}

std::unique_ptr<Engine::Material> BaseCharacterMaterialRamp::CreateDissolveMaterial(const Engine::Material& baseMaterial) const
{
    return baseMaterial.Copy();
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
    if (!(_speed > std::numeric_limits<float>::denorm_min()) || material == nullptr) {
        if (startCallback) {
            startCallback();
        }
        if (finishCallback) {
            finishCallback();
        }
        return;
    }
    _createdMaterial = CreateDissolveMaterial(*material);
    SetMaterial(renderers, _createdMaterial.get());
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
    _createdMaterial = CreateDissolveMaterial(*material);
    SetMaterial(renderers, _createdMaterial.get());
    const Engine::Ref<BaseCharacterMaterialRamp> self(this);
    RampRenderers kept(renderers.begin(), renderers.end());
    StartRamp([self, kept = std::move(kept), callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        BaseCharacterMaterialRamp* ramp = self.Get();
        if (ramp == nullptr || ramp->_createdMaterial == nullptr) {
            return;
        }
        const Engine::Material* copy = ramp->_createdMaterial.get();
        const bool shown = std::any_of(kept.begin(), kept.end(), [copy](const Engine::Ref<Engine::BaseRenderer>& ref) {
            const Engine::BaseRenderer* renderer = ref.Get();
            return renderer != nullptr && renderer->SharedMaterial() == copy;
        });
        if (!shown) {
            ramp->_createdMaterial.reset();
        }
    });
}

void BaseCharacterMaterialRamp::StartRamp(std::function<void()> callback)
{
    const Engine::Ref<BaseCharacterMaterialRamp> self(this);
    _dissolveRoutine = Engine::StartRoutine(*this,
        RampRoutine(Engine::Ref<Engine::Material>(_createdMaterial.get()), _speed, [self, callback = std::move(callback)] {
            if (BaseCharacterMaterialRamp* ramp = self.Get()) {
                ramp->_dissolveRoutine = {};
            }
            if (callback) {
                callback();
            }
        }));
}

Engine::Routine BaseCharacterMaterialRamp::RampRoutine(Engine::Ref<Engine::Material> material, float duration,
    std::function<void()> callback)
{
    const Engine::PropertyId id = DissolveValueId();
    float value = 0.0f;
    while (value < 1.0f) {
        if (Engine::Material* copy = material.Get()) {
            copy->SetFloat(id, value);
        }
        co_await Engine::NextFrame();
        // A ramp of no length ends after its first frame instead of never.
        value += duration > 0.0f ? Engine::Time::Current().DeltaTime() / duration : 1.0f;
    }
    if (Engine::Material* copy = material.Get()) {
        copy->SetFloat(id, 1.0f);
    }
    if (callback) {
        callback();
    }
}

} // namespace Quillmont::PulpBlitz::Game
