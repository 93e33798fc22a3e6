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
/// reaches 1, which is then set exactly). The freezer and the burner lay the copy over each
/// renderer's own look (`Material::RampOver`), so the body starts as the live character did
/// and turns to ice or char; renderers that share a look share one copy. The dissolver's one
/// copy is the bullet's material as it is. The copies are this component's: a new ramp stops
/// the running one and frees its copies first, and destroying the component frees them too.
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
    /// The (first) copy on the renderers, or nullptr.
    [[nodiscard]] Engine::Material* GetCreatedMaterial() const;
    /// Every copy this ramp runs: one per look of the renderers it froze or burnt.
    [[nodiscard]] std::vector<Engine::Material*> GetCreatedMaterials() const;
    [[nodiscard]] bool IsRamping() const { return !_dissolveRoutine.IsEmpty(); }

    /// The property every ramp runs.
    [[nodiscard]] static Engine::PropertyId DissolveValueId();
    /// `material` on every renderer still there.
    static void SetMaterial(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material);

protected:
    /// Stops a running ramp and frees the copies, if any.
    virtual void DestroyDissolveMaterial();
    /// A new copy of `baseMaterial`, owned by the caller; laid over `surface` when given.
    [[nodiscard]] virtual std::unique_ptr<Engine::Material> CreateDissolveMaterial(const Engine::Material& baseMaterial,
        const Engine::Material* surface = nullptr) const;

    /// Freezer and burner: the previous copies freed; then, with no length (or no material),
    /// the start and finish callbacks at once and the renderers untouched; otherwise each
    /// renderer gets the copy laid over its own look, the start callback runs, the ramp, and
    /// the finish callback at its end.
    void RampWithStart(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> startCallback, std::function<void()> finishCallback);
    /// Dissolver: the previous copy freed, the copy on the renderers at once, the ramp; at the
    /// end `callback`, then the copy is freed unless a renderer still shows it (a bullet
    /// without a final material leaves the dissolved look on, rather than no material).
    void RampAndRelease(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> callback);

private:
    /// A copy made for renderers that showed `surface` (nullptr: the bullet's material as is).
    struct CreatedMaterial {
        const Engine::Material* surface = nullptr;
        std::unique_ptr<Engine::Material> copy;
    };

    /// The copy for renderers showing `surface`, made on first need.
    Engine::Material& CopyFor(const Engine::Material& material, const Engine::Material* surface);
    /// "_DissolveValue" = `value` on every copy still there.
    static void ShowValue(std::span<const Engine::Ref<Engine::Material>> materials, float value);
    Engine::Routine RampRoutine(std::vector<Engine::Ref<Engine::Material>> materials, float duration,
        std::function<void()> callback);
    void StartRamp(std::function<void()> callback);

    Engine::Ref<Engine::SceneObject> _transform;
    float _speed = 1.0f;
    std::vector<CreatedMaterial> _createdMaterials;
    Engine::RoutineHandle _dissolveRoutine;
};

} // namespace Quillmont::PulpBlitz::Game
