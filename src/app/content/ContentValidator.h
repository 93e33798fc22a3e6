#pragma once

#include "app/shell/LaunchOptions.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Quillmont::Project::Game {

/// What one content check found.
struct ContentReport {
    /// Every problem, one line each: "file: /json/pointer: reason".
    std::vector<std::string> errors;
    /// Files looked at: every JSON file of the folder, or the assets a run loads.
    std::size_t fileCount = 0;
};

/// The game's content rules, one set for `validate-content` and for the check the game runs
/// before play. Assets load the way the game loads them, headless (no window, no GL, null
/// devices, an engine of the check's own, gone when it returns); every template, level and
/// scene is instanced held, so no game code runs; each asset's and component's own checks
/// run; the physics layer table (Physics/Layers.json) is read as the game reads it. Every
/// problem is collected, none stops the check. Main thread, with no engine running.
class ContentValidator {
public:
    explicit ContentValidator(std::filesystem::path contentRoot);

    /// Every JSON file under the content folder: what ships.
    [[nodiscard]] ContentReport ValidateFolder() const;
    /// What a run with `options` loads: the application context, the scenes it plays (the
    /// developer scene and its level with `--dev-level`, the showcase with `--showcase`, else
    /// the build list's other scenes) and everything they lead to: levels, locations, enemies,
    /// weapons, bullets, sounds and the rest.
    [[nodiscard]] ContentReport ValidateRun(const LaunchOptions& options) const;
    /// `ValidateRun`, each problem logged as one error line; true when there is none. The
    /// game runs it before play, so broken content stops the start instead of the level.
    [[nodiscard]] bool CheckBeforePlay(const LaunchOptions& options) const;

private:
    std::filesystem::path _root;
};

} // namespace Quillmont::Project::Game
