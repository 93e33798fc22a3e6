/*
 * Writes and reads whole scratch files in binary mode, and ends the process through `Fail` when a
 * write does not succeed.
 */
#include "ScratchFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace Quillmont::Fuzz {

void WriteBytes(const std::filesystem::path& file, const std::uint8_t* bytes, std::size_t size)
{
    std::error_code error;
    // The error is not looked at here: without the folder the stream cannot open, and the check
    // below reports that.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a late write error is also seen by the check.
    out.close();
    if (!out) {
        Fail("cannot write the scratch file " + file.string());
    }
}

void WriteBytes(const std::filesystem::path& file, std::string_view text)
{
    WriteBytes(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Fail(std::string_view message)
{
    // A string_view need not end in a zero, hence the explicit length.
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace Quillmont::Fuzz
