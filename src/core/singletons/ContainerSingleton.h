#pragma once

#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"

namespace Quillmont::Tools {

/// A controller created by the container that other code reaches through `Instance()`.
/// The first one constructed registers; a second stays unregistered while the first lives.
template <class T>
class ContainerSingleton : public Engine::Di::IInitializable, public Engine::Di::ILateDisposable, public Engine::Lifetime {
public:
    // The slot holds the base: during construction `this` is not yet a T, so it is only
    // cast to T when read, by which time construction has finished.
    ContainerSingleton()
    {
        if (_instance == nullptr) {
            _instance = this;
        }
    }
    ~ContainerSingleton() override
    {
        // The container normally clears it in LateDispose; never leave it dangling.
        if (_instance == this) {
            _instance = nullptr;
        }
    }
    ContainerSingleton(const ContainerSingleton&) = delete;
    ContainerSingleton& operator=(const ContainerSingleton&) = delete;

    /// Subclasses call this first in their own `Initialize()`.
    void Initialize() override
    {
        if (_instance == nullptr) {
            _instance = this;
        }
    }
    void LateDispose() override
    {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

    static T* Instance() { return static_cast<T*>(_instance); }
    bool IsInstance() const { return _instance == this; }
    static bool HasInstance() { return _instance != nullptr; }

private:
    static inline ContainerSingleton* _instance = nullptr;
};

} // namespace Quillmont::Tools
