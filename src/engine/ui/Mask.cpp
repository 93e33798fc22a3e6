/*
 * Hands the archive the base component's fields first, then the mask's one setting.
 */
#include "engine/ui/Mask.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Engine {

void Mask::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("showMaskGraphic", _showMaskGraphic);
}

} // namespace Quillmont::Engine
