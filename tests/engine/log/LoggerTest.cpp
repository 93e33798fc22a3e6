/*
 * Follows messages from a Logger through its LoggerFactory to the outputs, checking level,
 * category, formatted text and the minimum level that filters them. The factory owns the outputs,
 * while most tests read the messages from a vector that lives outside it, so the record can still
 * be checked after the factory is gone. Loggers stay tied to their factory: a changed minimum, a
 * dispose or a destruction affects those already handed out. The last two tests cover disposal
 * while other threads log, and the mapping to the platform log.
 */
#include "PlatformLogFixture.h"
#include "ThreadGroup.h"

#include "engine/log/LoggerFactory.h"
#include "engine/log/PlatformLogOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quillmont::Engine {
namespace {

// Owns copies of the texts, because Write receives views that need not stay valid after the call.
struct Written {
    ELogLevel level;
    std::string category;
    std::string message;
};

// Appends without a lock, so it suits only tests that log from one thread. The vector must outlive
// the factory that owns this output.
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

// The number in each text is the level's position from lowest to highest, so "w 3" is also
// written[3] when nothing is filtered.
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
    // Covers the six messages of WriteOneOfEach; the seventh is checked on its own below, because
    // it shows that a bool is formatted as "True".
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
    // Each case gets a fresh factory and record. The minimum itself passes, so ERROR lets two
    // levels through, while NONE lets through not even CRITICAL.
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
    // Made before the change on purpose: a logger that kept its own copy of the minimum would
    // still write the Information message.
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
    // A second Dispose must do no harm.
    factory->Dispose();
    EXPECT_TRUE(factory->IsDisposed());
    EXPECT_EQ(factory->MinimumLevel(), ELogLevel::NONE);
    early.Error("after dispose");
    // Creating a logger from a disposed factory still works and gives one that writes nothing.
    factory->CreateLogger("Late").Error("from a logger made after dispose");
    EXPECT_TRUE(written.empty());

    auto second = MakeFactory(ELogLevel::TRACE, written);
    const Logger outliving = second->CreateLogger("Outliving");
    // The logger now outlives its factory, so using it must neither write nor touch the destroyed
    // object.
    second.reset();
    outliving.Critical("factory gone");
    EXPECT_FALSE(outliving.IsEnabled(ELogLevel::CRITICAL));
    EXPECT_TRUE(written.empty());

    const Logger detached;
    detached.Critical("never written");
    EXPECT_FALSE(detached.IsEnabled(ELogLevel::CRITICAL));
}

TEST(LoggerTest, LoggersBusyOnOtherThreadsGoSilentTheMomentTheFactoryIsDisposed)
{
    // Write runs on several threads at once here, so it only bumps an atomic counter instead of
    // appending to a vector.
    class CountingOutput final : public ILogOutput {
    public:
        explicit CountingOutput(std::atomic<int>& writes)
            : _writes(writes)
        {
        }
        void Write(ELogLevel, std::string_view, std::string_view) override { _writes.fetch_add(1); }

    private:
        std::atomic<int>& _writes;
    };
    constexpr int Workers = 4;
    std::atomic<int> writes{0};
    std::atomic<int> attempts{0};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<ILogOutput>> outputs;
    outputs.push_back(std::make_unique<CountingOutput>(writes));
    LoggerFactory factory(ELogLevel::TRACE, std::move(outputs));
    const Logger busy = factory.CreateLogger("Busy");
    // Attempts are counted after each call whether or not it wrote, so this wait still makes
    // progress once the factory is disposed.
    const auto waitForAttempts = [&](int count) {
        while (attempts.load() < count) {
            std::this_thread::yield();
        }
    };

    Quillmont::Testing::ThreadGroup workers(Workers, [&](int) {
        while (!stop.load()) {
            busy.Information("busy");
            attempts.fetch_add(1);
        }
    });
    // Makes sure the workers are really logging when Dispose comes; otherwise it might run before
    // any of them had started.
    waitForAttempts(1000);
    factory.Dispose();
    const int writesAtDispose = writes.load();
    EXPECT_FALSE(busy.IsEnabled(ELogLevel::CRITICAL)) << "still enabled while other threads keep writing";
    // Gives the workers 1000 more tries, so loggers that stayed active would far exceed the four
    // writes allowed below, one per thread already inside a call.
    waitForAttempts(attempts.load() + 1000);
    // Must come before Join(), as the workers loop until they see it.
    stop = true;
    workers.Join();
    EXPECT_LE(writes.load() - writesAtDispose, Workers) << "only the messages being written at that moment may complete";
}

class LoggerToPlatformLogTest : public Testing::PlatformLogFixture {};

TEST_F(LoggerToPlatformLogTest, LevelsMapToPlatformLogTypesAndTheTextIsOnlyTheMessage)
{
    std::vector<std::unique_ptr<ILogOutput>> outputs;
    outputs.push_back(std::make_unique<PlatformLogOutput>());
    LoggerFactory factory(ELogLevel::TRACE, std::move(outputs));
    // Created before anything is logged, so that it receives all six messages.
    Testing::NotificationRecorder recorder;

    WriteOneOfEach(factory.CreateLogger("Global"));

    // The platform has fewer types than there are levels: the lowest three share LOG, and CRITICAL
    // becomes ERROR like the level below it. The category "Global" must not show up in the text.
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
