#pragma once

#include <memory>

namespace Quillmont::Engine {

/// Gives a plain (non-`Object`) class a life token, so that events and other weak holders can
/// tell that it was freed. Copies get a token of their own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

} // namespace Quillmont::Engine
