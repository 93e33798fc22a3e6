#include "PlatformLogFixture.h"

#include "core/log/LogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Sample {
class LevelsController {};
} // namespace Quillmont::PulpBlitz::Game::Sample

namespace Quillmont::Tools {
namespace {

using Engine::ELogType;
using Engine::PlatformLog;
using Engine::Testing::NotificationRecorder;

class LogManagerTest : public Engine::Testing::PlatformLogFixture {};

TEST_F(LogManagerTest, GlobalLoggerWritesEveryLevelToThePlatformLogWithTypedArguments)
{
    NotificationRecorder recorder;
    const Engine::Logger global = LogManager::Loggger();
    EXPECT_EQ(global.Category(), "Global");
    EXPECT_EQ(LogManager::logLevel, Engine::ELogLevel::TRACE);

    global.Trace("LevelsController -> SetLevelConfig -> levelIndex = {0}", 3);
    global.Debug("LevelItem -> SetActive -> value = {0}", false);
    LogManager::Loggger().Debug("LevelItem -> SetActive -> {0}", "Stage_1");
    global.Warning("speed = {0}", 0.1f);
    global.Critical("type = {0}", ELogType::EXCEPTION);

    EXPECT_EQ(recorder.Conditions(),
        (std::vector<std::string>{"LevelsController -> SetLevelConfig -> levelIndex = 3",
            "LevelItem -> SetActive -> value = False", "LevelItem -> SetActive -> Stage_1", "speed = 0.1",
            "type = Exception"}));
    ASSERT_EQ(recorder.received.size(), 5u);
    EXPECT_EQ(recorder.received[0].type, ELogType::LOG);
    EXPECT_EQ(recorder.received[1].type, ELogType::LOG);
    EXPECT_EQ(recorder.received[3].type, ELogType::WARNING);
    EXPECT_EQ(recorder.received[4].type, ELogType::ERROR);
}

TEST_F(LogManagerTest, CategoryLoggersAreNamedByStringOrByUnqualifiedClassName)
{
    EXPECT_EQ(LogManager::GetLogger("AdsController").Category(), "AdsController");
    EXPECT_EQ(LogManager::GetLogger<PulpBlitz::Game::Sample::LevelsController>().Category(), "LevelsController");

    NotificationRecorder recorder;
    LogManager::GetLogger<PulpBlitz::Game::Sample::LevelsController>().Information("ready");
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"ready"}));
}

TEST_F(LogManagerTest, DisposeSilencesLoggersHandedOutAndALaterUseStartsAfresh)
{
    NotificationRecorder recorder;
    const Engine::Logger before = LogManager::GetLogger("Before");
    const Engine::Logger globalBefore = LogManager::Loggger();
    LogManager::Dispose();
    LogManager::Dispose();

    before.Error("dropped");
    globalBefore.Error("dropped too");
    EXPECT_TRUE(recorder.received.empty());

    LogManager::Loggger().Debug("teardown line {0}", 1);
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"teardown line 1"}));
}

TEST_F(LogManagerTest, GlobalLoggerOnAWorkerThreadIsRaisedAtTheNextDispatch)
{
    NotificationRecorder recorder;
    std::thread worker([] { LogManager::Loggger().Debug("MeshSlicer -> Slice -> parts = {0}", 2); });
    worker.join();
    EXPECT_TRUE(recorder.received.empty());
    PlatformLog::DispatchPending();
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"MeshSlicer -> Slice -> parts = 2"}));
}

} // namespace
} // namespace Quillmont::Tools
