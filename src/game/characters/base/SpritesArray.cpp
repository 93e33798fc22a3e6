/*
 * Reads a list of sprite names, then swaps them for pictures once the atlas is at hand; `Resolve`
 * therefore has to follow `Visit` before `Count` or indexing gives anything from the asset.
 */
#include "game/characters/base/SpritesArray.h"

#include "engine/asset/Archive.h"
#include "engine/render/SpriteAtlas.h"

#include <optional>

namespace Quillmont::PulpBlitz::Game {

void SpritesArray::Visit(Engine::Archive& archive)
{
    // Writing takes the names from the pictures held, so a name that `Resolve` rejected is not
    // written back.
    if (!archive.IsReading()) {
        std::vector<std::string> names;
        names.reserve(_sprites.size());
        for (const Engine::Sprite& sprite : _sprites) {
            names.push_back(sprite.name);
        }
        archive.Field("sprites", names);
        return;
    }
    archive.Field("sprites", _names);
}

void SpritesArray::Resolve(const Engine::SpriteAtlas& atlas, Engine::Archive& archive)
{
    // Starting from empty keeps a repeated call from doubling the list.
    _sprites.clear();
    for (const std::string& name : _names) {
        if (std::optional<Engine::Sprite> sprite = atlas.Find(name)) {
            _sprites.push_back(std::move(*sprite));
        } else {
            std::string reason = "unknown sprite '";
            reason += name;
            reason += '\'';
            archive.Error(std::move(reason));
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
