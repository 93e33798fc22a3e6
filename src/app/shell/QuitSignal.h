#pragma once

namespace Quillmont::Project::Game {

/// Turns SIGINT and SIGTERM into a request to quit at the end of the frame, so that a run
/// stopped from outside still saves its preferences, tears down in order and prints its
/// summary. A request made while the run starts up ends it before its first frame.
class QuitSignal {
public:
    /// Call first thing in `main`: until then the signals kill the process.
    static void Install();
    [[nodiscard]] static bool Requested();
};

} // namespace Quillmont::Project::Game
