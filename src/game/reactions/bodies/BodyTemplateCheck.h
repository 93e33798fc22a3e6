#pragma once

#include "game/characters/base/ECharacterId.h"

#include <span>
#include <string>
#include <string_view>

namespace Quillmont::Engine {
class Archive;
class AssetValidation;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The content rules every reaction-body dictionary shares.
class BodyTemplateCheck {
public:
    /// Reports an entry whose `itemId` names another kind than its key.
    static void CheckKey(Engine::Archive& archive, ECharacterId key, ECharacterId itemId);
    /// Reports at `pointer` a body path that names no object template, a template whose root
    /// carries none of `bodyTypes`, or one without a renderer with a mesh to show.
    static void CheckBody(Engine::AssetValidation& validation, const std::string& pointer, std::string_view path,
        std::span<const std::string_view> bodyTypes);
};

} // namespace Quillmont::PulpBlitz::Game
