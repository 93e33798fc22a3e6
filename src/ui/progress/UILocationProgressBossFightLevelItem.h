#pragma once

#include "ui/progress/UILocationProgressLevelItem.h"

namespace Quillmont::Engine {
struct Sprite;
}

namespace Quillmont::PulpBlitz::Game {

class EnemyBossConfig;

/// The marker of a boss-fight level: the level marker with the boss's portrait.
///
/// Content: the level marker's fields, plus `bossImage`. Main thread only.
class UILocationProgressBossFightLevelItem : public UILocationProgressLevelItem {
public:
    void Visit(Engine::Archive& archive) override;

    virtual void SetCharacterConfig(const EnemyBossConfig& config);
    /// The portrait, at the sprite's own size.
    virtual void SetCharacterIcon(const Engine::Sprite& sprite);
    [[nodiscard]] Engine::Image* GetBossImage() const { return _bossImage.Get(); }

private:
    Engine::Ref<Engine::Image> _bossImage;
};

} // namespace Quillmont::PulpBlitz::Game
