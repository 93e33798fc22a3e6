#pragma once

#include "game/characters/base/ECharacterId.h"
#include "game/levels/config/LocationIconSprite.h"

#include <string>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// What the game shows of a boss: its portrait (`iconSprite`, "Atlas/Path#Sprite"), its name
/// and the title of its health bar at `titleFontSize` [50]. Fields: `assetPath`,
/// `characterItem`, `iconSprite`, `nameText`, `titleText`, `titleFontSize`.
class EnemyBossConfig {
public:
    void Visit(Engine::Archive& archive);

    [[nodiscard]] const std::string& GetAssetPath() const { return _assetPath; }
    [[nodiscard]] ECharacterId GetCharacterItem() const { return _characterItem; }
    [[nodiscard]] const Engine::Sprite& GetIconSprite() const { return _iconSprite.sprite; }
    [[nodiscard]] const std::string& GetNameText() const { return _nameText; }
    [[nodiscard]] const std::string& GetTitleText() const { return _titleText; }
    [[nodiscard]] float GetTitleFontSize() const { return _titleFontSize; }
    void SetCharacterItem(ECharacterId id) { _characterItem = id; }
    void SetTitle(std::string text, float fontSize)
    {
        _titleText = std::move(text);
        _titleFontSize = fontSize;
    }

private:
    std::string _assetPath;
    ECharacterId _characterItem = ECharacterId::NONE;
    LocationIconSprite _iconSprite;
    std::string _nameText;
    std::string _titleText;
    float _titleFontSize = 50.0f;
};

} // namespace Quillmont::PulpBlitz::Game
