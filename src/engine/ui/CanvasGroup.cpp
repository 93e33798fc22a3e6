/*
 * Keeps a canvas group's alpha within 0 to 1, whether set by code or loaded.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void CanvasGroup::SetAlpha(float alpha)
{
    if (!std::isnan(alpha)) {
        _alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

void CanvasGroup::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("alpha", _alpha);
    archive.Field("interactable", _interactable);
    archive.Field("blocksRaycasts", _blocksRaycasts);
    archive.Field("ignoreParentGroups", _ignoreParentGroups);
    if (archive.IsReading()) {
        // Loading writes the field without SetAlpha, so the range is enforced here; NaN becomes 1,
        // fully opaque.
        _alpha = std::isnan(_alpha) ? 1.0f : std::clamp(_alpha, 0.0f, 1.0f);
    }
}

} // namespace Quillmont::Engine
