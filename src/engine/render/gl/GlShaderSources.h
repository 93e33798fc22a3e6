#pragma once

#include <string>

namespace Quillmont::Engine::Gl {

/// Which GLSL the context takes. The shader bodies are written once, precision-agnostic, and
/// get the matching header.
enum class EGlslDialect { GLSL_330_CORE, GLSL_300_ES };

/// The program families of the renderer.
enum class EProgramKind { MESH, SKY, DYNAMIC, UI };

/// Options compiled into a mesh program.
struct MeshProgramOptions {
    bool lit = true;
    bool skinned = false;
    /// 0 none, 1 frozen, 2 burnt, 3 dissolve.
    int ramp = 0;
};

/// Bones a skinned mesh program takes; keep equal to `SkinnedMeshRenderer::MaxGpuBones`.
inline constexpr int MaxGpuBones = 48;

/// Full source of one stage: version header, defines, body.
[[nodiscard]] std::string VertexSource(EProgramKind kind, const MeshProgramOptions& options, EGlslDialect dialect);
[[nodiscard]] std::string FragmentSource(EProgramKind kind, const MeshProgramOptions& options, EGlslDialect dialect);

} // namespace Quillmont::Engine::Gl
