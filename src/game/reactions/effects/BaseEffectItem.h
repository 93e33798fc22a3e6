#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/reactions/effects/EEffectId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// One played effect, the root component of an effect template. The effects controller places
/// it, switches it on and takes it back into its pool when it reports itself switched off.
///
/// Content: `sceneObject` (what `SetVisible` shows; its own object when left out), `effectId`.
/// Main thread only.
class BaseEffectItem : public Engine::Component, public virtual ILevelItemComponent {
public:
    /// Raised by `SetActive` with the item and the new value.
    Engine::Event<BaseEffectItem&, bool> onActive;

    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] EEffectId EffectId() const { return _effectId; }
    void SetEffectId(EEffectId id) { _effectId = id; }

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops every `onActive` subscriber, then `Restart(false)`.
    void Initialize() override;
    /// `Initialize()`, then the world position, then the world rotation.
    virtual void Initialize(const Engine::Vec3& position, const Engine::Quat& rotation);
    /// Nothing.
    void Restart(bool full) override;
    /// Stores the value and raises `onActive`.
    void SetActive(bool value, bool force) override;
    virtual void SetVisible(bool value);
    virtual void SetPosition(const Engine::Vec3& position);
    virtual void SetRotation(const Engine::Quat& rotation);

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    EEffectId _effectId = EEffectId::NONE;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
