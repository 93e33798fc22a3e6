#pragma once

namespace Quillmont::Project::Game {

/// Turns SIGINT and SIGTERM into a request to quit at the end of the frame, so that a run
/// stopped from outside still saves its preferences and tears down in order.
class QuitSignal {
public:
    static void Install();
    [[nodiscard]] static bool Requested();
};

} // namespace Quillmont::Project::Game
