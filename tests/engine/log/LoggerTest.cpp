#include "PlatformLogFixture.h"

#include "engine/log/LoggerFactory.h"
#include "engine/log/PlatformLogOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::Engine {
namespace {

struct Written {
    ELogLevel level;
    std::string category;
    std::string message;
};

class RecordingOutput final : public ILogOutput {
public:
    explicit RecordingOutput(std::vector<Written>& written)
        : _written(written)
    {
    }
    void Write(ELogLevel level, std::string_view category, std::string_view message) override
    {
        _written.push_back(Written{level, std::string(category), std::string(message)});
    }

private:
    std::vector<Written>& _written;
};

std::unique_ptr<LoggerFactory> MakeFactory(ELogLevel minimum, std::vector<Written>& written)
{
    std::vector<std::unique_ptr<ILogOutput>> outputs;
    outputs.push_back(std::make_unique<RecordingOutput>(written));
    return std::make_unique<LoggerFactory>(minimum, std::move(outputs));
}

void WriteOneOfEach(const Logger& logger)
{
    logger.Trace("t {0}", 0);
    logger.Debug("d {0}", 1);
    logger.Information("i {0}", 2);
    logger.Warning("w {0}", 3);
    logger.Error("e {0}", 4);
    logger.Critical("c {0}", 5);
}

TEST(LoggerTest, EachMethodWritesItsLevelWithTheCategoryAndTheFormattedText)
{
    std::vector<Written> written;
    const auto factory = MakeFactory(ELogLevel::TRACE, written);
    const Logger logger = factory->CreateLogger("LevelItem");
    WriteOneOfEach(logger);
    logger.Debug("LevelItem -> SetActive -> value = {0}", true);

    ASSERT_EQ(written.size(), 7u);
    const ELogLevel levels[] = {ELogLevel::TRACE, ELogLevel::DEBUG, ELogLevel::INFORMATION, ELogLevel::WARNING,
        ELogLevel::ERROR, ELogLevel::CRITICAL};
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        EXPECT_EQ(written[i].level, levels[i]);
        EXPECT_EQ(written[i].category, "LevelItem");
    }
    EXPECT_EQ(written[3].message, "w 3");
    EXPECT_EQ(written[6].message, "LevelItem -> SetActive -> value = True");
}

TEST(LoggerTest, DefaultFactoryLetsEverythingThroughAndAMinimumDropsWhatIsBelowIt)
{
    struct Case {
        ELogLevel minimum;
        std::vector<ELogLevel> passed;
    };
    const Case cases[] = {
        {ELogLevel::TRACE,
            {ELogLevel::TRACE, ELogLevel::DEBUG, ELogLevel::INFORMATION, ELogLevel::WARNING, ELogLevel::ERROR,
                ELogLevel::CRITICAL}},
        {ELogLevel::INFORMATION, {ELogLevel::INFORMATION, ELogLevel::WARNING, ELogLevel::ERROR, ELogLevel::CRITICAL}},
        {ELogLevel::ERROR, {ELogLevel::ERROR, ELogLevel::CRITICAL}},
        {ELogLevel::CRITICAL, {ELogLevel::CRITICAL}},
        {ELogLevel::NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.minimum));
        std::vector<Written> written;
        const auto factory = MakeFactory(c.minimum, written);
        WriteOneOfEach(factory->CreateLogger("X"));
        std::vector<ELogLevel> passed;
        for (const Written& w : written) {
            passed.push_back(w.level);
        }
        EXPECT_EQ(passed, c.passed);
    }
    EXPECT_EQ(LoggerFactory().MinimumLevel(), ELogLevel::TRACE);
}

TEST(LoggerTest, ChangingTheMinimumAppliesToLoggersAlreadyHandedOut)
{
    std::vector<Written> written;
    const auto factory = MakeFactory(ELogLevel::TRACE, written);
    const Logger logger = factory->CreateLogger("X");
    factory->SetMinimumLevel(ELogLevel::WARNING);
    EXPECT_FALSE(logger.IsEnabled(ELogLevel::INFORMATION));
    EXPECT_TRUE(logger.IsEnabled(ELogLevel::WARNING));
    logger.Information("dropped");
    logger.Warning("kept");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].message, "kept");
}

TEST(LoggerTest, LoggersGoSilentWhenTheFactoryIsDisposedOrDestroyed)
{
    std::vector<Written> written;
    auto factory = MakeFactory(ELogLevel::TRACE, written);
    const Logger early = factory->CreateLogger("Early");
    factory->Dispose();
    factory->Dispose();
    EXPECT_TRUE(factory->IsDisposed());
    EXPECT_EQ(factory->MinimumLevel(), ELogLevel::NONE);
    early.Error("after dispose");
    factory->CreateLogger("Late").Error("from a logger made after dispose");
    EXPECT_TRUE(written.empty());

    auto second = MakeFactory(ELogLevel::TRACE, written);
    const Logger outliving = second->CreateLogger("Outliving");
    second.reset();
    outliving.Critical("factory gone");
    EXPECT_FALSE(outliving.IsEnabled(ELogLevel::CRITICAL));
    EXPECT_TRUE(written.empty());

    const Logger detached;
    detached.Critical("never written");
    EXPECT_FALSE(detached.IsEnabled(ELogLevel::CRITICAL));
}

class LoggerToPlatformLogTest : public Testing::PlatformLogFixture {};

TEST_F(LoggerToPlatformLogTest, LevelsMapToPlatformLogTypesAndTheTextIsOnlyTheMessage)
{
    std::vector<std::unique_ptr<ILogOutput>> outputs;
    outputs.push_back(std::make_unique<PlatformLogOutput>());
    LoggerFactory factory(ELogLevel::TRACE, std::move(outputs));
    Testing::NotificationRecorder recorder;

    WriteOneOfEach(factory.CreateLogger("Global"));

    const ELogType expected[] = {
        ELogType::LOG, ELogType::LOG, ELogType::LOG, ELogType::WARNING, ELogType::ERROR, ELogType::ERROR};
    ASSERT_EQ(recorder.received.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(recorder.received[i].type, expected[i]) << recorder.received[i].condition;
    }
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"t 0", "d 1", "i 2", "w 3", "e 4", "c 5"}));
}

} // namespace
} // namespace Quillmont::Engine
