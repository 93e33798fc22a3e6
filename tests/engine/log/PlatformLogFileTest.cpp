// The log file beside the console: every level whatever the console shows, a fresh file per
// run with a bounded number of earlier ones kept.
#include "PlatformLogFixture.h"
#include "ProcessRun.h"
#include "TempFolder.h"

#include "engine/log/PlatformLog.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

namespace fs = std::filesystem;
using Quillmont::Testing::ReadWhole;

class PlatformLogFileTest : public Testing::PlatformLogFixture {
protected:
    ~PlatformLogFileTest() override { PlatformLog::CloseFile(); }

    const Testing::TempFolder dir{"pb-platform-log-file"};
    const fs::path file = dir / "logs" / "game.log";
};

TEST_F(PlatformLogFileTest, TheFileRecordsEveryLevelWhileTheConsoleShowsWarningsAndUp)
{
    std::string error;
    ASSERT_TRUE(PlatformLog::OpenFile(file, error)) << error;
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("warn"));
    spdlog::trace("trace line");
    spdlog::debug("debug line");
    PlatformLog::Log(ELogType::LOG, "info line");
    PlatformLog::Log(ELogType::WARNING, "warn line");
    PlatformLog::Log(ELogType::EXCEPTION, "exception line");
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
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the player reads the log, as the preferences";
}

TEST_F(PlatformLogFileTest, EachOpeningStartsAFreshFileAndKeepsABoundedNumberOfEarlierOnes)
{
    const int runs = static_cast<int>(PlatformLog::LogFileBackups) + 3;
    for (int run = 0; run < runs; ++run) {
        std::string error;
        ASSERT_TRUE(PlatformLog::OpenFile(file, error)) << error;
        PlatformLog::Log(ELogType::LOG, "run " + std::to_string(run));
    }
    PlatformLog::CloseFile();

    EXPECT_EQ(ReadWhole(file).find("run " + std::to_string(runs - 2)), std::string::npos) << "the last run alone";
    EXPECT_NE(ReadWhole(file).find("run " + std::to_string(runs - 1)), std::string::npos);
    for (std::size_t back = 1; back <= PlatformLog::LogFileBackups; ++back) {
        const fs::path earlier = dir / "logs" / ("game." + std::to_string(back) + ".log");
        EXPECT_NE(ReadWhole(earlier).find("run " + std::to_string(runs - 1 - static_cast<int>(back))), std::string::npos)
            << earlier;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "logs")) {
        files.push_back(entry.path());
    }
    EXPECT_EQ(files.size(), PlatformLog::LogFileBackups + 1) << ::testing::PrintToString(files);
}

TEST_F(PlatformLogFileTest, AFileThatCannotBeMadeIsReportedAndTheConsoleGoesOn)
{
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
