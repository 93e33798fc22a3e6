/*
 * Carries a scene's fog, ambient light and sky from content to the current renderer: Visit names
 * the fields for the archive, and Apply copies them into the renderer's settings. The setters
 * change only the component, so a later change needs another Apply.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/asset/Archive.h"
#include "engine/render/Renderer.h"

namespace Quillmont::Engine {

void SceneRenderSettings::Apply() const
{
    Renderer* renderer = Renderer::TryCurrent();
    if (renderer == nullptr) {
        return;
    }
    RenderSettings& settings = renderer->Settings();
    settings.fog = _fog;
    settings.ambientColor = _ambient;
    if (_sky) {
        settings.skyMaterial = Ref<Material>(_sky.Get());
    }
}

void FogSettings::Visit(Archive& archive)
{
    archive.Field("enabled", enabled);
    archive.Field("color", color);
    archive.Field("mode", mode);
    archive.Field("start", start);
    archive.Field("end", end);
    archive.Field("density", density);
}

void SceneRenderSettings::Visit(Archive& archive)
{
    archive.Field("fog", _fog);
    archive.Field("ambientColor", _ambient);
    archive.Field("skyMaterial", _sky);
}

} // namespace Quillmont::Engine
