#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::Engine::Di {

class Container;

/// Adds bindings to a context while it is composed.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// An installer placed in a scene or a context template, with authored fields (the scene
/// instances and assets it binds).
class MonoInstaller : public Component, public IInstaller {};

} // namespace Quillmont::Engine::Di
