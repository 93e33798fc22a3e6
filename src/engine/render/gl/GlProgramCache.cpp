/*
 * Builds shader programs on demand and keeps them in a map under a packed integer key. A lookup
 * without an entry compiles the vertex and then the fragment shader, links them, records the
 * uniform locations and assigns the sampler units. A failed build is stored as a null entry, so
 * later lookups return null without trying again. The map owns the programs, and its destruction
 * deletes their GL objects.
 */
#include "engine/render/gl/GlProgramCache.h"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>
#include <vector>

namespace Quillmont::Engine::Gl {

namespace {

int KeyOf(EProgramKind kind, const MeshProgramOptions& options)
{
    // The kind fills bits 0 to 3, so its values must stay below 16; a lit mesh with ramp 2 adds 16
    // + 128. Other kinds leave the options out, so every option set of such a kind shares one
    // program.
    int key = static_cast<int>(kind);
    if (kind == EProgramKind::MESH) {
        key |= (options.lit ? 1 : 0) << 4;
        key |= (options.skinned ? 1 : 0) << 5;
        // Two bits hold ramps 0 to 3; a ramp of 4 would share the key of ramp 0.
        key |= (options.ramp & 3) << 6;
    }
    return key;
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the terminator; at least one zeroed byte keeps the buffer a
        // valid string when there is no log.
        std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
        log = buffer.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgramCache::~GlProgramCache()
{
    for (auto& [key, program] : _programs) {
        if (program && program->id != 0) {
            glDeleteProgram(program->id);
        }
    }
}

GlProgram* GlProgramCache::Get(EProgramKind kind, const MeshProgramOptions& options)
{
    const int key = KeyOf(kind, options);
    auto it = _programs.find(key);
    if (it == _programs.end()) {
        // The map holds pointers, so a returned program keeps its address when later entries make
        // the map rehash.
        it = _programs.emplace(key, Build(kind, options)).first;
    }
    return it->second.get();
}

std::unique_ptr<GlProgram> GlProgramCache::Build(EProgramKind kind, const MeshProgramOptions& options) const
{
    std::string log;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource(kind, options, _dialect), log);
    // Skipped after a vertex failure, so `log` still holds that stage's message.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, FragmentSource(kind, options, _dialect), log) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        spdlog::error("renderer: shader program {} does not compile: {}", KeyOf(kind, options), log);
        return nullptr;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // GL keeps attached shaders alive until the program is deleted, so these calls just give up
    // our handles.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char buffer[2048] = {};
        glGetProgramInfoLog(id, sizeof(buffer), nullptr, buffer);
        spdlog::error("renderer: shader program {} does not link: {}", KeyOf(kind, options), buffer);
        glDeleteProgram(id);
        return nullptr;
    }
    auto program = std::make_unique<GlProgram>();
    program->id = id;
    ProgramUniforms& u = program->uniforms;
    auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    u.viewProjection = at("u_ViewProjection");
    u.view = at("u_View");
    u.bones = at("u_Bones");
    u.color = at("u_Color");
    u.mainTex = at("u_MainTex");
    u.lightDirection = at("u_LightDirection");
    u.lightColor = at("u_LightColor");
    u.ambient = at("u_Ambient");
    u.cameraPosition = at("u_CameraPosition");
    u.emission = at("u_Emission");
    u.specular = at("u_Specular");
    u.fogMode = at("u_FogMode");
    u.fogColor = at("u_FogColor");
    u.fogParams = at("u_FogParams");
    u.ramp = at("u_Ramp");
    u.rampColor = at("u_RampColor");
    u.rampSpecular = at("u_RampSpecular");
    u.edgeColor = at("u_EdgeColor");
    u.edgeWidth = at("u_EdgeWidth");
    u.noiseScale = at("u_NoiseScale");
    u.inverseViewProjection = at("u_InverseViewProjection");
    u.topColor = at("u_TopColor");
    u.horizonColor = at("u_HorizonColor");
    u.bottomColor = at("u_BottomColor");
    u.exponent = at("u_Exponent");
    u.useTexture = at("u_UseTexture");
    u.screenSize = at("u_ScreenSize");
    // `glUniform1i` writes to the bound program, so it must be bound here. The sampler units then
    // stay with the program and need no setting per draw.
    glUseProgram(id);
    // Programs sample their main texture from unit 0; the UI's further pictures from 1 to 3.
    if (u.mainTex >= 0) {
        glUniform1i(u.mainTex, 0);
    }
    // With unit 0 these make the four pictures of `GlOverlayPass::PicturesPerDraw`; the two must
    // change together. Programs without these samplers skip them.
    for (const auto& [name, unit] : {std::pair{"u_Tex1", 1}, std::pair{"u_Tex2", 2}, std::pair{"u_Tex3", 3}}) {
        if (const GLint location = at(name); location >= 0) {
            glUniform1i(location, unit);
        }
    }
    // A first-time `Get` therefore leaves no program bound, so callers must bind theirs after the
    // lookup.
    glUseProgram(0);
    return program;
}

} // namespace Quillmont::Engine::Gl
