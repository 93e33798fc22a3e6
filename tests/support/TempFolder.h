#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Quillmont::Engine::Testing {

/// A new, empty folder under the system's temporary directory, `<label>-XXXXXX` made by
/// mkdtemp, so that no two tests (nor two test processes running at once) ever share one;
/// removed with everything in it when destroyed. Throws when the folder cannot be made.
class TempFolder {
public:
    explicit TempFolder(std::string_view label = "pb-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(label) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder like " + pattern);
        }
        _path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    /// The folder stands for its path wherever one is wanted.
    operator const std::filesystem::path&() const { return _path; }
    /// A path inside the folder.
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

} // namespace Quillmont::Engine::Testing
