#pragma once

#include "engine/object/Object.h"
#include "engine/object/ObjectRegistry.h"

#include <type_traits>

namespace Quillmont::Engine {

/// A weak, typed handle to an `Object`. Resolved on each use: it tests false and yields nullptr
/// once the object is destroyed. Never keep the pointer it yields past the current call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : _id(IdOf(object))
    {
    }
    Ref(T& object)
        : Ref(&object)
    {
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other)
        : Ref(other.Get())
    {
    }

    /// The object, or nullptr once it was destroyed.
    [[nodiscard]] T* Get() const
    {
        Object* found = ObjectRegistry::Get().Find(_id);
        if constexpr (std::is_base_of_v<Object, T>) {
            // A slot keeps its object for as long as its generation matches, and the id was
            // taken from a T, so the down-cast is exact.
            return static_cast<T*>(found);
        } else {
            return dynamic_cast<T*>(found);
        }
    }
    [[nodiscard]] bool IsValid() const { return ObjectRegistry::Get().Find(_id) != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    [[nodiscard]] ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsValid(); }

private:
    static ObjectId IdOf(T* object)
    {
        if (object == nullptr) {
            return {};
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->Id();
        } else {
            const auto* asObject = dynamic_cast<const Object*>(object);
            return asObject ? asObject->Id() : ObjectId{};
        }
    }

    ObjectId _id;
};

} // namespace Quillmont::Engine
