#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace Quillmont::Engine::Detail {

/// The identity of a member-function handler: the object it is called on and the method, so
/// that two subscriptions of the same `(owner, method)` compare equal.
struct MemberKey {
    const void* owner = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static MemberKey Of(const Owner* owner, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(methodBytes));
        MemberKey key;
        key.owner = static_cast<const void*>(owner);
        key.methodType = &typeid(Method);
        std::memcpy(key.methodBytes.data(), &method, sizeof(Method));
        return key;
    }

    /// Set for member handlers; lambdas have none.
    [[nodiscard]] bool IsMember() const { return methodType != nullptr; }

    friend bool operator==(const MemberKey& a, const MemberKey& b)
    {
        return a.owner == b.owner && a.methodType != nullptr && b.methodType != nullptr
            && *a.methodType == *b.methodType && a.methodBytes == b.methodBytes;
    }
};

} // namespace Quillmont::Engine::Detail
