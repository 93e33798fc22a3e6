/*
 * Resolves a body's scene references and performs its burst. Each reference is looked up at the
 * moment of use, so an object destroyed since loading is skipped or replaced by the fallback.
 */
#include "game/reactions/rampedbodies/RampedBodyItem.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/render/BaseRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

Engine::SceneObject& RampedBodyItem::GetSceneObject() const
{
    // Unset and already destroyed roots both fall back to the owner, so callers can rely on a
    // reference.
    if (Engine::SceneObject* root = _sceneObject.Get()) {
        return *root;
    }
    return Owner();
}

void RampedBodyItem::SetVisible(bool value)
{
    GetSceneObject().SetActive(value);
}

void RampedBodyItem::Burst()
{
    if (Engine::SceneObject* particles = _particles.Get()) {
        particles->SetActive(true);
    }
    for (const Engine::Ref<Engine::BaseRenderer>& ref : _renderers) {
        if (Engine::BaseRenderer* renderer = ref.Get()) {
            renderer->SetEnabled(false);
        }
    }
}

std::function<void()> RampedBodyItem::BurstStep()
{
    // The step holds a Ref instead of a plain pointer because a ramp may run it many frames later.
    return WhileThere(*this, [](RampedBodyItem& live) { live.Burst(); });
}

void RampedBodyItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("transform", _transform);
    archive.Field("renderers", _renderers);
    archive.Field("particles", _particles);
}

void RampedBodyItem::Validate(Engine::ComponentValidation& validation) const
{
    if (_renderers.empty()) {
        validation.Error("/renderers", "the body names no renderers to ramp");
    }
    // Burst tolerates missing particles, but the renderers would then go off with nothing in their
    // place.
    if (!_particles) {
        validation.Error("/particles", "the body names no particle object to burst into");
    }
}

} // namespace Quillmont::PulpBlitz::Game
