#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "game/skins/WeaponsSkinsConfigs.h"
#include "game/weapons/bullets/BulletsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's guns and bullets: the bullet configurations (content field
/// "bulletsConfigs", bound as `IBulletsConfigs`) and the skin catalogues ("weaponsSkinsConfigs",
/// bound by their interfaces), the player's skin choices and the skin unlock state, values and
/// rules and the weapon pick-up rules (each new), and the bullet and gun item sources (`BulletsController`,
/// `WeaponsSkinsController`, each a new component on a new object). A missing asset is a
/// composition error.
class GamePlayerWeaponsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindConfigs(Engine::Di::Container& container);
    void BindData(Engine::Di::Container& container);
    void BindControllers(Engine::Di::Container& container);

    Engine::AssetRef<BulletsConfigs> _bulletsConfigs;
    Engine::AssetRef<WeaponsSkinsConfigs> _weaponsSkinsConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
