#pragma once

#include "engine/object/Lifetime.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRegistry.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Quillmont::Engine {

/// A weak handle to a `Lifetime` object (the plain classes that are not scene objects), or to
/// anything seen through an interface whose concrete type is a `Lifetime` or an `Object`: it
/// tests false and yields nullptr once that object is freed. An object that is neither cannot
/// tell when it goes, so the handle holds nothing for it (`IsWatchable` is false) rather than a
/// pointer that may dangle. Never keep the pointer it yields past the current call. Main thread
/// only.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(std::nullptr_t) {}
    LifeRef(T* object) { Reset(object); }
    LifeRef(T& object) { Reset(&object); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    LifeRef(const LifeRef<U>& other)
    {
        Reset(other.Get());
    }

    /// Whether a handle to `object` would read it until it is freed.
    [[nodiscard]] static bool IsWatchable(const T* object)
    {
        return AsLifetime(object) != nullptr || AsObject(object) != nullptr;
    }

    /// The object, or nullptr once it was freed (or when it could not be watched).
    [[nodiscard]] T* Get() const
    {
        if (_object == nullptr) {
            return nullptr;
        }
        if (_watchesObject) {
            return ObjectRegistry::Get().Find(_id) != nullptr ? _object : nullptr;
        }
        return _life.expired() ? nullptr : _object;
    }
    [[nodiscard]] bool IsValid() const
    {
        return _watchesObject ? ObjectRegistry::Get().Find(_id) != nullptr : !_life.expired();
    }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Watches `object` from now on; null (or an object that cannot be watched) holds nothing.
    void Reset(T* object = nullptr)
    {
        _object = nullptr;
        _id = {};
        _life.reset();
        _watchesObject = false;
        if (const Lifetime* life = AsLifetime(object)) {
            _object = object;
            _life = life->LifeToken();
        } else if (const Object* asObject = AsObject(object)) {
            _object = object;
            _id = asObject->Id();
            _watchesObject = true;
        }
    }

    friend bool operator==(const LifeRef& a, std::nullptr_t) { return !a.IsValid(); }

private:
    static const Lifetime* AsLifetime(const T* object)
    {
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const Lifetime*>(object);
        } else {
            return nullptr;
        }
    }
    static const Object* AsObject(const T* object)
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const Object*>(object);
        } else {
            return nullptr;
        }
    }

    T* _object = nullptr;
    ObjectId _id;
    std::weak_ptr<const void> _life;
    bool _watchesObject = false;
};

} // namespace Quillmont::Engine
