#pragma once

#include "engine/ui/Sprite.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Quillmont::Engine {
class Archive;
class SpriteAtlas;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The pictures an emotion badge may show for one emotion. Authored as sprite names of the
/// badge's atlas (`{"sprites": ["face_hit_1", "face_hit_2"]}`); `Resolve` turns them into
/// pictures. May be empty.
class SpritesArray {
public:
    SpritesArray() = default;
    explicit SpritesArray(std::vector<Engine::Sprite> sprites)
        : _sprites(std::move(sprites))
    {
    }

    void Visit(Engine::Archive& archive);
    /// Looks every authored name up in `atlas`; names it lacks are reported through the
    /// archive and left out, so a typo shows no picture rather than a placeholder.
    void Resolve(const Engine::SpriteAtlas& atlas, Engine::Archive& archive);

    [[nodiscard]] std::size_t Count() const { return _sprites.size(); }
    [[nodiscard]] const Engine::Sprite& operator[](std::size_t index) const { return _sprites[index]; }

private:
    std::vector<std::string> _names;
    std::vector<Engine::Sprite> _sprites;
};

} // namespace Quillmont::PulpBlitz::Game
