#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/base/SpritesArray.h"

#include <map>
#include <optional>

namespace Quillmont::Engine {
class SpriteRenderer;
}

namespace Quillmont::PulpBlitz::Game {

/// Pictures per emotion.
using SpritesDictionary = std::map<ECharacterEmotion, SpritesArray>;

/// An emotion badge that shows a picture per emotion on a flat sprite renderer; with several
/// pictures for an emotion one is drawn at random each time, so repeated hits can show
/// different faces. An emotion without pictures keeps the picture shown.
///
/// Content, besides the base's: `spriteRenderer`, `atlas` (the sprite atlas the names come
/// from), `sprites` ({"HIT": {"sprites": ["face_hit_1", "face_hit_2"]}, ...}). Main thread only.
class CharacterEmotionItem : public BaseCharacterEmotionItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// Stores the emotion and shows one of its pictures, when it has any.
    void SetEmotion(ECharacterEmotion emotion) override;
    /// Puts `sprite` on the sprite renderer.
    virtual void SetEmotionSprite(const Engine::Sprite& sprite);
    /// One of the pictures of `emotion`, uniformly at random; none without an entry or with an
    /// empty list.
    [[nodiscard]] virtual std::optional<Engine::Sprite> GetSprite(ECharacterEmotion emotion) const;

    /// Replaces the pictures (code-built badges and tests).
    void SetSprites(SpritesDictionary sprites) { _sprites = std::move(sprites); }
    void SetSpriteRenderer(Engine::SpriteRenderer* renderer);

protected:
    /// The emotion part of `SetEmotion`, without the badge's own staging.
    void ApplyEmotion(ECharacterEmotion emotion);
    [[nodiscard]] const SpritesDictionary& GetSprites() const { return _sprites; }

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::AssetRef<Engine::SpriteAtlas> _atlas;
    SpritesDictionary _sprites;
};

} // namespace Quillmont::PulpBlitz::Game
