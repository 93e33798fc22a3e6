#pragma once

#include "engine/render/IRenderDevice.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlOverlayPass.h"
#include "engine/render/gl/GlProgramCache.h"
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class IRenderSurface;
class Material;
class Shader;

/// The OpenGL 3.3 core (or OpenGL ES 3) device. Draws the renderer's items with instancing
/// for repeated static meshes (across materials that differ only in colour, emission and
/// specular), GPU skinning, CPU-built geometry and the UI overlay; captures
/// frames through an offscreen framebuffer. Needs its surface's GL context current for its
/// whole life, and the surface must outlive it.
class GlRenderDevice final : public IRenderDevice {
public:
    /// A device on the current context, or nullptr with `error` set when the context is not
    /// at least OpenGL 3.3 / OpenGL ES 3.0.
    [[nodiscard]] static std::unique_ptr<GlRenderDevice> Create(IRenderSurface& surface, std::string& error);
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    [[nodiscard]] bool IsNull() const override { return false; }
    [[nodiscard]] glm::ivec2 DrawableSize() const override;
    void BeginFrame(bool offscreen) override;
    void DrawView(const RenderView& view, std::span<const DrawItem> items, std::span<const DynamicVertex> vertices) override;
    void DrawOverlay(const UiDrawList& list) override;
    void EndFrame(CapturedFrame* capture) override;
    [[nodiscard]] const RenderStats& Stats() const override { return _lastStats; }

    /// "OpenGL 4.5 (Core Profile) Mesa …, llvmpipe …", for logs.
    [[nodiscard]] const std::string& Description() const { return _description; }

private:
    GlRenderDevice(IRenderSurface& surface, Gl::EGlslDialect dialect, std::string description);

    struct DrawState {
        const Gl::GlProgram* program = nullptr;
        const Material* material = nullptr;
        const Shader* shader = nullptr;
        GLuint texture = 0;
        int frontFace = 0;
    };

    /// Where a sub-mesh's indices sit in its mesh's index buffer.
    struct IndexRange {
        const void* offset = nullptr;
        GLsizei count = 0;
    };

    void EnsureCaptureTarget(glm::ivec2 size);
    /// Viewport, scissor and the camera's clear (the sky for a skybox camera).
    void BeginView(const RenderView& view);
    /// Sends the view's instance records (static mesh items) and dynamic vertices.
    void UploadGeometry(std::span<const DrawItem> items, std::span<const DynamicVertex> vertices);
    /// Draws `items[first]`, with the items after it that share its instanced draw; returns
    /// the index of the next item to draw.
    std::size_t DrawRun(const RenderView& view, std::span<const DrawItem> items, std::size_t first);
    /// The index of the first item (in sorted order) past the opaque queues.
    [[nodiscard]] static std::size_t OpaqueEnd(std::span<const DrawItem> items);
    /// Blend state, program, material values and texture of `item`; null when its program is
    /// unavailable.
    const Gl::GlProgram* BindMaterial(const DrawItem& item, const RenderView& view);
    void DrawDynamic(const DrawItem& item);
    void DrawSkinned(const DrawItem& item, const Gl::GlProgram& program, const IndexRange& indices);
    /// One past the last item from `first` on that can share `items[first]`'s instanced draw.
    static std::size_t InstancedRunEnd(std::span<const DrawItem> items, std::size_t first);
    void DrawInstanced(std::span<const DrawItem> items, std::size_t first, std::size_t end, const IndexRange& indices);
    void DrawSky(const RenderView& view, const Material& sky);
    void UseShaderState(const Shader& shader);
    const Gl::GlProgram* UseProgram(const DrawItem& item, const RenderView& view);
    void SetMaterialUniforms(const Gl::GlProgram& program, const Material& material);
    void SetViewUniforms(const Gl::GlProgram& program, const RenderView& view);
    GLuint TextureFor(const DrawItem& item, const Material& material);

    IRenderSurface& _surface;
    std::string _description;
    GLuint _instanceBuffer = 0;
    Gl::GlProgramCache _programs;
    Gl::GlMeshCache _meshes;
    Gl::GlTextureCache _textures;
    Gl::GlOverlayPass _overlay;
    GLuint _dynamicVao = 0;
    GLuint _dynamicBuffer = 0;
    GLuint _emptyVao = 0;
    GLuint _captureFramebuffer = 0;
    GLuint _captureColor = 0;
    GLuint _captureDepth = 0;
    glm::ivec2 _captureSize{0, 0};
    bool _offscreen = false;
    glm::ivec2 _frameSize{0, 0};
    std::uint64_t _frame = 0;
    std::uint64_t _viewStamp = 0;
    RenderStats _stats;
    RenderStats _lastStats;
    DrawState _state;
    std::vector<Gl::GlInstance> _instances;
    std::vector<std::int32_t> _instanceStart;
};

} // namespace Quillmont::Engine
