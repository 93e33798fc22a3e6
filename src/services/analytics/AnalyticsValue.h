#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// One analytics parameter value as game code gives it.
using AnalyticsValue = std::variant<int, float, double, bool, std::string>;
/// Parameters by name, in the order they were added, as the services receive them (doubles
/// narrowed to floats, strings lower-cased).
using AnalyticsConvertedData = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace Quillmont::PulpBlitz::Game
