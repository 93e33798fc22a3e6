#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

/// Keeps every message that reaches it, with its level; any thread may log to it.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    /// The messages so far, oldest first.
    [[nodiscard]] std::vector<Line> Lines()
    {
        const std::lock_guard lock(mutex_);
        return _lines;
    }
    /// Their texts, oldest first.
    [[nodiscard]] std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const Line& line : Lines()) {
            texts.push_back(line.text);
        }
        return texts;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        _lines.push_back(Line{msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<Line> _lines;
};

/// Collects what the engine logs (through spdlog's default logger) while it lives, so tests
/// can assert the messages bad input or misuse produces.
class LogCapture {
public:
    LogCapture() { spdlog::default_logger()->sinks().push_back(_sink); }
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), _sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The messages so far, oldest first.
    [[nodiscard]] std::vector<std::string> Lines() const { return _sink->Texts(); }
    /// How many messages so far contain `text`.
    [[nodiscard]] int Count(const std::string& text) const
    {
        const std::vector<std::string> lines = Lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    /// Whether any message so far contains `text`.
    [[nodiscard]] bool Contains(const std::string& text) const { return Count(text) > 0; }

private:
    std::shared_ptr<CaptureSink> _sink = std::make_shared<CaptureSink>();
};

} // namespace Quillmont::Engine::Testing
