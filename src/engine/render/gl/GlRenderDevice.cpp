/*
 * Draws a frame through OpenGL: BeginFrame picks and clears the target, DrawView runs for a
 * camera, DrawOverlay adds the UI, and EndFrame reads the picture back or presents it. In a view,
 * DrawRun binds shader state, program, material values and texture, then draws one item or a run
 * of matching static meshes as one instanced call. _state remembers what is bound so that repeats
 * are skipped; code that binds things without it must reset it. _viewStamp tells whether a program
 * already holds the current camera's uniforms. Items must arrive sorted by queue, since nothing
 * here reorders them.
 */
#include "engine/render/gl/GlRenderDevice.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/IRenderSurface.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Quillmont::Engine {

namespace {

// Frames 120, 240, 360 and so on sweep the mesh and texture caches; the frames between skip that
// work.
constexpr std::uint64_t SweepEveryFrames = 120;

// Reserves a name only; storage comes with the first glBufferData. Returning the name lets the
// constructor fill _instanceBuffer in its initialiser list, before _meshes takes it.
GLuint MakeBuffer()
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

// With a buffer bound, GL reads the pointer argument of attribute and index calls as a byte offset
// into that buffer. The result is a number in a pointer's type and must not be dereferenced.
const void* ByteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// Alpha is dropped because the shaders declare these uniforms as vec3.
void SetColor3(GLint location, const Color& c)
{
    glUniform3f(location, c.r, c.g, c.b);
}

// The same colour that SetMaterialUniforms sends as u_Color, here for the a_Tint attribute. Alpha
// is kept because the shader multiplies the whole texel by it.
Vec4 InstanceTint(const Material& material)
{
    const Color c = material.MainColor();
    return {c.r, c.g, c.b, c.a};
}

// Packs two values into one attribute the way the mesh shader unpacks a_Surface: emission in rgb,
// specular in the fourth component. Emission's own alpha is dropped.
Vec4 InstanceSurface(const Material& material)
{
    const Color e = material.GetColor(ShaderProperty::EmissionColor());
    return {e.r, e.g, e.b, material.GetFloat(ShaderProperty::Specular())};
}

// Static items of different materials share an instanced draw when only per-instance values
// (colour, emission, specular) tell them apart: same shader and picture, and no effect ramp,
// whose values stay uniforms.
bool DrawTogether(const DrawItem& a, const DrawItem& b)
{
    // The same material passes even with a ramp, because its uniforms hold for both items.
    if (a.material == b.material) {
        return true;
    }
    const Shader& shader = a.material->GetShader();
    // One texture is bound for the whole draw, so the pictures must match. With a ramp, materials
    // at 0.2 and 0.7 would both show the first one's value.
    return &shader == &b.material->GetShader() && shader.Ramp() == EShaderRamp::NONE && a.picture == b.picture;
}

// A model matrix that mirrors, and so turns the winding of faces round.
bool IsMirrored(const DrawItem& item)
{
    // A scale of (-1, 1, 1) gives -1 and counts as mirrored; (-1, -1, 1) gives +1, since two flips
    // make a half turn and keep the winding.
    return glm::determinant(glm::mat3(item.model)) < 0.0f;
}

std::string GlString(GLenum name)
{
    // glGetString returns null on failure, and building a std::string from null is undefined,
    // hence the empty fallback.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

} // namespace

std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(IRenderSurface& surface, std::string& error)
{
    const bool desktop = epoxy_is_desktop_gl();
    // Epoxy reports ten times the major version plus the minor: desktop 3.2 gives 32 and is
    // refused, 3.3 gives 33 and passes, ES 3.0 gives 30 and passes.
    const int version = epoxy_gl_version();
    if ((desktop && version < 33) || (!desktop && version < 30)) {
        error = "the graphics driver offers " + GlString(GL_VERSION) + "; the game needs OpenGL 3.3 or OpenGL ES 3.0";
        return nullptr;
    }
    const auto dialect = desktop ? Gl::EGlslDialect::GLSL_330_CORE : Gl::EGlslDialect::GLSL_300_ES;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<GlRenderDevice>(
        new GlRenderDevice(surface, dialect, GlString(GL_VERSION) + ", " + GlString(GL_RENDERER)));
}

// Members initialise in the order the header declares them, not the order listed here.
// _instanceBuffer has to stay declared ahead of _meshes, or the mesh cache would be given a name
// that does not exist yet.
GlRenderDevice::GlRenderDevice(IRenderSurface& surface, Gl::EGlslDialect dialect, std::string description)
    : _surface(surface)
    , _description(std::move(description))
    , _instanceBuffer(MakeBuffer())
    , _programs(dialect)
    , _meshes(_instanceBuffer)
{
    glGenVertexArrays(1, &_dynamicVao);
    _dynamicBuffer = MakeBuffer();
    // The vertex array records which buffer is bound at each glVertexAttribPointer call, so
    // _dynamicBuffer must be bound first. It has no storage yet, which is fine: UploadGeometry
    // later refills the same name and these pointers stay valid.
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    constexpr auto dynamicStride = static_cast<GLsizei>(sizeof(DynamicVertex));
    glEnableVertexAttribArray(Gl::Attribute::Position);
    glVertexAttribPointer(Gl::Attribute::Position, 3, GL_FLOAT, GL_FALSE, dynamicStride, ByteOffset(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(Gl::Attribute::Uv);
    glVertexAttribPointer(Gl::Attribute::Uv, 2, GL_FLOAT, GL_FALSE, dynamicStride, ByteOffset(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(Gl::Attribute::Color);
    glVertexAttribPointer(Gl::Attribute::Color, 4, GL_FLOAT, GL_FALSE, dynamicStride, ByteOffset(offsetof(DynamicVertex, color)));

    // Core profiles draw nothing without a vertex array bound, even with no attributes.
    glGenVertexArrays(1, &_emptyVao);
    glBindVertexArray(0);

    // The instance buffer must never be empty: mesh vertex arrays keep pointing into it.
    const Gl::GlInstance identity;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(identity), &identity, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlRenderDevice::~GlRenderDevice()
{
    glDeleteVertexArrays(1, &_dynamicVao);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteBuffers(1, &_dynamicBuffer);
    glDeleteBuffers(1, &_instanceBuffer);
    // The three capture objects are created together in EnsureCaptureTarget, so one check covers
    // them all. They are absent if no frame was ever drawn offscreen.
    if (_captureFramebuffer != 0) {
        glDeleteFramebuffers(1, &_captureFramebuffer);
        glDeleteRenderbuffers(1, &_captureColor);
        glDeleteRenderbuffers(1, &_captureDepth);
    }
}

glm::ivec2 GlRenderDevice::DrawableSize() const
{
    return _surface.DrawableSize();
}

// Creates the capture objects on first use and afterwards only gives them new storage when the
// size changes. The framebuffer is left bound after a rebuild but not after the early return, so
// the caller binds it itself.
void GlRenderDevice::EnsureCaptureTarget(glm::ivec2 size)
{
    if (_captureFramebuffer != 0 && _captureSize == size) {
        return;
    }
    if (_captureFramebuffer == 0) {
        glGenFramebuffers(1, &_captureFramebuffer);
        glGenRenderbuffers(1, &_captureColor);
        glGenRenderbuffers(1, &_captureDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _captureColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _captureDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _captureFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _captureColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _captureDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::error("renderer: the offscreen capture target ({}x{}) is incomplete", size.x, size.y);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Stored even when the target is incomplete, so the error is logged once per size change and
    // not on every frame.
    _captureSize = size;
}

// Must come before any DrawView or DrawOverlay of the frame: it resets the counters and the
// bound-state record and fixes the frame size that the later calls use.
void GlRenderDevice::BeginFrame(bool offscreen)
{
    ++_frame;
    _stats = {};
    _state = {};
    _offscreen = offscreen;
    // Works per component, so a minimised window of 0x0 becomes 1x1 and one of 0x600 becomes
    // 1x600. The capture storage and the viewport then never have a zero side.
    _frameSize = glm::max(DrawableSize(), glm::ivec2(1));
    if (_frame % SweepEveryFrames == 0) {
        _meshes.Sweep(_frame);
        _textures.Sweep(_frame);
    }
    if (offscreen) {
        EnsureCaptureTarget(_frameSize);
        glBindFramebuffer(GL_FRAMEBUFFER, _captureFramebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, _frameSize.x, _frameSize.y);
    // glClear obeys the scissor box and the write masks. Leftovers from the previous frame, such
    // as a view's scissor or a blended shader's depth mask, would leave parts of the target
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The depth function stays LEQUAL for the whole scene; the sky and surfaces at equal depth
    // depend on it.
    glDepthFunc(GL_LEQUAL);
    // Later glBindTexture calls name no unit, so the scene's textures all go to unit 0.
    glActiveTexture(GL_TEXTURE0);
}

// Applies everything a shader fixes outside its program: blending, depth writes, culling and depth
// offset. Each branch sets its state both ways, on or off, because the previous shader may have
// left the opposite.
void GlRenderDevice::UseShaderState(const Shader& shader)
{
    if (_state.shader == &shader) {
        return;
    }
    _state.shader = &shader;
    glEnable(GL_DEPTH_TEST);
    switch (shader.Blend()) {
    case EBlendMode::OPAQUE:
        glDisable(GL_BLEND);
        break;
    case EBlendMode::ALPHA:
        glEnable(GL_BLEND);
        // Keep destination alpha at 1 so captured frames stay opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case EBlendMode::ADDITIVE:
        glEnable(GL_BLEND);
        // Adds the source colour weighted by its alpha and leaves destination alpha as it was: 0.5
        // at alpha 0.4 adds 0.2 to the pixel.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
    glDepthMask(shader.DepthWrite() ? GL_TRUE : GL_FALSE);
    if (shader.Cull() == ECullMode::BACK) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (shader.PolygonOffset()) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values pull the surface towards the camera in depth, so one lying exactly on
        // another wins the LEQUAL test without flicker.
        glPolygonOffset(-1.0f, -4.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Writes to the program in use, so UseProgram calls it only after glUseProgram.
void GlRenderDevice::SetViewUniforms(const Gl::GlProgram& program, const RenderView& view)
{
    const Gl::ProgramUniforms& u = program.uniforms;
    const Mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(u.view, 1, GL_FALSE, &view.view[0][0]);
    glUniform3f(u.lightDirection, view.lightDirection.x, view.lightDirection.y, view.lightDirection.z);
    SetColor3(u.lightColor, view.lightColor);
    SetColor3(u.ambient, view.ambientColor);
    glUniform3f(u.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    int mode = 0;
    if (view.fog.enabled) {
        // The numbers are those the shader's ApplyFog tests: 0 none, 1 linear, 2 exponential, 3
        // squared exponential. Change them in both places together.
        mode = view.fog.mode == EFogMode::LINEAR ? 1 : view.fog.mode == EFogMode::EXPONENTIAL ? 2 : 3;
    }
    glUniform1i(u.fogMode, mode);
    glUniform3f(u.fogParams, view.fog.start, view.fog.end, view.fog.density);
    SetColor3(u.fogColor, view.fog.color);
}

// Picks the program variant for the item and makes it current. Uniform values live in the program
// object, which explains both checks below: a switch makes the remembered material stale, while
// camera values persist and are resent only when the view changes.
const Gl::GlProgram* GlRenderDevice::UseProgram(const DrawItem& item, const RenderView& view)
{
    const Shader& shader = item.material->GetShader();
    Gl::MeshProgramOptions options;
    options.lit = shader.Lighting() == EShaderLighting::LIT;
    options.skinned = item.bones != nullptr;
    // The number indexes the ramp table in the shader sources, so the order of the enum and of
    // that table must agree.
    options.ramp = static_cast<int>(shader.Ramp());
    Gl::GlProgram* program = _programs.Get(item.mesh != nullptr ? Gl::EProgramKind::MESH : Gl::EProgramKind::DYNAMIC, options);
    if (program == nullptr) {
        return nullptr;
    }
    if (_state.program != program) {
        glUseProgram(program->id);
        _state.program = program;
        _state.material = nullptr;
    }
    // The stamp is raised by every DrawView. A program used by 200 items of one view gets the
    // camera once, and once more when the next view first uses it.
    if (program->viewStamp != _viewStamp) {
        SetViewUniforms(*program, view);
        program->viewStamp = _viewStamp;
    }
    return program;
}

// Sends the full set whatever the variant; GL ignores a write to location -1. For static meshes
// the shader takes colour, emission and specular from the instance record instead, so there these
// three matter only to skinned and dynamic items.
void GlRenderDevice::SetMaterialUniforms(const Gl::GlProgram& program, const Material& material)
{
    namespace SP = ShaderProperty;
    const Gl::ProgramUniforms& u = program.uniforms;
    const Color color = material.MainColor();
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    SetColor3(u.emission, material.GetColor(SP::EmissionColor()));
    glUniform1f(u.specular, material.GetFloat(SP::Specular()));
    // Keeps the effect within the range the ramp code is built for: 0 untouched, 1 complete.
    glUniform1f(u.ramp, std::clamp(material.GetFloat(SP::DissolveValue()), 0.0f, 1.0f));
    SetColor3(u.rampColor, material.GetColor(SP::RampColor()));
    glUniform1f(u.rampSpecular, material.GetFloat(SP::RampSpecular()));
    SetColor3(u.edgeColor, material.GetColor(SP::EdgeColor()));
    glUniform1f(u.edgeWidth, material.GetFloat(SP::EdgeWidth()));
    glUniform1f(u.noiseScale, material.GetFloat(SP::NoiseScale()));
}

// The item's own image wins over the material's main texture and is clamped, so its edges do not
// bleed in from the far side. With neither, the cache's White() is bound, because the shaders
// sample u_MainTex in any case.
GLuint GlRenderDevice::TextureFor(const DrawItem& item, const Material& material)
{
    if (item.image != nullptr) {
        return _textures.Get(*item.image, EFilterMode::BILINEAR, EWrapMode::CLAMP, _frame, _stats);
    }
    const Texture* texture = material.GetTexture(ShaderProperty::MainTex());
    if (texture == nullptr) {
        return _textures.White();
    }
    return _textures.Get(texture->Image(), texture->Filter(), texture->Wrap(), _frame, _stats);
}

// Fills the background with one screen-covering triangle. It sets its GL state directly, without
// going through _state.
void GlRenderDevice::DrawSky(const RenderView& view, const Material& sky)
{
    namespace SP = ShaderProperty;
    Gl::GlProgram* program = _programs.Get(Gl::EProgramKind::SKY);
    if (program == nullptr) {
        return;
    }
    // At the far plane, drawn only where nothing nearer was.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth of 1 equals the cleared depth, so a strict GL_LESS would reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glUseProgram(program->id);
    Mat4 rotationOnly = view.view;
    // The fourth column holds the camera's translation. Without it the unprojected points are pure
    // directions, and the sky does not shift as the camera moves.
    rotationOnly[3] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const Mat4 inverse = glm::inverse(view.projection * rotationOnly);
    const Gl::ProgramUniforms& u = program->uniforms;
    glUniformMatrix4fv(u.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    SetColor3(u.topColor, sky.GetColor(SP::TopColor()));
    SetColor3(u.horizonColor, sky.GetColor(SP::HorizonColor()));
    SetColor3(u.bottomColor, sky.GetColor(SP::BottomColor()));
    glUniform1f(u.exponent, sky.GetFloat(SP::Exponent()));
    const Texture* panorama = sky.GetTexture(SP::MainTex());
    glUniform1i(u.useTexture, panorama != nullptr ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D,
        panorama != nullptr ? _textures.Get(panorama->Image(), panorama->Filter(), panorama->Wrap(), _frame, _stats)
                            : _textures.White());
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
    glEnable(GL_DEPTH_TEST);
    // Program, texture, blending and depth mask have all changed, so everything is forgotten and
    // the next item binds afresh.
    _state = {};
}

// Relies on the sorting: it stops at the first item past the alpha-test queue and would miss an
// opaque one behind it. Returns 0 for an empty list.
std::size_t GlRenderDevice::OpaqueEnd(std::span<const DrawItem> items)
{
    // Items come sorted by queue; every shader up to the alpha-test queue is opaque and writes depth.
    std::size_t end = 0;
    while (end < items.size() && items[end].queue <= RenderQueue::AlphaTest) {
        ++end;
    }
    return end;
}

// Draws one camera: clear, upload, opaque items, sky, then the rest. The upload has to precede all
// drawing, because DrawRun looks up instance records by item index.
void GlRenderDevice::DrawView(const RenderView& view, std::span<const DrawItem> items, std::span<const DynamicVertex> vertices)
{
    ++_viewStamp;
    ++_stats.cameras;
    BeginView(view);
    UploadGeometry(items, vertices);
    // The sky goes behind everything, so it is drawn after the opaque items, which write depth,
    // and only where they left the far plane: on a software rasteriser every pixel of sky the
    // scene covers is shading saved. Blended items come after it, over it.
    const bool hasSky = view.clear == ECameraClear::SKYBOX && view.sky != nullptr;
    // Without a sky there is nothing to slip in between, so all items go through the first loop
    // and the second does not run.
    const std::size_t opaqueEnd = hasSky ? OpaqueEnd(items) : items.size();
    for (std::size_t i = 0; i < opaqueEnd;) {
        // Cutting the span at the end keeps a run from reaching across the sky. It still starts at
        // item 0, so indices match _instanceStart. DrawRun returns at least i + 1, so the loop
        // ends.
        i = DrawRun(view, items.first(opaqueEnd), i);
    }
    if (hasSky) {
        DrawSky(view, *view.sky);
    }
    for (std::size_t i = opaqueEnd; i < items.size();) {
        i = DrawRun(view, items, i);
    }
    // Binding an index buffer is recorded in the bound vertex array, so a later upload could
    // otherwise change the last mesh's indices.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderDevice::BeginView(const RenderView& view)
{
    glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    glEnable(GL_SCISSOR_TEST);
    // The viewport alone does not limit glClear; the scissor keeps one camera's clear out of
    // another's part of the frame.
    glScissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    GLbitfield clear = 0;
    if (view.clear != ECameraClear::NOTHING) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    // A skybox camera with a sky clears depth only, as DrawSky covers each pixel left at the far
    // plane. Without one it falls back to its clear colour.
    if (view.clear == ECameraClear::SOLID_COLOR || (view.clear == ECameraClear::SKYBOX && view.sky == nullptr)) {
        clear |= GL_COLOR_BUFFER_BIT;
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
    }
    if (clear != 0) {
        glDepthMask(GL_TRUE);
        // The depth mask was just changed behind UseShaderState's back; forgetting the shader
        // makes the next item set it again.
        _state.shader = nullptr;
        glClear(clear);
    }
}

// Refills both streaming buffers for one view. The buffer names stay the same, so vertex arrays
// that point into them remain valid.
void GlRenderDevice::UploadGeometry(std::span<const DrawItem> items, std::span<const DynamicVertex> vertices)
{
    // Every static item's matrix and material values go up in one buffer; batches then point
    // into it. Items come sorted, so a material's values are read once per run.
    _instances.clear();
    // -1 marks items with no record. For static, skinned, static, static the entries become 0, -1,
    // 1, 2.
    _instanceStart.assign(items.size(), -1);
    const Material* previous = nullptr;
    Vec4 tint{1.0f};
    Vec4 surface{0.0f};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.mesh == nullptr || item.bones != nullptr) {
            continue;
        }
        if (item.material != previous) {
            previous = item.material;
            tint = InstanceTint(*item.material);
            surface = InstanceSurface(*item.material);
        }
        _instanceStart[i] = static_cast<std::int32_t>(_instances.size());
        _instances.push_back({item.model, tint, surface});
    }
    // A view with no static meshes still uploads one default record, which keeps the buffer from
    // becoming empty.
    if (_instances.empty()) {
        _instances.emplace_back();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Gl::GlInstance)), _instances.data(),
        GL_STREAM_DRAW);
    if (!vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)), vertices.data(),
            GL_STREAM_DRAW);
    }
}

// An item that cannot be drawn is skipped by returning first + 1, so one missing program or mesh
// does not stop the rest of the view.
std::size_t GlRenderDevice::DrawRun(const RenderView& view, std::span<const DrawItem> items, std::size_t first)
{
    const DrawItem& item = items[first];
    // The background comes from the view's own sky material, not from items.
    if (item.material->GetShader().Pass() == EShaderPass::SKY) {
        return first + 1;
    }
    const Gl::GlProgram* program = BindMaterial(item, view);
    if (program == nullptr) {
        return first + 1;
    }
    if (item.mesh == nullptr) {
        DrawDynamic(item);
        return first + 1;
    }
    const Gl::GlMesh* gpu = _meshes.Get(*item.mesh, _frame, _stats);
    if (gpu == nullptr || item.subMesh < 0 || static_cast<std::size_t>(item.subMesh) >= gpu->subMeshes.size()
        || gpu->subMeshes[static_cast<std::size_t>(item.subMesh)].second == 0) {
        return first + 1;
    }
    const auto [firstIndex, indexCount] = gpu->subMeshes[static_cast<std::size_t>(item.subMesh)];
    // Index 300 becomes byte offset 1200, as indices are 32-bit.
    const IndexRange indices{ByteOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(indexCount)};
    // Must be bound before DrawInstanced, whose attribute pointers are written into the bound
    // vertex array.
    glBindVertexArray(gpu->vao);
    if (item.bones != nullptr) {
        DrawSkinned(item, *program, indices);
        return first + 1;
    }
    const std::size_t end = InstancedRunEnd(items, first);
    DrawInstanced(items, first, end, indices);
    return end;
}

// The order matters: the program must be current before material values are sent, and the fog
// colour must follow the view's uniforms, which write it too.
const Gl::GlProgram* GlRenderDevice::BindMaterial(const DrawItem& item, const RenderView& view)
{
    const Material& material = *item.material;
    const Shader& shader = material.GetShader();
    UseShaderState(shader);
    const Gl::GlProgram* program = UseProgram(item, view);
    if (program == nullptr) {
        return nullptr;
    }
    if (_state.material != &material) {
        SetMaterialUniforms(*program, material);
        // Additive light must not be tinted towards the fog colour, only faded out.
        const Color fog = shader.Blend() == EBlendMode::ADDITIVE ? Color{0, 0, 0, 1} : view.fog.color;
        SetColor3(program->uniforms.fogColor, fog);
        _state.material = &material;
    }
    const GLuint texture = TextureFor(item, material);
    if (_state.texture != texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        _state.texture = texture;
    }
    return program;
}

// firstVertex counts from the start of the vertices uploaded for this view. They carry no index
// buffer; each three in a row form a triangle.
void GlRenderDevice::DrawDynamic(const DrawItem& item)
{
    if (item.vertexCount == 0) {
        return;
    }
    glBindVertexArray(_dynamicVao);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.firstVertex), static_cast<GLsizei>(item.vertexCount));
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(item.vertexCount / 3);
}

// The bone matrices alone place the vertices; item.model is not sent, so they must lead all the
// way to world space.
void GlRenderDevice::DrawSkinned(const DrawItem& item, const Gl::GlProgram& program, const IndexRange& indices)
{
    glFrontFace(GL_CW);
    // Capped at the length of the shader's u_Bones array.
    glUniformMatrix4fv(program.uniforms.bones, std::min(item.boneCount, Gl::MaxGpuBones), GL_FALSE, &item.bones[0][0][0]);
    glDrawElements(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT, indices.offset);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices.count / 3);
}

// Compares each follower with the first item and stops at the first mismatch, so drawing order is
// kept. Dynamic items fail on the mesh, skinned ones on the bones, so a run's instance records lie
// next to each other in the buffer.
std::size_t GlRenderDevice::InstancedRunEnd(std::span<const DrawItem> items, std::size_t first)
{
    // The run of items drawing the same mesh the same way; their own colours, emission and
    // specular come per instance.
    const DrawItem& item = items[first];
    // Winding is set once per draw call, so mirrored and plain items cannot share one.
    const bool mirrored = IsMirrored(item);
    std::size_t end = first + 1;
    while (end < items.size()) {
        const DrawItem& next = items[end];
        if (next.mesh != item.mesh || next.subMesh != item.subMesh || next.image != item.image || next.bones != nullptr
            || !DrawTogether(item, next) || IsMirrored(next) != mirrored) {
            break;
        }
        ++end;
    }
    return end;
}

// Draws items from first up to, not including, end. GL 3.3 and ES 3.0 have no base-instance draw,
// so the run's start is set by moving the attribute pointers to its first record.
void GlRenderDevice::DrawInstanced(std::span<const DrawItem> items, std::size_t first, std::size_t end, const IndexRange& indices)
{
    // A mirroring matrix turns clockwise faces anticlockwise on screen.
    glFrontFace(IsMirrored(items[first]) ? GL_CCW : GL_CW);
    // The pointers capture the buffer bound now, and UploadGeometry may have left the dynamic one
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t records = static_cast<std::size_t>(_instanceStart[first]) * sizeof(Gl::GlInstance);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Gl::GlInstance));
    // A mat4 attribute takes four consecutive locations, one per column; column 2 begins two Vec4
    // into the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(Gl::Attribute::Model + column, 4, GL_FLOAT, GL_FALSE, stride,
            ByteOffset(records + offsetof(Gl::GlInstance, model) + column * sizeof(Vec4)));
    }
    glVertexAttribPointer(Gl::Attribute::Tint, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(records + offsetof(Gl::GlInstance, tint)));
    glVertexAttribPointer(Gl::Attribute::Surface, 4, GL_FLOAT, GL_FALSE, stride,
        ByteOffset(records + offsetof(Gl::GlInstance, surface)));
    const auto count = static_cast<GLsizei>(end - first);
    glDrawElementsInstanced(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT, indices.offset, count);
    ++_stats.drawCalls;
    // A mesh of 36 indices drawn for 5 items adds 60 triangles but a single draw call.
    _stats.triangles += static_cast<int>(indices.count / 3) * count;
    if (count > 1) {
        _stats.instancedItems += count;
    }
}

void GlRenderDevice::DrawOverlay(const UiDrawList& list)
{
    _overlay.Draw(list, _frameSize, _programs, _textures, _frame, _stats);
    // The overlay pass gets the caches but not _state, so what it bound is unknown here and the
    // record is cleared.
    _state = {};
}

// Ends the frame started by BeginFrame. A capture is filled only for an offscreen frame; otherwise
// the structure is left untouched.
void GlRenderDevice::EndFrame(CapturedFrame* capture)
{
    if (_offscreen && capture != nullptr) {
        capture->width = _frameSize.x;
        capture->height = _frameSize.y;
        // Four bytes per pixel: 800x600 takes 1,920,000. Rows are thus multiples of four and the
        // pack alignment adds no padding.
        capture->rgba.resize(static_cast<std::size_t>(_frameSize.x) * static_cast<std::size_t>(_frameSize.y) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // Has to run while the capture framebuffer is still bound. GL delivers the bottom row
        // first.
        glReadPixels(0, 0, _frameSize.x, _frameSize.y, GL_RGBA, GL_UNSIGNED_BYTE, capture->rgba.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!_offscreen) {
        _surface.Present();
    }
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        // Static, so the first error is logged once per process; a fault that recurs each frame
        // does not flood the log.
        static bool reported = false;
        if (!reported) {
            reported = true;
            spdlog::error("renderer: OpenGL reported error 0x{:x} during a frame", static_cast<unsigned>(error));
        }
    }
    // Stats() returns this copy, so callers see the last finished frame and not half-counted
    // numbers.
    _lastStats = _stats;
}

} // namespace Quillmont::Engine
