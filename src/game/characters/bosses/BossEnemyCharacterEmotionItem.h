#pragma once

#include "game/characters/base/CharacterEmotionItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A boss's face badge: besides a random picture per emotion it can show a chosen one, so
/// the boss's resting face changes from phase to phase. Content as `CharacterEmotionItem`.
/// Main thread only.
class BossEnemyCharacterEmotionItem : public CharacterEmotionItem {
public:
    using CharacterEmotionItem::GetSprite;
    using CharacterEmotionItem::SetEmotion;
    /// Stores `emotion` and shows its picture number `index` (clamped to its list).
    virtual void SetEmotion(ECharacterEmotion emotion, int index);
    /// The picture number `index` of `emotion`, clamped to the list; none without pictures.
    [[nodiscard]] virtual std::optional<Engine::Sprite> GetSprite(ECharacterEmotion emotion, int index) const;
};

} // namespace Quillmont::PulpBlitz::Game
