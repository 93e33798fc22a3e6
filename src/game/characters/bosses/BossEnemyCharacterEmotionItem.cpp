/*
 * Shows a chosen picture of an emotion: the emotion is stored first, then its picture is looked up
 * by number and put on the badge only if there is one.
 */
#include "game/characters/bosses/BossEnemyCharacterEmotionItem.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void BossEnemyCharacterEmotionItem::SetEmotion(ECharacterEmotion emotion, int index)
{
    StoreEmotion(emotion);
    if (const std::optional<Engine::Sprite> sprite = GetSprite(emotion, index)) {
        SetEmotionSprite(*sprite);
    }
}

std::optional<Engine::Sprite> BossEnemyCharacterEmotionItem::GetSprite(ECharacterEmotion emotion, int index) const
{
    const auto found = GetSprites().find(emotion);
    if (found == GetSprites().end() || found->second.Count() == 0) {
        return std::nullopt;
    }
    // With 3 pictures `last` is 2, so index 7 gives picture 2 and -1 gives picture 0. `std::clamp`
    // needs a `last` of at least 0, which the empty-list test above ensures.
    const int last = static_cast<int>(found->second.Count()) - 1;
    return found->second[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

} // namespace Quillmont::PulpBlitz::Game
