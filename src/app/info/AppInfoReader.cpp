/*
 * Gathers facts about the application, device and engine into a block of "label = value" lines and
 * writes it to the log as one message. BuildText pairs each label with a small reader function and
 * runs the readers in order, so a failing one can be caught and named. PrintData only adds the
 * prefix and logs the result.
 */
#include "app/info/AppInfoReader.h"

#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace Quillmont::Project::Game {

namespace {
std::string Bool(bool value)
{
    return value ? "True" : "False";
}
} // namespace

std::string AppInfoReader::BuildText()
{
    // The readers capture this reference, which works because they are all run before the function
    // returns.
    const Engine::ApplicationInfo& app = Engine::ApplicationInfo::Current();
    // A desktop build cannot tell whether its files were altered, who installed it, or a
    // cloud project id; those read empty.
    const std::vector<std::pair<const char*, std::function<std::string()>>> facts = {
        {"genuine = ", [] { return std::string(); }},
        {"genuineCheckAvailable = ", [] { return Bool(false); }},
        {"identifier = ", [&] { return app.identifier; }},
        {"productName = ", [&] { return app.productName; }},
        {"companyName = ", [&] { return app.companyName; }},
        {"version = ", [&] { return app.version; }},
        {"buildGUID = ", [&] { return app.buildGuid; }},
        {"engineVersion = ", [&] { return app.engineVersion; }},
        {"platform = ", [&] { return app.platform; }},
        {"systemLanguage = ", [] { return Engine::DeviceInfo::SystemLanguage(); }},
        {"installerName = ", [] { return std::string(); }},
        {"installMode = ", [] { return std::string("Unknown"); }},
        {"sandboxType = ", [] { return std::string("Unknown"); }},
        {"isEditor = ", [] { return Bool(Engine::ApplicationInfo::Current().isEditor); }},
        {"isBatchMode = ", [&] { return Bool(app.isBatchMode); }},
        {"internetReachability = ",
            [] { return std::string(Engine::EnumName(Engine::DeviceInfo::InternetReachability())); }},
        {"targetFrameRate = ",
            [] {
                // The engine clock may not exist when the text is built, for instance outside a
                // running engine; the rate then reads 0.
                const Engine::Time* time = Engine::Time::TryCurrent();
                return std::to_string(time != nullptr ? time->TargetFrameRate() : 0);
            }},
        {"dataPath = ", [&] { return app.dataPath; }},
        {"persistentDataPath = ", [&] { return app.persistentDataPath; }},
        {"temporaryCachePath = ", [&] { return app.temporaryCachePath; }},
        {"streamingAssetsPath = ", [&] { return app.streamingAssetsPath; }},
        {"consoleLogPath = ", [&] { return app.consoleLogPath; }},
        {"isPlaying = ", [&] { return Bool(app.isPlaying); }},
        {"isFocused = ", [&] { return Bool(app.isFocused); }},
        {"runInBackground = ", [&] { return Bool(app.runInBackground); }},
        {"backgroundLoadingPriority = ", [] { return std::string("BelowNormal"); }},
        {"cloudProjectId = ", [] { return std::string(); }},
        {"absoluteURL = ", [] { return std::string(); }},
    };
    // Lines are joined with breaks between them, so the block has none at its start or end.
    std::string text;
    for (const auto& [label, read] : facts) {
        try {
            // The whole line is built before the text is touched, so a reader that throws leaves
            // neither a bare label nor a stray line break.
            std::string line = std::string(label) + read();
            if (!text.empty()) {
                text += '\n';
            }
            text += line;
        } catch (const std::exception& e) {
            spdlog::error("AppInfoReader -> PrintData -> {}: {}", label, e.what());
            // The first failure ends the block. If reading "version" threw, the text would hold
            // the five lines from "genuine" to "companyName" and nothing after them.
            break;
        }
    }
    return text;
}

void AppInfoReader::PrintData()
{
    // The block is passed as an argument, not as the format string, so braces in a path or name
    // are printed as they are.
    spdlog::info("AppInfoReader -> PrintData: {}{}", "\n", BuildText());
}

} // namespace Quillmont::Project::Game
