#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/levels/game/ILevelInfoScreen.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <string>

namespace Quillmont::Engine {
class GradientImage;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::Tools {
class UITextSprites;
}

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;

/// The full-screen curtain with the level number that covers the game while a level loads or
/// restarts. Numbers are shown one-based: level index 2 reads "3". The number goes through the
/// text-sprites component when one is set (digits drawn as inline sprites), otherwise into
/// the plain text element.
///
/// Content fields: the screen's, levelNumberText, levelNumberTextSprites (optional),
/// backGradientImage. Main thread only.
class UILevelInfoScreen : public UIBaseScreen, public ILevelInfoScreen {
public:
    using Interfaces = Engine::Di::InterfaceList<ILevelInfoScreen>;
    using UIBaseScreen::DoHide;
    using UIBaseScreen::DoShow;
    using UIBaseScreen::Show;

    /// Writes the number of `levelIndex`; then, when `force` or the screen is neither opening
    /// nor open, animates in over the show duration and calls `callback` once fully shown.
    /// A skipped show never calls back. `levelConfig` may be null (nothing selected yet).
    void DoShow(int levelIndex, ILevelConfig* levelConfig, bool force, Action callback) override;
    /// The screen's own animated hide.
    void DoHide(bool force, Action callback) override;
    /// As `DoShow` without a callback.
    virtual void Show(int levelIndex, ILevelConfig* levelConfig, bool force);
    /// Writes `levelIndex + 1` into the number text.
    virtual void SetLevelNumber(int levelIndex);
    /// Colours the background gradient (bottom, top). Nothing in the game calls it: the
    /// curtain keeps its authored colours.
    void SetBackGradientColors(Engine::Color from, Engine::Color to);

    /// The text written for `levelIndex`: its one-based number in decimal digits.
    [[nodiscard]] static std::string GetLevelNumberText(int levelIndex);

    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::Text> _levelNumberText;
    Engine::Ref<Tools::UITextSprites> _levelNumberTextSprites;
    Engine::Ref<Engine::GradientImage> _backGradientImage;
};

} // namespace Quillmont::PulpBlitz::Game
