#pragma once

#include "game/weapons/bullets/EBulletId.h"

namespace Quillmont::PulpBlitz::Game {

class IBulletConfig;

/// Every bullet kind's configuration by id. Main thread only.
class IBulletsConfigs {
public:
    virtual ~IBulletsConfigs() = default;
    /// The configuration of `id`, or nullptr when it has none.
    [[nodiscard]] virtual const IBulletConfig* GetItemConfig(EBulletId id) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
