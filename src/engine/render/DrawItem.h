#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/render/RenderSettings.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

class Material;
class Mesh;
struct UiImage;

/// A vertex of geometry built on the CPU for one camera (particles, trails, sprites), in
/// world space. Triangles are consecutive triples.
struct DynamicVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// One thing to draw with one material, as the renderer hands it to the device. Pointers stay
/// valid until the device call that receives the item returns.
struct DrawItem {
    /// Mesh and sub-mesh to draw; null for dynamic geometry.
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    /// Never null: the renderer substitutes defaults and placeholders.
    const Material* material = nullptr;
    /// Replaces the material's "_MainTex" when set (a sprite's atlas picture).
    const UiImage* image = nullptr;
    /// The picture the item samples: `image` when set, else the material's main texture's
    /// (null for none, which draws white). Items that differ only in material values but share
    /// a mesh, shader and picture can be drawn together.
    const UiImage* picture = nullptr;
    /// Mesh space to world space.
    Mat4 model{1.0f};
    /// GPU skinning: per bone, mesh space to world space (bone world × bind pose). When set,
    /// `model` is not applied.
    const Mat4* bones = nullptr;
    int boneCount = 0;
    /// Dynamic geometry: range in the view's vertex list.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    /// Draw-order bucket (see `RenderQueue`).
    int queue = 0;
    /// Depth of the item's centre in front of the camera, for back-to-front sorting.
    float depth = 0.0f;
    /// Order of collection, which keeps sorting stable.
    std::uint32_t sequence = 0;
};

enum class ECameraClear { SKYBOX, SOLID_COLOR, DEPTH_ONLY, NOTHING };

template <>
struct EnumTraits<ECameraClear> {
    static constexpr std::array entries{std::pair{ECameraClear::SKYBOX, std::string_view("SKYBOX")},
        std::pair{ECameraClear::SOLID_COLOR, std::string_view("SOLID_COLOR")},
        std::pair{ECameraClear::DEPTH_ONLY, std::string_view("DEPTH_ONLY")},
        std::pair{ECameraClear::NOTHING, std::string_view("NOTHING")}};
};

/// Everything the device needs to draw one camera.
struct RenderView {
    /// Pixels of the target, origin bottom-left.
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 1;
    int viewportHeight = 1;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0.0f};
    ECameraClear clear = ECameraClear::SKYBOX;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The sky to draw when clearing to the sky; null clears to `clearColor` instead.
    const Material* sky = nullptr;
    /// Direction the sun's light travels (world, unit); colour already scaled by intensity.
    Vec3 lightDirection{0.0f, -1.0f, 0.0f};
    Color lightColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color ambientColor{0.0f, 0.0f, 0.0f, 1.0f};
    FogSettings fog;
};

/// What the device did in the last frame.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    /// Draw items merged into instanced draws.
    int instancedItems = 0;
    int meshUploads = 0;
    int textureUploads = 0;
};

} // namespace Quillmont::Engine
