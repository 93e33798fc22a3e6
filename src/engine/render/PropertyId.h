#pragma once

#include <string>
#include <string_view>

namespace Quillmont::Engine {

/// A shader property name ("_Color", "_DissolveValue") turned into a small number once, so
/// that materials look properties up by integer. The same name always gives the same id for
/// the whole run. Construct ids once (a static) where a property is set every frame.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    [[nodiscard]] int Value() const { return _value; }
    /// The name this id was made from.
    [[nodiscard]] const std::string& Name() const;

    friend bool operator==(PropertyId, PropertyId) = default;

private:
    int _value;
};

} // namespace Quillmont::Engine
