#pragma once

namespace Quillmont::PulpBlitz::Game {

/// Something that can be cut apart (a sliced body, a sliced prop). Main thread only.
class IDeadable {
public:
    virtual ~IDeadable() = default;

    /// True once the item has been cut apart.
    [[nodiscard]] virtual bool IsDead() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
