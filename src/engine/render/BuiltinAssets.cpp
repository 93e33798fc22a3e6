/*
 * Builds the default textures, quad and materials in memory, without loading any files. The
 * helpers compute pixels and vertices, and the constructor then links the finished textures to the
 * materials that sample them and sets their colours. Everything is made once and owned here.
 */
#include "engine/render/BuiltinAssets.h"

#include "engine/render/ShaderProperty.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillmont::Engine {

namespace {

std::unique_ptr<Texture> MakeDot(int size)
{
    auto texture = std::make_unique<Texture>(size, size, "ParticleDot");
    // Pixel indices run from 0 to size - 1, so size 32 has its centre at 15.5 and distances are
    // divided by 16. The added 0.5 also keeps the divisor above zero for size 1.
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (centre + 0.5f);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep on the alpha gives a soft rim and a flat middle: a = 0.25 becomes about
            // 0.16, while 0.5 stays 0.5. Colour is white even where alpha is 0, so only the
            // opacity fades.
            texture->SetPixel(x, y, {1, 1, 1, a * a * (3.0f - 2.0f * a)});
        }
    }
    texture->Apply();
    return texture;
}

std::unique_ptr<Texture> MakeSplat(int size)
{
    // A main blob with droplets around it; each circle is anti-aliased over one pixel.
    struct Blob {
        float x, y, r;
    };
    // Positions and radii are fractions of the texture side, so the shape scales with size: radius
    // 0.30 is 19.2 pixels at size 64.
    static constexpr std::array blobs{Blob{0.5f, 0.5f, 0.30f}, Blob{0.62f, 0.58f, 0.2f}, Blob{0.38f, 0.42f, 0.18f},
        Blob{0.80f, 0.70f, 0.07f}, Blob{0.18f, 0.30f, 0.06f}, Blob{0.70f, 0.22f, 0.08f}, Blob{0.28f, 0.78f, 0.05f},
        Blob{0.88f, 0.45f, 0.04f}};
    auto texture = std::make_unique<Texture>(size, size, "Splat");
    const auto s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float cover = 0.0f;
            for (const Blob& b : blobs) {
                const float d = std::hypot((static_cast<float>(x) + 0.5f) / s - b.x, (static_cast<float>(y) + 0.5f) / s - b.y);
                // The signed distance to the rim, in pixels, becomes coverage: 0.5 on the rim, 1
                // from half a pixel inside, 0 from half a pixel outside. Taking the maximum merges
                // overlapping blobs without seams or sums above 1.
                cover = std::max(cover, std::clamp((b.r - d) * s + 0.5f, 0.0f, 1.0f));
            }
            texture->SetPixel(x, y, {1, 1, 1, cover});
        }
    }
    texture->Apply();
    return texture;
}

std::unique_ptr<Mesh> MakeGroundQuad()
{
    auto mesh = std::make_unique<Mesh>("GroundQuad");
    // Seen from above (+Y) with +Z up the screen and +X to the right: clockwise order.
    mesh->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
    mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    // U follows X and V follows Z, each as the coordinate plus 0.5, so the texture is not mirrored
    // when seen from above.
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

BuiltinAssets::BuiltinAssets()
    : _white(std::make_unique<Texture>(1, 1, "White"))
    , _particleDot(MakeDot(32))
    , _splat(MakeSplat(64))
    , _groundQuad(MakeGroundQuad())
    , _lit(Material::Create(EBuiltinShader::LIT, "Default-Lit"))
    , _sprite(Material::Create(EBuiltinShader::SPRITE, "Default-Sprite"))
    , _particle(Material::Create(EBuiltinShader::PARTICLE, "Default-Particle"))
    , _decal(Material::Create(EBuiltinShader::DECAL, "Default-Decal"))
    , _trail(Material::Create(EBuiltinShader::PARTICLE, "Default-Trail"))
    , _missing(Material::Create(EBuiltinShader::UNLIT, "Missing"))
{
    _white->Fill({1, 1, 1, 1});
    _white->Apply();
    // These are plain pointers to textures owned by this object. The textures are declared before
    // the materials, so they are destroyed after them; keep that member order.
    _particle->SetTexture(ShaderProperty::MainTex(), _particleDot.get());
    _decal->SetTexture(ShaderProperty::MainTex(), _splat.get());
    _decal->SetMainColor({0.55f, 0.02f, 0.03f, 0.95f});
    _missing->SetMainColor({1, 0, 1, 1});
}

} // namespace Quillmont::Engine
