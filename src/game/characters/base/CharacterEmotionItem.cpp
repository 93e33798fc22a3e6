/*
 * Turns an emotion into a sprite: the emotion is stored, a picture is drawn from its list, and the
 * renderer receives it. The lists come from content and are resolved against the atlas on loading,
 * or are set directly by code.
 */
#include "game/characters/base/CharacterEmotionItem.h"

#include "engine/asset/Archive.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillmont::PulpBlitz::Game {

void CharacterEmotionItem::Visit(Engine::Archive& archive)
{
    BaseCharacterEmotionItem::Visit(archive);
    archive.Field("spriteRenderer", _spriteRenderer);
    archive.Field("atlas", _atlas);
    archive.Field("sprites", _sprites);
    // Resolving needs the atlas and the lists, so it follows both fields; it is skipped when
    // writing or without an atlas.
    if (archive.IsReading() && _atlas) {
        for (auto& [emotion, sprites] : _sprites) {
            sprites.Resolve(*_atlas, archive);
        }
    }
}

void CharacterEmotionItem::SetSpriteRenderer(Engine::SpriteRenderer* renderer)
{
    _spriteRenderer = renderer;
}

void CharacterEmotionItem::SetEmotion(ECharacterEmotion emotion)
{
    ApplyEmotion(emotion);
}

void CharacterEmotionItem::ApplyEmotion(ECharacterEmotion emotion)
{
    // Stored before the lookup, so Emotion changes even when there is no picture to show.
    StoreEmotion(emotion);
    if (const std::optional<Engine::Sprite> sprite = GetSprite(emotion)) {
        SetEmotionSprite(*sprite);
    }
}

void CharacterEmotionItem::SetEmotionSprite(const Engine::Sprite& sprite)
{
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetSprite(sprite);
    }
}

std::optional<Engine::Sprite> CharacterEmotionItem::GetSprite(ECharacterEmotion emotion) const
{
    const auto found = _sprites.find(emotion);
    if (found == _sprites.end() || found->second.Count() == 0) {
        return std::nullopt;
    }
    // The index is used directly, so the upper bound must be exclusive: two pictures give 0 or 1.
    const int index = Engine::Random::Range(0, static_cast<int>(found->second.Count()));
    return found->second[static_cast<std::size_t>(index)];
}

} // namespace Quillmont::PulpBlitz::Game
