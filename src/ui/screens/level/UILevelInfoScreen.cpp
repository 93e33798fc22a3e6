/*
 * Writes the one-based level number onto the curtain and leaves showing and hiding to the base
 * screen. Each show writes the number first, so the curtain already carries it when it animates
 * in.
 */
#include "ui/screens/level/UILevelInfoScreen.h"

#include "engine/asset/Archive.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UITextSprites.h"

namespace Quillmont::PulpBlitz::Game {

void UILevelInfoScreen::DoShow(int levelIndex, ILevelConfig* /*levelConfig*/, bool force, Action callback)
{
    // Written even when the base class then skips the show, so a curtain that is already open
    // still takes the new number.
    SetLevelNumber(levelIndex);
    UIBaseScreen::DoShow(force, std::move(callback));
}

void UILevelInfoScreen::DoHide(bool force, Action callback)
{
    UIBaseScreen::DoHide(force, std::move(callback));
}

void UILevelInfoScreen::Show(int levelIndex, ILevelConfig* levelConfig, bool force)
{
    DoShow(levelIndex, levelConfig, force, nullptr);
}

void UILevelInfoScreen::SetLevelNumber(int levelIndex)
{
    const std::string number = GetLevelNumberText(levelIndex);
    if (Tools::UITextSprites* sprites = _levelNumberTextSprites.Get()) {
        sprites->SetText(number);
    } else if (Engine::Text* text = _levelNumberText.Get()) {
        text->SetText(number);
    }
}

void UILevelInfoScreen::SetBackGradientColors(Engine::Color from, Engine::Color to)
{
    if (Engine::GradientImage* gradient = _backGradientImage.Get()) {
        gradient->SetColorFrom(from);
        gradient->SetColorTo(to);
    }
}

std::string UILevelInfoScreen::GetLevelNumberText(int levelIndex)
{
    // Widened before the addition: index 2147483647 gives "2147483648", where a 32-bit `int` sum
    // would overflow.
    return std::to_string(static_cast<long long>(levelIndex) + 1);
}

void UILevelInfoScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("levelNumberText", _levelNumberText);
    archive.Field("levelNumberTextSprites", _levelNumberTextSprites);
    archive.Field("backGradientImage", _backGradientImage);
}

} // namespace Quillmont::PulpBlitz::Game
