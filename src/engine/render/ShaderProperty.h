#pragma once

#include "engine/render/PropertyId.h"

namespace Quillmont::Engine::ShaderProperty {

/// Base colour, multiplied with the texture and vertex colours.
inline PropertyId Color()
{
    static const PropertyId id("_Color");
    return id;
}
/// Base texture (white when unset).
inline PropertyId MainTex()
{
    static const PropertyId id("_MainTex");
    return id;
}
/// Progress of the frozen, burnt and dissolve ramps: 0 original look, 1 fully ice, charred or gone.
inline PropertyId DissolveValue()
{
    static const PropertyId id("_DissolveValue");
    return id;
}
/// Colour a ramp moves towards (ice blue, charred black).
inline PropertyId RampColor()
{
    static const PropertyId id("_RampColor");
    return id;
}
/// Shine a ramp moves towards (polished ice, matt char); "_Specular" is the shine it starts from.
inline PropertyId RampSpecular()
{
    static const PropertyId id("_RampSpecular");
    return id;
}
/// Glow at the dissolve or burn front.
inline PropertyId EdgeColor()
{
    static const PropertyId id("_EdgeColor");
    return id;
}
/// Width of that glow, in noise units (0..1).
inline PropertyId EdgeWidth()
{
    static const PropertyId id("_EdgeWidth");
    return id;
}
/// Spatial frequency of the ramp noise, per metre of mesh space.
inline PropertyId NoiseScale()
{
    static const PropertyId id("_NoiseScale");
    return id;
}
/// Strength of the highlight of lit materials (0: matte).
inline PropertyId Specular()
{
    static const PropertyId id("_Specular");
    return id;
}
/// Added light that ignores the sun.
inline PropertyId EmissionColor()
{
    static const PropertyId id("_EmissionColor");
    return id;
}
/// Sky gradient: straight up, at the horizon, straight down.
inline PropertyId TopColor()
{
    static const PropertyId id("_TopColor");
    return id;
}
inline PropertyId HorizonColor()
{
    static const PropertyId id("_HorizonColor");
    return id;
}
inline PropertyId BottomColor()
{
    static const PropertyId id("_BottomColor");
    return id;
}
/// Sky gradient sharpness: above 1 keeps the horizon colour closer to the horizon.
inline PropertyId Exponent()
{
    static const PropertyId id("_Exponent");
    return id;
}

} // namespace Quillmont::Engine::ShaderProperty
