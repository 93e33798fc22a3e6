/*
 * Holds the fixed set of built-in shaders as descriptions: pass, lighting, ramp, blending,
 * culling, queue and default property values. The table is built on first use, and both Find by
 * name and Get by enum value hand out objects from it, so a given shader keeps one address for the
 * whole run. DefaultFloat and DefaultColor then search the defaults stored in that object.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderProperty.h"

#include <cassert>
#include <memory>

namespace Quillmont::Engine {

namespace {

using P = EShaderPass;
using L = EShaderLighting;
using R = EShaderRamp;
using B = EBlendMode;
using C = ECullMode;

// The enum value is the index, so the 11 entries must fill slots 0 to 10 without a gap: Find
// dereferences each one it passes. A new shader needs both array sizes raised and its own add
// call.
const std::array<std::unique_ptr<Shader>, 11>& BuiltinShaders()
{
    namespace SP = ShaderProperty;
    // The lambda runs once, on the first call, and C++ makes other threads wait until it is done.
    static const auto table = [] {
        const Color white{1, 1, 1, 1};
        const Color ice{0.62f, 0.86f, 1.0f, 1.0f};
        const Color charred{0.05f, 0.04f, 0.035f, 1.0f};
        std::array<std::unique_ptr<Shader>, 11> shaders;
        // The slot comes from d.id, so the order of the calls below does not matter; of two with
        // the same id only the later would remain.
        auto add = [&](const Shader::Definition& d, std::vector<std::pair<PropertyId, float>> floats,
                       std::vector<std::pair<PropertyId, Color>> colors) {
            shaders[static_cast<std::size_t>(d.id)] = std::make_unique<Shader>(d, std::move(floats), std::move(colors));
        };
        const std::vector<std::pair<PropertyId, Color>> base{{SP::Color(), white}};
        add({EBuiltinShader::LIT, "Lit", P::MESH, L::LIT, R::NONE, B::OPAQUE, C::BACK, true, false, RenderQueue::Geometry},
            {}, base);
        add({EBuiltinShader::UNLIT, "Unlit", P::MESH, L::UNLIT, R::NONE, B::OPAQUE, C::BACK, true, false,
                RenderQueue::Geometry},
            {}, base);
        add({EBuiltinShader::TRANSPARENT, "Transparent", P::MESH, L::LIT, R::NONE, B::ALPHA, C::BACK, false, false,
                RenderQueue::Transparent},
            {}, base);
        // Lists no Color default, so DefaultColor gives transparent black for that property here.
        add({EBuiltinShader::SKY, "Sky", P::SKY, L::UNLIT, R::NONE, B::OPAQUE, C::NONE, false, false,
                RenderQueue::Background},
            {{SP::Exponent(), 1.0f}},
            {{SP::TopColor(), {0.22f, 0.42f, 0.82f, 1}}, {SP::HorizonColor(), {0.78f, 0.86f, 0.95f, 1}},
                {SP::BottomColor(), {0.32f, 0.32f, 0.36f, 1}}});
        add({EBuiltinShader::SPRITE, "Sprite", P::DYNAMIC, L::UNLIT, R::NONE, B::ALPHA, C::NONE, false, false,
                RenderQueue::Transparent},
            {}, base);
        add({EBuiltinShader::PARTICLE, "Particle", P::DYNAMIC, L::UNLIT, R::NONE, B::ALPHA, C::NONE, false, false,
                RenderQueue::Transparent},
            {}, base);
        add({EBuiltinShader::PARTICLE_ADDITIVE, "ParticleAdditive", P::DYNAMIC, L::UNLIT, R::NONE, B::ADDITIVE,
                C::NONE, false, false, RenderQueue::Transparent},
            {}, base);
        add({EBuiltinShader::DECAL, "Decal", P::MESH, L::LIT, R::NONE, B::ALPHA, C::BACK, false, true, RenderQueue::Decal},
            {}, base);
        add({EBuiltinShader::FROZEN, "Frozen", P::MESH, L::LIT, R::FROZEN, B::OPAQUE, C::BACK, true, false,
                RenderQueue::Geometry},
            {{SP::NoiseScale(), 6.0f}, {SP::RampSpecular(), 0.6f}}, {{SP::Color(), white}, {SP::RampColor(), ice}});
        add({EBuiltinShader::BURNT, "Burnt", P::MESH, L::LIT, R::BURNT, B::OPAQUE, C::BACK, true, false,
                RenderQueue::Geometry},
            {{SP::NoiseScale(), 5.0f}, {SP::EdgeWidth(), 0.12f}},
            {{SP::Color(), white}, {SP::RampColor(), charred}, {SP::EdgeColor(), {1.0f, 0.35f, 0.05f, 1}}});
        // The one opaque mesh entry in the AlphaTest queue; sorting compares queues first, so
        // items in it stay apart from Geometry ones.
        add({EBuiltinShader::DISSOLVE, "Dissolve", P::MESH, L::LIT, R::DISSOLVE, B::OPAQUE, C::BACK, true, false,
                RenderQueue::AlphaTest},
            {{SP::NoiseScale(), 4.0f}, {SP::EdgeWidth(), 0.08f}},
            {{SP::Color(), white}, {SP::EdgeColor(), {1.0f, 0.55f, 0.15f, 1}}});
        return shaders;
    }();
    return table;
}

} // namespace

Shader::Shader(const Definition& d, std::vector<std::pair<PropertyId, float>> floats,
    std::vector<std::pair<PropertyId, Color>> colors)
    : _id(d.id)
    , _name(d.name)
    , _pass(d.pass)
    , _lighting(d.lighting)
    , _ramp(d.ramp)
    , _blend(d.blend)
    , _cull(d.cull)
    , _depthWrite(d.depthWrite)
    , _polygonOffset(d.polygonOffset)
    , _queue(d.queue)
    , _floats(std::move(floats))
    , _colors(std::move(colors))
{
}

// The whole name must match, case included: "lit" does not find "Lit".
const Shader* Shader::Find(std::string_view name)
{
    for (const auto& shader : BuiltinShaders()) {
        if (shader->Name() == name) {
            return shader.get();
        }
    }
    return nullptr;
}

const Shader& Shader::Get(EBuiltinShader which)
{
    const auto index = static_cast<std::size_t>(which);
    assert(index < BuiltinShaders().size() && "unknown built-in shader");
    return *BuiltinShaders()[index];
}

// A property the shader does not list reads as 0: NoiseScale gives 6 for Frozen but 0 for Lit. A
// caller cannot tell a stored 0 from a missing entry.
float Shader::DefaultFloat(PropertyId id) const
{
    for (const auto& [key, value] : _floats) {
        if (key == id) {
            return value;
        }
    }
    return 0.0f;
}

// The fallback has alpha 0 as well, while the defaults in the table all have alpha 1.
Color Shader::DefaultColor(PropertyId id) const
{
    for (const auto& [key, value] : _colors) {
        if (key == id) {
            return value;
        }
    }
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

} // namespace Quillmont::Engine
