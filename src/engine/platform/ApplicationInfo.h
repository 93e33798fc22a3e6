#pragma once

#include <string>

namespace Quillmont::Engine {

/// What the running application knows about itself; filled by the app shell at start-up.
struct ApplicationInfo {
    std::string identifier = "com.quillmont.pulpblitz";
    std::string productName = "Pulp Blitz";
    std::string companyName = "Quillmont";
    std::string version = "0.1.0";
    /// Unique per build: the compiler's build date and time.
    std::string buildGuid = __DATE__ " " __TIME__;
    std::string engineVersion = "Quillmont Engine 0.1";
    std::string platform = "LinuxPlayer";
    /// Read-only game content (the asset root).
    std::string dataPath;
    /// Where preferences and service files are written.
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string streamingAssetsPath;
    std::string consoleLogPath;
    bool isBatchMode = false;
    /// Running inside the authoring tool rather than as a built player; never, for this shell.
    bool isEditor = false;
    bool isFocused = false;
    bool runInBackground = true;
    bool isPlaying = false;

    static ApplicationInfo& Current();
};

} // namespace Quillmont::Engine
