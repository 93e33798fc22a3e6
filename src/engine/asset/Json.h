#pragma once

#include <nlohmann/json.hpp>

namespace Quillmont::Engine {

/// Parsed content JSON. Objects keep their authored key order, so a dictionary such as a
/// catalogue reads back in the order it was written.
using Json = nlohmann::ordered_json;

} // namespace Quillmont::Engine
