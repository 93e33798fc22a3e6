/*
 * Tweens a colour property of a material through a separate colour value: the tween moves that
 * value, and a callback copies it to the material while the material still exists.
 */
#include "ui/helpers/MaterialTweenExtensions.h"

#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace Quillmont::Tools {

Engine::Tween MaterialTweenExtensions::DOColor(Engine::Material& material, Engine::PropertyId propertyId, Engine::Color endValue, float duration)
{
    // The start colour is read at this call, not when the tween first updates.
    return DOColor(material, propertyId, material.GetColor(propertyId), endValue, duration);
}

Engine::Tween MaterialTweenExtensions::DOColor(Engine::Material& material, Engine::PropertyId propertyId, Engine::Color currentValue,
    Engine::Color endValue, float duration)
{
    material.SetColor(propertyId, currentValue);
    // Shared ownership keeps the value alive for the tween's callbacks, which outlive this
    // function.
    auto value = std::make_shared<Engine::Color>(currentValue);
    Engine::Ref<Engine::Material> target(material);
    auto write = [target, propertyId, value] {
        if (Engine::Material* m = target.Get()) {
            m->SetColor(propertyId, *value);
        }
    };
    Engine::Tween tween = Engine::Tweens::To<Engine::Color>([value] { return *value; }, [value](Engine::Color c) { *value = c; }, endValue, duration);
    // Completion writes as well, so the final colour arrives without depending on a last update
    // call.
    tween.SetTarget(material).OnUpdate(write).OnComplete(write);
    return tween;
}

} // namespace Quillmont::Tools
