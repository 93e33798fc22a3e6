#pragma once

#include "core/singletons/SceneSingleton.h"
#include "engine/asset/AssetRef.h"
#include "engine/asset/Template.h"
#include "game/characters/base/ECharacterId.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

class HostageEscapeCharacterController;

/// The game scene's one source of escape figures: one template per hostage kind.
///
/// Content: `charactersDictionary` (hostage id -> template path of its figure, whose root
/// carries a `HostageEscapeCharacterController`). Main thread only.
class HostagesEscapeController : public Tools::SceneSingleton<HostagesEscapeController> {
public:
    void Visit(Engine::Archive& archive) override;

    /// A new figure of `id` under `rootItem`; nullptr when `id` has no template or the
    /// template's root is no escape figure (the copy is then destroyed again).
    virtual HostageEscapeCharacterController* CreateCharacterItem(ECharacterId id, Engine::SceneObject* rootItem) const;

    [[nodiscard]] bool HasCharacterItem(ECharacterId id) const;

private:
    std::map<ECharacterId, Engine::AssetRef<Engine::Template>> _charactersDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
