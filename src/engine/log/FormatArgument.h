#pragma once

#include "engine/object/EnumNames.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Quillmont::Engine {

/// One typed argument of a composite format ("{0}", "{1}"...), and how it reads as text:
/// - integers in decimal; `char` as the character itself;
/// - `bool` as "True" / "False";
/// - `float` and `double` as the shortest decimal that reads back to the same value, with '.'
///   and no locale: plain digits for magnitudes in [1e-5, 1e15) ("0.1", "2.5", "1000000"),
///   exponent form outside it ("1e-07", "1e+20"); "nan", "inf", "-inf";
/// - enums by member name when `EnumTraits` names the value, else by number;
/// - strings verbatim;
/// - absent values (`nullptr`, a null `const char*`, an empty `std::optional`) as nothing.
///
/// It borrows string contents, so it is a transient: build it for one formatting call and
/// do not keep it past the arguments it was made from.
class FormatArgument {
public:
    /// An absent value.
    FormatArgument() = default;

    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, FormatArgument>)
    FormatArgument(const T& value) // implicit on purpose: built from the call's arguments
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            // absent
        } else if constexpr (std::is_same_v<V, bool>) {
            _value = value;
        } else if constexpr (std::is_same_v<V, char>) {
            _value = value;
        } else if constexpr (std::is_same_v<V, wchar_t> || std::is_same_v<V, char8_t>
            || std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t>) {
            static_assert(!sizeof(V), "wide characters are not log arguments; pass a UTF-8 string");
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            _value = static_cast<long long>(value);
        } else if constexpr (std::is_integral_v<V>) {
            _value = static_cast<unsigned long long>(value);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            _value = value;
        } else if constexpr (std::is_enum_v<V>) {
            SetEnum(value);
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            if (value != nullptr) {
                _value = std::string_view(value);
            }
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            _value = std::string_view(value);
        } else if constexpr (IsOptional<V>::value) {
            if (value.has_value()) {
                SetFromInner(*value);
            }
        } else {
            static_assert(!sizeof(V), "unsupported log argument type; pass a string made from it");
        }
    }

    /// Appends this value's text to `out`.
    void AppendTo(std::string& out) const;

    /// True for an absent value (it reads as nothing).
    [[nodiscard]] bool IsAbsent() const { return std::holds_alternative<std::monostate>(_value); }

private:
    template <class V>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};

    // Out of line on purpose: inlined into the caller, GCC 12 (-O3 with the sanitizers) warns
    // that an empty optional temporary's payload "may be used uninitialized", although the read
    // sits behind has_value().
    template <class V>
    [[gnu::noinline]] void SetFromInner(const V& inner)
    {
        *this = FormatArgument(inner);
    }

    template <class E>
    void SetEnum(E value)
    {
        if constexpr (NamedEnum<E>) {
            const std::string_view name = EnumName(value);
            if (!name.empty()) {
                _value = name;
                return;
            }
        }
        using U = std::underlying_type_t<E>;
        if constexpr (std::is_signed_v<U>) {
            _value = static_cast<long long>(value);
        } else {
            _value = static_cast<unsigned long long>(value);
        }
    }

    std::variant<std::monostate, bool, char, long long, unsigned long long, float, double, std::string_view>
        _value;
};

} // namespace Quillmont::Engine
