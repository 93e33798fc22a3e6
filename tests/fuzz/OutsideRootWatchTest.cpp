// The fuzz targets' check that nothing outside the content root is opened must see an escape
// when there is one, and stay quiet for everything a loader does inside the root.
#include "support/OutsideRootWatch.h"
#include "support/ScratchFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillmont::Fuzz {
namespace {

namespace fs = std::filesystem;

// Lays out a root two folders below the scratch folder, with a file to find in each folder above
// it, so both one and two steps out of the root can be told apart.
class OutsideRootWatchTest : public ::testing::Test {
protected:
    OutsideRootWatchTest()
    {
        // `Levels` must be a real folder: the system walks into it before it follows the ".."
        // segments behind it.
        fs::create_directories(root / "Levels");
        WriteBytes(root / "Levels" / "Level.json", "{}");
        WriteBytes(scratch.Path() / "a" / "Outside.json", "{}");
        WriteBytes(scratch.Path() / "Outside.json", "{}");
        fs::create_directories(scratch.Path() / "a" / "sibling");
    }

    ScratchFolder scratch{"pb-fuzz-watch-test"};
    // Built from `scratch`, so it has to stay declared after it.
    fs::path root = scratch.Path() / "a" / "content";
};

TEST_F(OutsideRootWatchTest, ReadsInsideTheRootAndWalksOfItAreNotReported)
{
    // Created once the fixture has written its files, so the setup comes before the watching
    // starts.
    OutsideRootWatch watch(scratch.Path(), root);
    EXPECT_EQ(ReadBytes(root / "Levels" / "Level.json"), "{}");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        (void)entry;
    }
    EXPECT_TRUE(fs::is_regular_file(root / ".." / "Outside.json")) << "a look without opening is no read";
    EXPECT_EQ(watch.TakeOpened(), std::vector<std::string>{});
}

TEST_F(OutsideRootWatchTest, FilesOpenedThroughParentSegmentsAreReported)
{
    OutsideRootWatch watch(scratch.Path(), root);
    struct Case {
        fs::path opened;
        fs::path reported;
    };
    // The paths are opened with their ".." segments but expected back resolved. In the second,
    // three steps up from `Levels` pass `content` and `a` and end in the scratch folder.
    const Case cases[] = {
        {root / ".." / "Outside.json", scratch.Path() / "a" / "Outside.json"},
        {root / "Levels" / ".." / ".." / ".." / "Outside.json", scratch.Path() / "Outside.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadBytes(c.opened), "{}") << c.opened;
        // Expecting exactly one entry also shows that the previous case's entry was taken out.
        EXPECT_EQ(watch.TakeOpened(), std::vector<std::string>{c.reported.string()}) << c.opened;
    }
}

TEST_F(OutsideRootWatchTest, ListingAFolderBesideTheRootIsReported)
{
    OutsideRootWatch watch(scratch.Path(), root);
    // The folder is empty, so the loop body never runs; opening the folder is itself what must be
    // reported.
    for (const auto& entry : fs::directory_iterator(root / ".." / "sibling")) {
        (void)entry;
    }
    EXPECT_EQ(watch.TakeOpened(), std::vector<std::string>{(scratch.Path() / "a" / "sibling").string()});
    EXPECT_EQ(watch.TakeOpened(), std::vector<std::string>{}) << "each opening is reported once";
}

} // namespace
} // namespace Quillmont::Fuzz
