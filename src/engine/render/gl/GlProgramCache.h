#pragma once

#include "engine/render/gl/GlShaderSources.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace Quillmont::Engine::Gl {

/// Uniform locations of one program (-1 where the program has no such uniform; GL ignores
/// writes to -1).
struct ProgramUniforms {
    GLint viewProjection = -1;
    GLint view = -1;
    GLint bones = -1;
    GLint color = -1;
    GLint mainTex = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint cameraPosition = -1;
    GLint emission = -1;
    GLint specular = -1;
    GLint fogMode = -1;
    GLint fogColor = -1;
    GLint fogParams = -1;
    GLint ramp = -1;
    GLint rampColor = -1;
    GLint rampSpecular = -1;
    GLint edgeColor = -1;
    GLint edgeWidth = -1;
    GLint noiseScale = -1;
    GLint inverseViewProjection = -1;
    GLint topColor = -1;
    GLint horizonColor = -1;
    GLint bottomColor = -1;
    GLint exponent = -1;
    GLint useTexture = -1;
    GLint screenSize = -1;
};

/// A linked program and its uniforms. `viewStamp` lets the device set per-view uniforms once
/// per program and view.
struct GlProgram {
    GLuint id = 0;
    ProgramUniforms uniforms;
    std::uint64_t viewStamp = 0;
};

/// Compiles the renderer's programs on first use and keeps them. A program that fails to
/// build is logged once and yields nullptr from then on. Needs the GL context current.
class GlProgramCache {
public:
    explicit GlProgramCache(EGlslDialect dialect)
        : _dialect(dialect)
    {
    }
    ~GlProgramCache();
    GlProgramCache(const GlProgramCache&) = delete;
    GlProgramCache& operator=(const GlProgramCache&) = delete;

    [[nodiscard]] GlProgram* Get(EProgramKind kind, const MeshProgramOptions& options = {});

private:
    [[nodiscard]] std::unique_ptr<GlProgram> Build(EProgramKind kind, const MeshProgramOptions& options) const;

    EGlslDialect _dialect;
    std::unordered_map<int, std::unique_ptr<GlProgram>> _programs;
};

} // namespace Quillmont::Engine::Gl
