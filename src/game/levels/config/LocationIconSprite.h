#pragma once

#include "engine/asset/Archive.h"
#include "engine/asset/Asset.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// A sprite of a sprite atlas asset, written "Atlas/Path#SpriteName"; "" or null for none.
/// Reading resolves the atlas through the store and keeps it loaded.
struct LocationIconSprite {
    /// As written.
    std::string path;
    /// Empty when none was given or it could not be found.
    Engine::Sprite sprite;
    std::shared_ptr<Engine::Asset> atlas;
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::ArchiveValue<Quillmont::PulpBlitz::Game::LocationIconSprite> {
    static bool Read(Archive& archive, const Json& node, Quillmont::PulpBlitz::Game::LocationIconSprite& value);
    static void Write(Archive& archive, Json& node, Quillmont::PulpBlitz::Game::LocationIconSprite& value);
};
