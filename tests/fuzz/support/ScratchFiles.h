#pragma once

#include "TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quillmont::Fuzz {

/// Scratch folders of the fuzz targets: fuzzed inputs are written there, so a run never
/// touches a real data or content folder. scripts/fuzz points TMPDIR at a memory file system,
/// where the saves' flushes cost nothing.
using ScratchFolder = Engine::Testing::TempFolder;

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
