#pragma once

#include "engine/scene/Component.h"
#include "game/levels/controller/ILocationItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The component at the root of a location scenery asset (content type "LocationItem", no
/// fields). Scenery is static: initialising and restarting do nothing and the active flag is
/// only stored.
class LocationItem : public Engine::Component, public ILocationItem {
public:
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override {}
    void Restart(bool /*full*/) override {}
    void SetActive(bool value, bool force) override;

private:
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
