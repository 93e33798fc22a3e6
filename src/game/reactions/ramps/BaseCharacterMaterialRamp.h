#pragma once

#include "engine/object/Ref.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyId.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// Renderers a ramp puts its material on.
using RampRenderers = std::vector<Engine::Ref<Engine::BaseRenderer>>;

/// What the freezer, the burner and the dissolver share: they put a copy of a material on a
/// set of renderers and run its "_DissolveValue" from 0 to 1 over `speed` seconds of game
/// time, one step a frame (the first frame shows 0, the ramp ends on the first frame whose sum
/// reaches 1, which is then set exactly). The copy is this component's: a new ramp stops the
/// running one and frees its copy first, and destroying the component frees it too.
///
/// Content: `transform` (unused by the ramp itself), `speed` [1] (the ramp's length in
/// seconds; 0 or less is reported by the content check, and a freeze or burn then ends at
/// once). Main thread only.
class BaseCharacterMaterialRamp : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;
    /// A ramp of no length or less is a content mistake: the body would skip its look.
    void Validate(Engine::ComponentValidation& validation) const override;
    void OnDestroy() override;

    [[nodiscard]] float GetSpeed() const { return _speed; }
    void SetSpeed(float seconds) { _speed = seconds; }
    /// The copy on the renderers, or nullptr.
    [[nodiscard]] Engine::Material* GetCreatedMaterial() const { return _createdMaterial.get(); }
    [[nodiscard]] bool IsRamping() const { return !_dissolveRoutine.IsEmpty(); }

    /// The property every ramp runs.
    [[nodiscard]] static Engine::PropertyId DissolveValueId();
    /// `material` on every renderer still there.
    static void SetMaterial(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material);

protected:
    /// Stops a running ramp and frees the copy, if any.
    virtual void DestroyDissolveMaterial();
    /// A new copy of `baseMaterial`, owned by the caller.
    [[nodiscard]] virtual std::unique_ptr<Engine::Material> CreateDissolveMaterial(const Engine::Material& baseMaterial) const;

    /// Freezer and burner: the previous copy freed; then, with no length (or no material), the
    /// start and finish callbacks at once and the renderers untouched; otherwise the copy on
    /// the renderers, the start callback, the ramp, and the finish callback at its end.
    void RampWithStart(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> startCallback, std::function<void()> finishCallback);
    /// Dissolver: the previous copy freed, the copy on the renderers at once, the ramp; at the
    /// end `callback`, then the copy is freed unless a renderer still shows it (a bullet
    /// without a final material leaves the dissolved look on, rather than no material).
    void RampAndRelease(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> callback);

private:
    Engine::Routine RampRoutine(Engine::Ref<Engine::Material> material, float duration, std::function<void()> callback);
    void StartRamp(std::function<void()> callback);

    Engine::Ref<Engine::SceneObject> _transform;
    float _speed = 1.0f;
    std::unique_ptr<Engine::Material> _createdMaterial;
    Engine::RoutineHandle _dissolveRoutine;
};

} // namespace Quillmont::PulpBlitz::Game
