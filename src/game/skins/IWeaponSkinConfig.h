#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/ui/Sprite.h"
#include "game/skins/EWeaponSkinOpenMode.h"
#include "game/skins/EWeaponSkinUnlockMode.h"
#include "game/skins/IWeaponSkinData.h"

namespace Quillmont::PulpBlitz::Game {

/// One skin of a catalogue as the store, the unlock rules and the gun source read it: its
/// icons, how it is unlocked (and after how many steps), how it is opened, and the path of its
/// gun item template.
class IWeaponSkinConfig : public IWeaponSkinData, public Tools::IResourcesAssetPathContainer {
public:
    /// Small icon, the unlocked look.
    [[nodiscard]] virtual const Engine::Sprite& MiniIconSprite() const = 0;
    /// Small silhouette.
    [[nodiscard]] virtual const Engine::Sprite& MiniShadowIconSprite() const = 0;
    /// Small silhouette with an outline, the locked look.
    [[nodiscard]] virtual const Engine::Sprite& MiniShadowOutlineIconSprite() const = 0;
    [[nodiscard]] virtual const Engine::Sprite& BigIconSprite() const = 0;
    [[nodiscard]] virtual EWeaponSkinUnlockMode UnlockMode() const = 0;
    /// Levels or ads needed, as `UnlockMode` says; at least 1 unless the mode is `NONE`.
    [[nodiscard]] virtual int UnlockValue() const = 0;
    [[nodiscard]] virtual EWeaponSkinOpenMode OpenMode() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
