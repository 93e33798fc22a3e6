/*
 * Builds the GLSL text of each program by joining strings: a version header, the defines that
 * select a mesh variant, then the bodies for the stage. Both public functions start with the same
 * header and defines, and a program's two stages must be asked for with the same kind, as the v_
 * outputs of one are the inputs of the other. ApplyFog is shared by the mesh and dynamic programs.
 * Attribute locations are fixed in the text and must match the ones the vertex arrays use.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace Quillmont::Engine::Gl {

namespace {

// Desktop GLSL accepts precision statements (they mean nothing there), so both dialects share
// them and the bodies stay identical.
std::string Header(EGlslDialect dialect)
{
    std::string header = dialect == EGlslDialect::GLSL_300_ES ? "#version 300 es\n" : "#version 330 core\n";
    // ES gives fragment shaders no default float precision, so without this line they would not
    // compile there.
    header += "precision highp float;\nprecision highp int;\n";
    return header;
}

// Turns the options into preprocessor switches. Only the mesh bodies test them, so other kinds get
// an empty string whatever the options say.
std::string Defines(EProgramKind kind, const MeshProgramOptions& options)
{
    std::string out;
    if (kind != EProgramKind::MESH) {
        return out;
    }
    if (options.lit) {
        out += "#define LIT 1\n";
    }
    if (options.skinned) {
        // The array length comes from the same constant that caps the bone upload in DrawSkinned,
        // so the two cannot drift apart.
        out += "#define SKINNED 1\n#define MAX_BONES " + std::to_string(MaxGpuBones) + "\n";
    }
    // Indexed by options.ramp: 1 frozen, 2 burnt, 3 dissolve. The names must match the #if tests
    // in MeshFragmentMain.
    static const char* const ramps[] = {"", "#define RAMP_FROZEN 1\n", "#define RAMP_BURNT 1\n", "#define RAMP_DISSOLVE 1\n"};
    // Zero or a value outside the table yields the plain variant without a ramp.
    if (options.ramp > 0 && options.ramp < 4) {
        out += ramps[options.ramp];
    }
    return out;
}

// f is the share of the surface colour that remains: 1 is clear, 0 is all fog. Linear fog from 10
// to 50 at depth 20 gives 30 / 40 = 0.75, and the max avoids dividing by zero when start equals
// end. With density 0.02, both exponential modes give 0.37 at depth 50, but at depth 25 the plain
// one keeps 0.61 and the squared one 0.78, so it stays clearer up close.
const char* const FogFunction = R"(
uniform int u_FogMode;
uniform vec3 u_FogColor;
uniform vec3 u_FogParams; // start, end, density

vec3 ApplyFog(vec3 color, float depth)
{
    if (u_FogMode == 0) {
        return color;
    }
    float f;
    if (u_FogMode == 1) {
        f = (u_FogParams.y - depth) / max(u_FogParams.y - u_FogParams.x, 0.0001);
    } else if (u_FogMode == 2) {
        f = exp(-u_FogParams.z * depth);
    } else {
        float d = u_FogParams.z * depth;
        f = exp(-d * d);
    }
    return mix(u_FogColor, color, clamp(f, 0.0, 1.0));
}
)";

// The model matrix is either a weighted blend of four bones or the instance's four columns.
// Nothing normalises the weights, so they must sum to 1. Normals use the inverse transpose to stay
// perpendicular under uneven scale: stretching x by 2 halves the normal's x. Their length is
// restored in the fragment stage. Depth is negated because the camera looks along -z.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
#ifdef SKINNED
layout(location = 4) in vec4 a_BoneIndex;
layout(location = 5) in vec4 a_BoneWeight;
uniform mat4 u_Bones[MAX_BONES];
uniform vec4 u_Color;
uniform vec3 u_Emission;
uniform float u_Specular;
#else
// Instanced: the matrix and the material values that may differ between instances.
layout(location = 6) in vec4 a_Model0;
layout(location = 7) in vec4 a_Model1;
layout(location = 8) in vec4 a_Model2;
layout(location = 9) in vec4 a_Model3;
layout(location = 10) in vec4 a_Tint;
layout(location = 11) in vec4 a_Surface; // emission rgb, specular a
#endif

uniform mat4 u_ViewProjection;
uniform mat4 u_View;

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_ObjectPosition;
out float v_Depth;
flat out vec4 v_Tint;
flat out vec4 v_Surface;

void main()
{
#ifdef SKINNED
    mat4 model = u_Bones[int(a_BoneIndex.x)] * a_BoneWeight.x + u_Bones[int(a_BoneIndex.y)] * a_BoneWeight.y
        + u_Bones[int(a_BoneIndex.z)] * a_BoneWeight.z + u_Bones[int(a_BoneIndex.w)] * a_BoneWeight.w;
    v_Tint = u_Color;
    v_Surface = vec4(u_Emission, u_Specular);
#else
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    v_Tint = a_Tint;
    v_Surface = a_Surface;
#endif
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = transpose(inverse(mat3(model))) * a_Normal;
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_ObjectPosition = a_Position;
    v_Depth = -(u_View * world).z;
    gl_Position = u_ViewProjection * world;
}
)";

// Inputs and noise helpers only; MeshFragmentMain must follow to complete the shader. Noise blends
// hashed values at the eight corners of a unit cell. RampNoise adds three scales of it with
// weights 0.5, 0.3 and 0.2, which sum to 1. Its cap of 0.999 lets a dissolve at ramp 1 discard
// every pixel.
const char* const MeshFragment = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_ObjectPosition;
in float v_Depth;
flat in vec4 v_Tint;
flat in vec4 v_Surface;

uniform sampler2D u_MainTex;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_CameraPosition;
uniform float u_Ramp;
uniform vec3 u_RampColor;
uniform float u_RampSpecular;
uniform vec3 u_EdgeColor;
uniform float u_EdgeWidth;
uniform float u_NoiseScale;

layout(location = 0) out vec4 o_Color;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x)
{
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
        mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
        f.z);
}

// 0 <= value < 1, sticking to the mesh as it moves.
float RampNoise()
{
    vec3 p = v_ObjectPosition * u_NoiseScale;
    return clamp(0.5 * Noise(p) + 0.3 * Noise(p * 2.03 + 7.1) + 0.2 * Noise(p * 4.01 + 3.3), 0.0, 0.999);
}
)";

const char* const MeshFragmentMain = R"(
void main()
{
    vec4 albedo = texture(u_MainTex, v_Uv) * v_Tint * v_Color;
    vec3 emission = v_Surface.rgb;
    float specular = v_Surface.a;
#if defined(RAMP_DISSOLVE)
    float n = RampNoise();
    if (n < u_Ramp) {
        discard;
    }
    float edge = u_Ramp > 0.0 ? 1.0 - smoothstep(0.0, max(u_EdgeWidth, 0.0001), n - u_Ramp) : 0.0;
    emission += u_EdgeColor * edge;
#elif defined(RAMP_FROZEN)
    // The ice creeps in unevenly over the surface it starts from (untouched at 0) and covers
    // everything at 1.
    float cover = clamp(u_Ramp * 1.3 - RampNoise() * 0.3, 0.0, 1.0);
    albedo.rgb = mix(albedo.rgb, u_RampColor, cover);
    specular = mix(specular, u_RampSpecular, cover);
    emission *= 1.0 - cover;
#elif defined(RAMP_BURNT)
    float n = RampNoise();
    float cover = clamp(u_Ramp * 1.3 - n * 0.3, 0.0, 1.0);
    albedo.rgb = mix(albedo.rgb, u_RampColor * (0.7 + 0.6 * n), cover);
    specular = mix(specular, u_RampSpecular, cover);
    emission *= 1.0 - cover;
    // Embers glow only along the advancing front, where the char is about half done.
    float front = 1.0 - abs(cover - 0.5) * 2.0;
    emission += u_EdgeColor * (front * front * front) * 0.6;
#endif
#ifdef LIT
    vec3 normal = normalize(v_Normal);
    float diffuse = max(dot(normal, -u_LightDirection), 0.0);
    vec3 color = albedo.rgb * (u_Ambient + u_LightColor * diffuse);
    if (specular > 0.0 && diffuse > 0.0) {
        vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
        vec3 halfway = normalize(toEye - u_LightDirection);
        color += u_LightColor * specular * pow(max(dot(normal, halfway), 0.0), 32.0);
    }
#else
    vec3 color = albedo.rgb;
#endif
    color += emission;
    o_Color = vec4(ApplyFog(color, v_Depth), albedo.a);
}
)";

// Needs no vertex buffer: vertex IDs 0, 1 and 2 alone yield the three corners. Setting z equal to
// w gives depth 1 after the divide.
const char* const SkyVertex = R"(
uniform mat4 u_InverseViewProjection;
out vec4 v_FarPoint;

void main()
{
    // One triangle covering the screen: (-1, -1), (3, -1), (-1, 3).
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // On the far plane (depth 1), behind everything the scene drew.
    gl_Position = vec4(p, 1.0, 1.0);
    // Homogeneous, so that interpolation stays exact; divided per pixel.
    v_FarPoint = u_InverseViewProjection * vec4(p, 1.0, 1.0);
}
)";

// The matrix carries no camera position, so the unprojected point is itself the view direction.
// Looking along +z reads the panorama's centre (0.5, 0.5), and +x reads u = 0.75. The clamp guards
// asin against rounding just past 1. In the gradient, height 0.25 with exponent 0.5 is halfway to
// the top colour; below the horizon the height is negated because pow is undefined for negative
// bases.
const char* const SkyFragment = R"(
in vec4 v_FarPoint;
uniform vec3 u_TopColor;
uniform vec3 u_HorizonColor;
uniform vec3 u_BottomColor;
uniform float u_Exponent;
uniform int u_UseTexture;
uniform sampler2D u_MainTex;

layout(location = 0) out vec4 o_Color;

void main()
{
    vec3 direction = normalize(v_FarPoint.xyz / v_FarPoint.w);
    vec3 color;
    if (u_UseTexture != 0) {
        // Equirectangular panorama: u around the horizon, v from straight down to straight up.
        float u = atan(direction.x, direction.z) / 6.2831853 + 0.5;
        float v = asin(clamp(direction.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        color = texture(u_MainTex, vec2(u, v)).rgb;
    } else if (direction.y >= 0.0) {
        color = mix(u_HorizonColor, u_TopColor, pow(direction.y, max(u_Exponent, 0.0001)));
    } else {
        color = mix(u_HorizonColor, u_BottomColor, pow(-direction.y, max(u_Exponent, 0.0001)));
    }
    o_Color = vec4(color, 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. Location 1 stays unused,
// which keeps uv and colour at the same locations as in the mesh shader.
const char* const DynamicVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_ViewProjection;
uniform mat4 u_View;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Depth;

void main()
{
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Depth = -(u_View * vec4(a_Position, 1.0)).z;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// Unlit: texture, vertex colour and material colour are multiplied. Fog changes only rgb, so
// blending still sees the original alpha.
const char* const DynamicFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in float v_Depth;
uniform vec4 u_Color;
uniform sampler2D u_MainTex;
layout(location = 0) out vec4 o_Color;

void main()
{
    vec4 color = texture(u_MainTex, v_Uv) * v_Color * u_Color;
    o_Color = vec4(ApplyFog(color.rgb, v_Depth), color.a);
}
)";

const char* const UiVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in float a_Slot;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform vec2 u_ScreenSize;
out vec2 v_Uv;
out vec4 v_Color;
flat out int v_Slot;

void main()
{
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Slot = int(a_Slot + 0.5);
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One draw samples up to four pictures (units 0 to 3); sampler arrays cannot be indexed by a
// varying in these GLSL versions, hence the branches. The UI has no mip levels, so sampling
// level 0 explicitly inside them is exact.
const char* const UiFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
flat in int v_Slot;
uniform sampler2D u_MainTex;
uniform sampler2D u_Tex1;
uniform sampler2D u_Tex2;
uniform sampler2D u_Tex3;
layout(location = 0) out vec4 o_Color;

void main()
{
    vec4 picture;
    if (v_Slot == 0) {
        picture = textureLod(u_MainTex, v_Uv, 0.0);
    } else if (v_Slot == 1) {
        picture = textureLod(u_Tex1, v_Uv, 0.0);
    } else if (v_Slot == 2) {
        picture = textureLod(u_Tex2, v_Uv, 0.0);
    } else {
        picture = textureLod(u_Tex3, v_Uv, 0.0);
    }
    o_Color = picture * v_Color;
}
)";

} // namespace

std::string VertexSource(EProgramKind kind, const MeshProgramOptions& options, EGlslDialect dialect)
{
    // The header must come first, since GLSL allows nothing but comments and white space before
    // #version.
    std::string source = Header(dialect) + Defines(kind, options);
    switch (kind) {
    case EProgramKind::MESH:
        return source + MeshVertex;
    case EProgramKind::SKY:
        return source + SkyVertex;
    case EProgramKind::DYNAMIC:
        return source + DynamicVertex;
    case EProgramKind::UI:
        return source + UiVertex;
    }
    // Reached only by a value outside the enum; the text then has no main.
    return source;
}

// Joins more pieces than the vertex side, and their order matters: GLSL needs a function declared
// before it is called, so FogFunction precedes the bodies that use ApplyFog.
std::string FragmentSource(EProgramKind kind, const MeshProgramOptions& options, EGlslDialect dialect)
{
    std::string source = Header(dialect) + Defines(kind, options);
    switch (kind) {
    case EProgramKind::MESH:
        return source + FogFunction + MeshFragment + MeshFragmentMain;
    // The sky takes no fog, so its colours reach the screen as the material gives them.
    case EProgramKind::SKY:
        return source + SkyFragment;
    case EProgramKind::DYNAMIC:
        return source + FogFunction + DynamicFragment;
    case EProgramKind::UI:
        return source + UiFragment;
    }
    return source;
}

} // namespace Quillmont::Engine::Gl
