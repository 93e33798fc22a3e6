#pragma once

#include "game/weapons/bullets/BaseSolidBulletItem.h"
#include "game/weapons/bullets/IForceBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A solid bullet whose hit also pushes. Content fields besides the bullet's: force [1000],
/// unPin [1000]. Main thread only.
class BaseForceSolidBulletItem : public BaseSolidBulletItem, public virtual IForceBulletItem {
public:
    [[nodiscard]] float GetForce() const override { return _force; }
    [[nodiscard]] float GetUnpin() const override { return _unPin; }
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    void Visit(Engine::Archive& archive) override;

private:
    float _force = 1000.0f;
    float _unPin = 1000.0f;
};

} // namespace Quillmont::PulpBlitz::Game
