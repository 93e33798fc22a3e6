#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

/// Collects what the engine logs (through spdlog's default logger) while it lives, so tests
/// can assert expected warnings.
class LogCapture {
public:
    LogCapture()
        : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256))
    {
        spdlog::default_logger()->sinks().push_back(_sink);
    }
    ~LogCapture()
    {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The messages so far, oldest first.
    [[nodiscard]] std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : _sink->last_raw()) {
            lines.emplace_back(message.payload.data(), message.payload.size());
        }
        return lines;
    }
    /// Messages that contain `text`.
    [[nodiscard]] int CountContaining(const std::string& text) const
    {
        const auto lines = Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    /// Whether any message so far contains `text`.
    [[nodiscard]] bool Contains(const std::string& text) const { return CountContaining(text) > 0; }
    /// How many formatted lines logged so far contain `text`.
    [[nodiscard]] int Count(const std::string& text) const
    {
        const std::vector<std::string> lines = _sink->last_formatted();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
};

} // namespace Quillmont::Engine::Testing
