/*
 * Extends the level marker with a portrait taken from a boss's configuration; without a portrait
 * image the call does nothing.
 */
#include "ui/progress/UILocationProgressBossFightLevelItem.h"

#include "engine/asset/Archive.h"
#include "engine/ui/Image.h"
#include "game/characters/bosses/EnemyBossConfig.h"

namespace Quillmont::PulpBlitz::Game {

void UILocationProgressBossFightLevelItem::Visit(Engine::Archive& archive)
{
    UILocationProgressLevelItem::Visit(archive);
    archive.Field("bossImage", _bossImage);
}

void UILocationProgressBossFightLevelItem::SetCharacterConfig(const EnemyBossConfig& config)
{
    SetCharacterIcon(config.GetIconSprite());
}

void UILocationProgressBossFightLevelItem::SetCharacterIcon(const Engine::Sprite& sprite)
{
    if (Engine::Image* image = _bossImage.Get()) {
        image->SetSprite(sprite);
        // Has to come after the sprite is set, because the size is taken from the sprite the image
        // holds.
        image->SetNativeSize();
    }
}

} // namespace Quillmont::PulpBlitz::Game
