#pragma once

#include <type_traits>

namespace Quillmont::Engine::Di {

/// The interfaces a class is bound under by "all" and "interfaces" bindings. A class declares
/// them as `using Interfaces = Di::InterfaceList<ILevelsController, ...>;` (the lifecycle
/// interfaces are found without being listed). C++ cannot list base classes by itself.
template <class... I>
struct InterfaceList {};

template <class T>
struct InterfacesOf {
    using Type = InterfaceList<>;
};

template <class T>
    requires requires { typename T::Interfaces; }
struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
};

} // namespace Quillmont::Engine::Di
