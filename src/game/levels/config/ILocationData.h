#pragma once

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// What the rest of the game reads of a location's configuration.
class ILocationData {
public:
    virtual ~ILocationData() = default;
    /// Position in the locations list.
    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// The unwrapped index of the last selection (keeps growing over repetitions).
    [[nodiscard]] virtual int GetLocationIndex() const = 0;
    [[nodiscard]] virtual int GetLocationCompletedCount() const = 0;
    [[nodiscard]] virtual int GetIterationIndex() const = 0;
    [[nodiscard]] virtual bool IsRandomized() const = 0;
    /// Number of levels in the location.
    [[nodiscard]] virtual int GetItemsCount() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
