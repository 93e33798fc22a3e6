/*
 * Keeps one GL texture per image, keyed by the image's address, and decides at each request
 * whether pixels or sampler state must be sent again. Get uploads on demand and stamps the entry
 * with the frame number; Sweep compares that stamp with the current frame and deletes idle
 * entries. A GL context must be current throughout, including construction and destruction.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/DrawItem.h"
#include "engine/ui/UiDrawList.h"

namespace Quillmont::Engine::Gl {

namespace {

constexpr std::uint64_t TextureIdleFrames = 300;

void ApplySampler(EFilterMode filter, EWrapMode wrap)
{
    const GLint f = filter == EFilterMode::POINT ? GL_NEAREST : GL_LINEAR;
    const GLint w = wrap == EWrapMode::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only mip level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's
    // default would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

} // namespace

GlTextureCache::GlTextureCache()
{
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    ApplySampler(EFilterMode::POINT, EWrapMode::REPEAT);
}

GlTextureCache::~GlTextureCache()
{
    for (auto& [image, entry] : _entries) {
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &_white);
}

GLuint GlTextureCache::Get(const UiImage& image, EFilterMode filter, EWrapMode wrap, std::uint64_t frame, RenderStats& stats)
{
    const std::size_t expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0)
        * static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    const std::vector<std::uint8_t>& pixels = image.Pixels();
    // Extra bytes are accepted but missing ones are not, since GL would read past the buffer: a 64
    // by 32 image needs 8192 bytes. Returning here creates no entry.
    if (expected == 0 || pixels.size() < expected) {
        return _white;
    }
    Entry& entry = _entries[&image];
    entry.lastUsedFrame = frame;
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
        entry.version = image.version + 1; // forces the first upload
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (entry.version != image.version || entry.width != image.width || entry.height != image.height) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // At the same size the storage is refilled in place and keeps its sampler state. A new
        // entry is 0 by 0, so it takes the allocating branch.
        if (entry.width == image.width && entry.height == image.height) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            ApplySampler(filter, wrap);
            entry.filter = filter;
            entry.wrap = wrap;
        }
        entry.version = image.version;
        entry.width = image.width;
        entry.height = image.height;
        ++stats.textureUploads;
    }
    if (entry.filter != filter || entry.wrap != wrap) {
        ApplySampler(filter, wrap);
        entry.filter = filter;
        entry.wrap = wrap;
    }
    return entry.texture;
}

void GlTextureCache::Sweep(std::uint64_t frame)
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A texture last used in frame 100 is kept in frame 400 and freed in frame 401.
        if (frame - it->second.lastUsedFrame > TextureIdleFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Quillmont::Engine::Gl
