#pragma once

#include "game/skins/EWeaponSkinId.h"
#include "game/skins/EWeaponSkinType.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinConfig;

/// One weapon's skin catalogue, in catalogue order (the order the unlock rules walk). Entries
/// live as long as the catalogue. Main thread only.
class IWeaponSkinsConfigs {
public:
    virtual ~IWeaponSkinsConfigs() = default;
    [[nodiscard]] virtual int ItemsCount() const = 0;
    /// The entry of `id`, or nullptr.
    [[nodiscard]] virtual const IWeaponSkinConfig* GetItemConfig(EWeaponSkinId id) const = 0;
    /// The entry at `index` in catalogue order, or nullptr outside 0 … ItemsCount - 1.
    [[nodiscard]] virtual const IWeaponSkinConfig* GetItemConfig(int index) const = 0;
    /// Every entry of `skinType`, in catalogue order (empty when none).
    [[nodiscard]] virtual std::vector<const IWeaponSkinConfig*> GetItemsConfigs(EWeaponSkinType skinType) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
