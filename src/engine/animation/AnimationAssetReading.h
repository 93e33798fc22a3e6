#pragma once

#include "engine/animation/AnimationLoadResult.h"
#include "engine/asset/Json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Quillmont::Engine {

class Archive;

namespace Detail {

/// The archive's current node as plain JSON, for the animation recipe readers.
[[nodiscard]] nlohmann::json PlainJson(const Archive& archive);
/// Hands animation load errors to the archive, under its file and current pointer.
void ReportToArchive(Archive& archive, const std::vector<AnimationLoadError>& errors);

} // namespace Detail
} // namespace Quillmont::Engine
