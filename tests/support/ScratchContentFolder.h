#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Quillmont::Engine::Testing {

/// A content folder of its own for one test, `<temp folder>/content`, removed when destroyed.
/// Paths handed to it are relative to the content folder.
class ScratchContentFolder {
public:
    /// `label` starts the temporary folder's name ("pb_level_tests").
    explicit ScratchContentFolder(std::string_view label)
        : _folder(label)
        , _root(_folder / "content")
    {
        std::filesystem::create_directories(_root);
    }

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
    TempFolder _folder;
    std::filesystem::path _root;
};

} // namespace Quillmont::Engine::Testing
