#include "engine/render/Light.h"

#include "engine/asset/Archive.h"
#include "engine/render/Renderer.h"

namespace Quillmont::Engine {

void Light::Visit(Archive& archive)
{
    // "type" names the component class in every template entry, so the kind of light needs a
    // key of its own.
    archive.Field("lightType", _type);
    archive.Field("color", _color);
    archive.Field("intensity", _intensity);
    archive.Field("shadows", _shadows);
}

Light::~Light()
{
    if (Renderer* renderer = Renderer::TryCurrent(); _registryIndex >= 0 && renderer != nullptr) {
        renderer->RemoveLight(*this);
    }
}

void Light::OnEnable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->AddLight(*this);
    }
}

void Light::OnDisable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->RemoveLight(*this);
    }
}

} // namespace Quillmont::Engine
