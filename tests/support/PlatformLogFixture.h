#pragma once

#include "LogCapture.h"

#include "engine/log/PlatformLog.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Quillmont::Engine::Testing {

/// Everything `PlatformLog::onMessage` raised while it lived, with the thread it was raised on.
class NotificationRecorder {
public:
    struct Received {
        std::string condition;
        std::string stackTrace;
        ELogType type;
        std::thread::id thread;
    };

    NotificationRecorder()
    {
        _token = PlatformLog::onMessage.Add([this](const std::string& condition, const std::string& stackTrace,
                                                ELogType type) {
            received.push_back(Received{condition, stackTrace, type, std::this_thread::get_id()});
        });
    }
    ~NotificationRecorder() { PlatformLog::onMessage.Remove(_token); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    [[nodiscard]] std::vector<std::string> Conditions() const
    {
        std::vector<std::string> conditions;
        for (const Received& r : received) {
            conditions.push_back(r.condition);
        }
        return conditions;
    }

    std::vector<Received> received;

private:
    EventToken _token = 0;
};

/// Installs the platform log with the console muted and a `CaptureSink` in its place; drops
/// whatever an earlier test left queued.
class PlatformLogFixture : public ::testing::Test {
protected:
    PlatformLogFixture()
    {
        PlatformLog::Install();
        EXPECT_TRUE(PlatformLog::SetMinimumLevel("off"));
        PlatformLog::DispatchPending();
        // First, so that it sees lines in the order the console prints them.
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.insert(sinks.begin(), capture);
    }
    ~PlatformLogFixture() override
    {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), capture), sinks.end());
        PlatformLog::DispatchPending();
    }

    std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
};

} // namespace Quillmont::Engine::Testing
