#pragma once

#include "core/singletons/BaseComponentSingleton.h"
#include "engine/object/Ref.h"

namespace Quillmont::Tools {

/// A component that exists only when placed in the scene (or created by the container):
/// `Instance()` only searches and may return nullptr. A second one destroys its own object.
template <class T>
class SceneSingleton : public BaseComponentSingleton<T> {
public:
    static T* Instance()
    {
        if (!_instance) {
            _instance = BaseComponentSingleton<T>::FindInstance();
        }
        return _instance.Get();
    }
    bool IsInstance() { return Instance() == this; }

    void Awake() override { this->RegisterOrDestroy(_instance); }
    void OnDestroy() override { this->Unregister(_instance); }

protected:
    [[nodiscard]] bool IsRegistered() const { return _instance.Get() == this; }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Quillmont::Tools
