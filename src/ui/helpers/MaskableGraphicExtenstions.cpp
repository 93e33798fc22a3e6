/*
 * Changes a graphic's opacity by rewriting its colour with a new alpha, which is not clamped here.
 */
#include "ui/helpers/MaskableGraphicExtenstions.h"

#include "engine/ui/Graphic.h"

namespace Quillmont::Tools {

void MaskableGraphicExtenstions::SetFade(Engine::Graphic& graphic, float fade)
{
    Engine::Color color = graphic.GetColor();
    color.a = fade;
    graphic.SetColor(color);
}

} // namespace Quillmont::Tools
