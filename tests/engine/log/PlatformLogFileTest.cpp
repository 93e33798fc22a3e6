// The log file beside the console: every level whatever the console shows, a fresh file per
// run with a bounded number of earlier ones kept.
#include "PlatformLogFixture.h"
#include "ProcessRun.h"
#include "TempFolder.h"
#include "ThreadGroup.h"

#include "engine/log/PlatformLog.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

namespace fs = std::filesystem;
using Quillmont::Testing::ReadWhole;

class PlatformLogFileTest : public Testing::PlatformLogFixture {
protected:
    // The open log file is shared state, so a test that stops early at an ASSERT would leave it
    // open for the next one. This body runs before the members are destroyed, so the file is
    // closed while its folder object still exists.
    ~PlatformLogFileTest() override { PlatformLog::CloseFile(); }

    // Must stay declared above file, whose initialiser reads it.
    const Testing::TempFolder dir{"pb-platform-log-file"};
    // Nothing here creates the "logs" folder, so OpenFile has to make it on the way.
    const fs::path file = dir / "logs" / "game.log";
};

TEST_F(PlatformLogFileTest, TheFileRecordsEveryLevelWhileTheConsoleShowsWarningsAndUp)
{
    std::string error;
    ASSERT_TRUE(PlatformLog::OpenFile(file, error)) << error;
    // Set after the opening, to show that a later change of the console level leaves the file's
    // level alone.
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("warn"));
    // LOG is printed at info, so the two levels below it are sent through spdlog directly.
    spdlog::trace("trace line");
    spdlog::debug("debug line");
    PlatformLog::Log(ELogType::LOG, "info line");
    PlatformLog::Log(ELogType::WARNING, "warn line");
    PlatformLog::Log(ELogType::EXCEPTION, "exception line");
    // Closed before reading, so the checks do not depend on when lines are flushed.
    PlatformLog::CloseFile();
    PlatformLog::Log(ELogType::ERROR, "after closing");

    EXPECT_EQ(capture->Texts(), (std::vector<std::string>{"warn line", "exception line", "after closing"}));
    const std::string written = ReadWhole(file);
    for (const char* line : {"trace line", "debug line", "info line", "warn line", "exception line"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    }
    EXPECT_EQ(written.find("after closing"), std::string::npos) << "a closed file takes nothing more";

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits. 0600 is read and write for the owner and nothing for the
    // group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the player reads the log, as the preferences";
}

TEST_F(PlatformLogFileTest, EachOpeningStartsAFreshFileAndKeepsABoundedNumberOfEarlierOnes)
{
    // Three runs more than there are backups. With 3 backups, runs 0 to 5 leave run 5 in the live
    // file and runs 4, 3 and 2 in the backups, so runs 0 and 1 must be gone.
    const int runs = static_cast<int>(PlatformLog::LogFileBackups) + 3;
    for (int run = 0; run < runs; ++run) {
        std::string error;
        // The previous run's file is still open here, so OpenFile has to finish with it before it
        // starts the next one.
        ASSERT_TRUE(PlatformLog::OpenFile(file, error)) << error;
        PlatformLog::Log(ELogType::LOG, "run " + std::to_string(run));
    }
    PlatformLog::CloseFile();

    EXPECT_EQ(ReadWhole(file).find("run " + std::to_string(runs - 2)), std::string::npos) << "the last run alone";
    EXPECT_NE(ReadWhole(file).find("run " + std::to_string(runs - 1)), std::string::npos);
    for (std::size_t back = 1; back <= PlatformLog::LogFileBackups; ++back) {
        // The number counts back from the live file: game.1.log holds the run just before the
        // last.
        const fs::path earlier = dir / "logs" / ("game." + std::to_string(back) + ".log");
        EXPECT_NE(ReadWhole(earlier).find("run " + std::to_string(runs - 1 - static_cast<int>(back))), std::string::npos)
            << earlier;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "logs")) {
        files.push_back(entry.path());
    }
    // The extra one is the live file. A backup numbered past the limit would show up here.
    EXPECT_EQ(files.size(), PlatformLog::LogFileBackups + 1) << ::testing::PrintToString(files);
}

TEST_F(PlatformLogFileTest, LinesLoggedOnSeveralThreadsAtOnceEachReachTheFileOnceAndWhole)
{
    constexpr int Threads = 4;
    constexpr int LinesEach = 200;
    std::string error;
    ASSERT_TRUE(PlatformLog::OpenFile(file, error)) << error;
    {
        // The inner block ends the group before the last dispatch and the close, since the counts
        // below need the workers' lines to be written by then.
        Quillmont::Testing::ThreadGroup workers(Threads, [](int worker) {
            for (int n = 0; n < LinesEach; ++n) {
                spdlog::debug("worker {} line {}", worker, n);
            }
        });
        for (int n = 0; n < LinesEach; ++n) {
            PlatformLog::Log(ELogType::LOG, "main line " + std::to_string(n));
            PlatformLog::DispatchPending();
        }
    }
    PlatformLog::DispatchPending();
    PlatformLog::CloseFile();

    std::map<std::string, int> seen;
    std::istringstream lines(ReadWhole(file));
    for (std::string line; std::getline(lines, line);) {
        // The text follows the time and the level: "[...] [debug] worker 2 line 17".
        const std::size_t start = line.rfind("] ");
        ASSERT_NE(start, std::string::npos) << line;
        ++seen[line.substr(start + 2)];
    }
    std::vector<std::string> wrong;
    for (int n = 0; n < LinesEach; ++n) {
        // Worker -1 stands for the main thread's lines.
        for (int worker = -1; worker < Threads; ++worker) {
            const std::string text = worker < 0 ? "main line " + std::to_string(n)
                                                : "worker " + std::to_string(worker) + " line " + std::to_string(n);
            // Looking up a missing text adds it with a count of 0. After this loop the map holds
            // all 5 x 200 = 1000 expected texts, so a larger size below can only come from an
            // unexpected line.
            if (seen[text] != 1) {
                wrong.push_back(text + " x" + std::to_string(seen[text]));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>((Threads + 1) * LinesEach)) << "no torn or extra lines";
}

TEST_F(PlatformLogFileTest, AFileThatCannotBeMadeIsReportedAndTheConsoleGoesOn)
{
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(dir / "not-a-folder") << "a file where the folder would be";
    std::string error;
    EXPECT_FALSE(PlatformLog::OpenFile(dir / "not-a-folder" / "game.log", error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("info"));
    PlatformLog::Log(ELogType::LOG, "still printed");
    EXPECT_EQ(capture->Texts(), (std::vector<std::string>{"still printed"}));
}

} // namespace
} // namespace Quillmont::Engine
