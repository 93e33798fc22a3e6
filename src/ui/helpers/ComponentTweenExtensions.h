#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <type_traits>

namespace Quillmont::Tools {

/// Tweens of one value of a component that may be destroyed while they play.
class ComponentTweenExtensions {
public:
    ComponentTweenExtensions() = delete;

    /// From the value `getter` reads off `component` at the first update to `endValue` over
    /// `duration` seconds, written through `setter`. Both go through a reference, so the tween
    /// never touches the component once it is gone (reading `absentValue` instead), and the
    /// tween is bound to it, so it ends with it. `getter` and `setter` are anything
    /// `std::invoke` takes with the component: member function pointers or lambdas.
    template <Engine::TweenValue T, class C, class Getter, class Setter>
    static Engine::Tween DOValue(C& component, Getter getter, Setter setter, std::type_identity_t<T> absentValue, T endValue,
        float duration)
    {
        const Engine::Ref<C> target(component);
        Engine::Tween tween = Engine::Tweens::To<T>(
            [target, getter, absentValue] {
                const C* current = target.Get();
                return current != nullptr ? static_cast<T>(std::invoke(getter, *current)) : absentValue;
            },
            [target, setter](T value) {
                if (C* current = target.Get()) {
                    std::invoke(setter, *current, value);
                }
            },
            endValue, duration);
        tween.SetTarget(component);
        return tween;
    }
};

} // namespace Quillmont::Tools
