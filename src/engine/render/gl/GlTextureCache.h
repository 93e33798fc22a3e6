#pragma once

#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace Quillmont::Engine {
struct RenderStats;
struct UiImage;
} // namespace Quillmont::Engine

namespace Quillmont::Engine::Gl {

/// GPU copies of in-memory images (textures, UI atlases), uploaded when first drawn and again
/// whenever the image's version or size changes. Copies unused for a while are freed; images
/// are never read after their last use, so an image may be freed by its owner at any time.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The texture object for `image` (white for an empty or malformed image).
    [[nodiscard]] GLuint Get(const UiImage& image, EFilterMode filter, EWrapMode wrap, std::uint64_t frame, RenderStats& stats);
    [[nodiscard]] GLuint White() const { return _white; }
    void Sweep(std::uint64_t frame);

private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        EFilterMode filter = EFilterMode::BILINEAR;
        EWrapMode wrap = EWrapMode::CLAMP;
        std::uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<const UiImage*, Entry> _entries;
    GLuint _white = 0;
};

} // namespace Quillmont::Engine::Gl
