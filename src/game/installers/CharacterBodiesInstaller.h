#pragma once

#include "engine/asset/Archive.h"
#include "engine/asset/AssetRef.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's binding of one reaction's bodies: its `TConfigs` dictionary asset, named
/// in the field `FieldName()`, and the `TController` that makes the bodies from it. Without
/// the asset no character kind has a body: a kill by that reaction leaves the character
/// dead and shown.
template <class TConfigs, class TController>
class CharacterBodiesInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override
    {
        TConfigs* configs = _itemsConfigs ? _itemsConfigs.Get() : &_none;
        container.BindAll<TConfigs>().FromInstance(configs);
        container.BindAll<TController>().FromNew();
    }
    void Visit(Engine::Archive& archive) override { archive.Field(FieldName(), _itemsConfigs); }

protected:
    [[nodiscard]] virtual const char* FieldName() const = 0;

private:
    Engine::AssetRef<TConfigs> _itemsConfigs;
    TConfigs _none;
};

} // namespace Quillmont::PulpBlitz::Game
