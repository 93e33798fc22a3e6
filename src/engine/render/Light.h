#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

enum class ELightType { DIRECTIONAL };

template <>
struct EnumTraits<ELightType> {
    static constexpr std::array entries{std::pair{ELightType::DIRECTIONAL, std::string_view("DIRECTIONAL")}};
};

/// The sun: light travelling along its object's +Z. The renderer lights the scene with the
/// first enabled directional light (plus the ambient colour of `RenderSettings`); without one,
/// lit surfaces get ambient light only. Registers with the current `Renderer` while enabled.
class Light : public Component {
public:
    [[nodiscard]] ELightType Type() const { return _type; }
    void SetType(ELightType type) { _type = type; }
    [[nodiscard]] const Color& LightColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// Multiplies the colour (default 1).
    [[nodiscard]] float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Scene data only: no shadows are drawn.
    [[nodiscard]] bool Shadows() const { return _shadows; }
    void SetShadows(bool shadows) { _shadows = shadows; }

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
    /// Content fields: lightType, color, intensity, shadows.
    void Visit(Archive& archive) override;

private:
    friend class Renderer;

    ELightType _type = ELightType::DIRECTIONAL;
    Color _color{1.0f, 0.96f, 0.9f, 1.0f};
    float _intensity = 1.0f;
    bool _shadows = false;
    int _registryIndex = -1;
};

} // namespace Quillmont::Engine
