#include "engine/render/Light.h"

#include "engine/asset/Archive.h"
#include "engine/render/Renderer.h"

namespace Quillmont::Engine {

void Light::Visit(Archive& archive)
{
    archive.Field("type", _type);
    archive.Field("color", _color);
    archive.Field("intensity", _intensity);
    archive.Field("shadows", _shadows);
}

Light::~Light()
{
    if (_registryIndex >= 0 && Renderer::HasCurrent()) {
        Renderer::Current().RemoveLight(*this);
    }
}

void Light::OnEnable()
{
    if (Renderer::HasCurrent()) {
        Renderer::Current().AddLight(*this);
    }
}

void Light::OnDisable()
{
    if (Renderer::HasCurrent()) {
        Renderer::Current().RemoveLight(*this);
    }
}

} // namespace Quillmont::Engine
