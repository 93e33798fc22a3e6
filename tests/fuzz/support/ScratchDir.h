#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Quillmont::Fuzz {

/// A fresh folder of its own under a fast temporary file system (/dev/shm when there is one,
/// else the system temporary folder), removed with everything in it when this goes. Fuzzed
/// inputs are written here, so a run never touches a real data or content folder.
class ScratchDir {
public:
    /// `tag` names the folder ("pb-fuzz-<tag>-XXXXXX"). Aborts when no folder can be made: a
    /// target without its scratch space would test nothing.
    explicit ScratchDir(std::string_view tag);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Replaces `file` (its parent folders made when missing) with exactly `bytes`; aborts on
/// failure, which only a broken scratch folder causes.
void WriteBytes(const std::filesystem::path& file, const std::uint8_t* bytes, std::size_t size);
void WriteBytes(const std::filesystem::path& file, std::string_view text);

/// The whole file; empty when it cannot be read.
[[nodiscard]] std::string ReadBytes(const std::filesystem::path& file);

/// Stops the process with `message` on stderr: an input broke a property the target checks.
/// (ASan and libFuzzer then keep the input as a finding.)
[[noreturn]] void Fail(std::string_view message);

} // namespace Quillmont::Fuzz
