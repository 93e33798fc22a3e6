#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quillmont::Engine {

/// Names of an enum's members, for content files, logs and preference keys. Specialise it
/// next to the enum:
///
///     template <> struct EnumTraits<ELevelType> {
///         static constexpr std::array entries{std::pair{ELevelType::NONE, std::string_view("NONE")}, ...};
///     };
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries; };

/// The member name of `value`, or empty when it has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value)
{
    for (const auto& [member, name] : EnumTraits<E>::entries) {
        if (member == value) {
            return name;
        }
    }
    return {};
}

/// The member name of `value`, or its number in decimal when it has no name.
template <NamedEnum E>
std::string EnumNameOrNumber(E value)
{
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

/// The member called `name`, or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& [member, memberName] : EnumTraits<E>::entries) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

} // namespace Quillmont::Engine
