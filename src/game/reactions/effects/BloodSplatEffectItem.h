#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/reactions/effects/ParticlesEffectItem.h"

#include <optional>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A blood burst that also lays a splat on the ground below the hit: straight down from the
/// hit point, the first ground hit within `groundMaxDistance` metres, raised by `yGroundOffset`;
/// above a hole the splat goes `groundMaxDistance` metres below the hit point.
///
/// Content: those of `ParticlesEffectItem`, plus `splatTransform` (the splat's node),
/// `groundLayerMask` [none] (a 32-bit layer mask), `groundMaxDistance` [10], `yGroundOffset`
/// [0.1]. Main thread only.
class BloodSplatEffectItem : public ParticlesEffectItem {
public:
    void Visit(Engine::Archive& archive) override;

    using ParticlesEffectItem::Initialize;
    /// The base placement, then the splat on the ground below `position`.
    void Initialize(const Engine::Vec3& position, const Engine::Quat& rotation) override;

    /// The first ground point straight below `hitPosition`, if any within reach.
    [[nodiscard]] virtual std::optional<Engine::Vec3> GetGroundPosition(const Engine::Vec3& hitPosition) const;

    void SetGroundLayerMask(Engine::LayerMask mask) { _groundLayerMask = mask; }
    [[nodiscard]] Engine::SceneObject* GetSplatObject() const { return _splatTransform.Get(); }

protected:
    virtual void SetSplat(const Engine::Vec3& position, const Engine::Quat& rotation);

private:
    Engine::Ref<Engine::SceneObject> _splatTransform;
    Engine::LayerMask _groundLayerMask = 0;
    float _groundMaxDistance = 10.0f;
    float _yGroundOffset = 0.1f;
};

} // namespace Quillmont::PulpBlitz::Game
