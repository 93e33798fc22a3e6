#pragma once

#include "engine/object/Lifetime.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Quillmont::Engine {

/// A weak handle to a `Lifetime` object (the plain classes that are not scene objects): it
/// tests false and yields nullptr once the object is freed. `T` may be an interface; the
/// object it points at must then be a `Lifetime` too, or the handle stays empty. Never keep
/// the pointer it yields past the current call.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(std::nullptr_t) {}
    LifeRef(T* object)
        : _object(object)
        , _life(LifeOf(object))
    {
        if (_life.expired()) {
            _object = nullptr;
        }
    }
    LifeRef(T& object)
        : LifeRef(&object)
    {
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    LifeRef(const LifeRef<U>& other)
        : LifeRef(other.Get())
    {
    }

    /// The object, or nullptr once it was freed.
    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _object; }
    [[nodiscard]] bool IsValid() const { return !_life.expired(); }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset()
    {
        _object = nullptr;
        _life.reset();
    }

    friend bool operator==(const LifeRef& a, std::nullptr_t) { return !a.IsValid(); }

private:
    static std::weak_ptr<const void> LifeOf(T* object)
    {
        if (object == nullptr) {
            return {};
        }
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            return static_cast<const Lifetime*>(object)->LifeToken();
        } else {
            const auto* life = dynamic_cast<const Lifetime*>(object);
            return life != nullptr ? life->LifeToken() : std::weak_ptr<const void>{};
        }
    }

    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace Quillmont::Engine
