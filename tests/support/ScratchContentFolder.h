#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace Quillmont::Engine::Testing {

/// A content folder of the running test only,
/// `<temp>/<scratchName>_<pid>/<suite>_<test>/content`, emptied when made and removed when
/// destroyed (with the per-process folder, once no other test of the process still uses it).
/// Paths handed to it are relative to the content folder. Make it inside a test.
class ScratchContentFolder {
public:
    explicit ScratchContentFolder(const std::string& scratchName)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(folder.begin(), folder.end(), '/', '_'); // parameterised names hold '/'
        _base = std::filesystem::temp_directory_path() / (scratchName + "_" + std::to_string(::getpid())) / folder;
        _root = _base / "content";
        std::filesystem::remove_all(_base);
        std::filesystem::create_directories(_root);
    }
    ~ScratchContentFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_base, ignored);
        std::filesystem::remove(_base.parent_path(), ignored); // only once it is empty
    }
    ScratchContentFolder(const ScratchContentFolder&) = delete;
    ScratchContentFolder& operator=(const ScratchContentFolder&) = delete;

    /// The content folder, the root an asset store is given.
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

    /// Writes `text` to `<path>.json`, making the folders on the way.
    void Write(const std::string& path, const std::string& text) const
    {
        const std::filesystem::path file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Copies the file or the whole folder `from` to `to` (a path with its extension), making
    /// the folders on the way.
    void Copy(const std::filesystem::path& from, const std::string& to) const
    {
        const std::filesystem::path target = _root / to;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy(from, target, std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path _base;
    std::filesystem::path _root;
};

} // namespace Quillmont::Engine::Testing
