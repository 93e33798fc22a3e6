/*
 * Filters what a derived calculator measures and tells panels when to ask again.
 * GetSafeAreaOffsets passes the result of the virtual CalculateSafeAreaOffsets through CheckSides,
 * so derived classes need not look at the side flags. Switching the component on raises the update
 * flag, and SetAsUpdated or switching it off lowers it.
 */
#include "ui/layout/BaseSafeAreaPanelCalculator.h"

#include "engine/asset/Archive.h"

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

void BaseSafeAreaPanelCalculator::OnEnable()
{
    _needUpdate = true;
}

void BaseSafeAreaPanelCalculator::OnDisable()
{
    _needUpdate = false;
}

SafeAreaInsets BaseSafeAreaPanelCalculator::GetSafeAreaOffsets(Engine::Vec2 screenResolution)
{
    return CheckSides(screenResolution, CalculateSafeAreaOffsets(screenResolution), _sides);
}

SafeAreaInsets BaseSafeAreaPanelCalculator::CheckSides(Engine::Vec2 /*screenResolution*/, SafeAreaInsets safeArea, ESafeAreaSide side)
{
    if (!HasSafeAreaSide(side, ESafeAreaSide::BOTTOM)) {
        safeArea.y = 0.0f;
    }
    if (!HasSafeAreaSide(side, ESafeAreaSide::TOP)) {
        safeArea.height = 0.0f;
    }
    if (!HasSafeAreaSide(side, ESafeAreaSide::LEFT)) {
        safeArea.x = 0.0f;
    }
    if (!HasSafeAreaSide(side, ESafeAreaSide::RIGHT)) {
        safeArea.width = 0.0f;
    }
    return safeArea;
}

void BaseSafeAreaPanelCalculator::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    // One side by name, or several as a list of names.
    if (archive.IsReading() && archive.Node() != nullptr && archive.Has("sides") && (*archive.Node())["sides"].is_array()) {
        std::vector<ESafeAreaSide> sides;
        archive.Field("sides", sides);
        // The default is ALL, so it has to be emptied before the listed sides are merged in.
        // BOTTOM and LEFT give 4 | 8 = 12; an empty list leaves NONE, which zeroes every inset.
        _sides = ESafeAreaSide::NONE;
        for (ESafeAreaSide side : sides) {
            _sides = _sides | side;
        }
        return;
    }
    archive.Field("sides", _sides);
}

} // namespace Quillmont::PulpBlitz::Game
