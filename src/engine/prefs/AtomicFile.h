#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

/// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves
/// either the complete old file or the complete new one. Writes `<path>.tmp` in the same
/// directory, flushes it to disk, renames it over `path` and flushes the directory.
/// Only one process may write a given path at a time (the temporary name is fixed, so a
/// crashed writer leaves no growing pile of temporaries). Returns false and describes the
/// failed step in `error` when anything fails; the old file is then untouched, unless only the
/// final directory flush failed, in which case the new file is in place but may not be durable.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
    std::string& error);

} // namespace Quillmont::Engine
