#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/object/Ref.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

class Archive;
class Material;

enum class EFogMode { LINEAR, EXPONENTIAL, EXPONENTIAL_SQUARED };

template <>
struct EnumTraits<EFogMode> {
    static constexpr std::array entries{std::pair{EFogMode::LINEAR, std::string_view("LINEAR")},
        std::pair{EFogMode::EXPONENTIAL, std::string_view("EXPONENTIAL")},
        std::pair{EFogMode::EXPONENTIAL_SQUARED, std::string_view("EXPONENTIAL_SQUARED")}};
};

/// Distance fog, by depth along the camera's view.
struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    EFogMode mode = EFogMode::LINEAR;
    /// Linear: metres where fog starts and where it is total.
    float start = 0.0f;
    float end = 300.0f;
    /// Exponential modes: density per metre.
    float density = 0.01f;
    void Visit(Archive& archive);
};

/// The scene-wide look: fog, ambient light and the sky. The renderer owns one; scene data
/// (`SceneRenderSettings`) and game code (fog and sky setters) write it.
struct RenderSettings {
    FogSettings fog;
    /// Light reaching every lit surface regardless of the sun.
    Color ambientColor{0.35f, 0.37f, 0.42f, 1.0f};
    /// A material with the "Sky" shader; absent, cameras that clear to the sky use their
    /// background colour.
    Ref<Material> skyMaterial;
};

} // namespace Quillmont::Engine
