#pragma once

#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// Why the ad network could not load or display an ad: its numeric code and a description.
/// Immutable once made, so one instance may travel from the network's thread to the main one.
class IAdsErrorData {
public:
    virtual ~IAdsErrorData() = default;
    [[nodiscard]] virtual int GetCode() const = 0;
    [[nodiscard]] virtual const std::string& GetDescription() const = 0;
};

/// How error data travels between threads and events.
using AdsErrorDataPtr = std::shared_ptr<const IAdsErrorData>;

} // namespace Quillmont::PulpBlitz::Game
