#pragma once

#include "core/singletons/BaseComponentSingleton.h"
#include "engine/object/Ref.h"

namespace Quillmont::Tools {

/// A component that must always exist: found in the scene or created on first access, also
/// mid-frame. A second one destroys its own object when it is created. A destroyed instance
/// counts as absent.
template <class T>
class AutoCreateSingleton : public BaseComponentSingleton<T> {
public:
    /// Never empty.
    static T& Instance()
    {
        if (!_instance) {
            _instance = BaseComponentSingleton<T>::FindInstance();
        }
        if (!_instance) {
            _instance = BaseComponentSingleton<T>::CreateInstance();
        }
        return *_instance.Get();
    }
    /// Whether `Instance()` is this object (may create one).
    bool IsInstance() { return &Instance() == this; }
    /// Whether an instance is registered; creates nothing.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    void Awake() override { this->RegisterOrDestroy(_instance); }
    void OnDestroy() override { this->Unregister(_instance); }

protected:
    /// Whether this object is the registered instance, without creating one.
    [[nodiscard]] bool IsRegistered() const { return _instance.Get() == this; }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Quillmont::Tools
