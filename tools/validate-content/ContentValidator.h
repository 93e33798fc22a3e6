#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillmont::Tools::ValidateContent {

/// What one validation run found.
struct ValidationReport {
    /// Every problem, one line each: "file: /json/pointer: reason".
    std::vector<std::string> errors;
    /// JSON files looked at.
    std::size_t fileCount = 0;
};

/// Loads every JSON file under `contentRoot` the way the game does, headless (no window, no
/// GL, null devices), instances every template, level and scene held (no game code runs),
/// runs each asset's cross-file checks and collects every problem. The physics layer table
/// (Physics/Layers.json) is read as the game reads it. Needs no engine running; makes its own.
[[nodiscard]] ValidationReport ValidateContentFolder(const std::filesystem::path& contentRoot);

} // namespace Quillmont::Tools::ValidateContent
