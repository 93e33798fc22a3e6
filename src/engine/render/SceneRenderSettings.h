#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {

/// A scene's authored look (fog mode and range, ambient light, optionally a sky), written into
/// the current renderer's `RenderSettings` when it is enabled. Fog on/off and colour are
/// usually changed later by game code per location, and so is the sky.
class SceneRenderSettings : public Component {
public:
    [[nodiscard]] const FogSettings& Fog() const { return _fog; }
    void SetFog(const FogSettings& fog) { _fog = fog; }
    [[nodiscard]] const Color& AmbientColor() const { return _ambient; }
    void SetAmbientColor(const Color& color) { _ambient = color; }

    /// Sky set on enable; none leaves the renderer's sky as it is.
    [[nodiscard]] Material* SkyMaterial() const { return _sky.Get(); }
    void SetSkyMaterial(AssetRef<Material> sky) { _sky = std::move(sky); }

    /// Writes the values into the current renderer's settings (if there is one).
    void Apply() const;
    void OnEnable() override { Apply(); }
    /// Content fields: fog {enabled, color, mode, start, end, density}, ambientColor, skyMaterial.
    void Visit(Archive& archive) override;

private:
    AssetRef<Material> _sky;
    FogSettings _fog;
    Color _ambient{0.35f, 0.37f, 0.42f, 1.0f};
};

} // namespace Quillmont::Engine
