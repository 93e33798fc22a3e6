#pragma once

#include <string>

namespace Quillmont::Project::Game {

/// Logs one block of platform facts at start-up.
class AppInfoReader {
public:
    /// Writes one informational message "AppInfoReader -> PrintData: " followed by a line
    /// break and a line "label = value" per fact. A fact that fails to read is logged and the
    /// lines gathered so far are still written.
    static void PrintData();
    /// The text of the facts block, without the prefix (for tests).
    static std::string BuildText();
};

} // namespace Quillmont::Project::Game
