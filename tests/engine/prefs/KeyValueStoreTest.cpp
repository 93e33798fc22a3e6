/*
 * Tests the saved key-value store against real files in a temporary folder: what reads back, what
 * gets logged, and what is left on disk. A typical test writes through one store and opens a
 * second on the same folder, since only the second shows what reached the file. Damaged files,
 * special files and values of the wrong type are planted by hand, and the tests then check that
 * the old data is kept beside the new. The last test forks a writer and kills it during saves, to
 * show that a file is either the old one or the new one. The fixture swaps the process-wide
 * logger, so error lines can be counted exactly.
 */
#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillmont::Engine {
namespace {

namespace fs = std::filesystem;

// Collects the text of error and critical messages in the order they arrive. The base class locks
// around sink_it_, but reading lines takes no lock, so read it only when no other thread is
// logging.
class ErrorRecorder : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        if (message.level >= spdlog::level::err) {
            // The payload is a view without a terminating zero and is valid only during this call,
            // so it is copied by length.
            lines.emplace_back(message.payload.data(), message.payload.size());
        }
    }
    void flush_() override {}
};

// Returns the raw bytes with no newline translation. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns bare names, sorted because directory iteration has no fixed order.
std::vector<fs::path> FilesIn(const fs::path& directory)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files.push_back(entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Returns full paths, unlike FilesIn, so callers can read the copies directly.
std::vector<fs::path> CopiesIn(const fs::path& directory, const std::string& prefix)
{
    std::vector<fs::path> copies;
    for (const auto& name : FilesIn(directory)) {
        if (name.string().starts_with(prefix)) {
            copies.push_back(directory / name);
        }
    }
    return copies;
}

std::vector<fs::path> CorruptCopiesIn(const fs::path& directory)
{
    return CopiesIn(directory, "prefs.json.corrupt-");
}

// A fresh data directory per test and every error line logged while the test runs.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The old default logger is held here and put back in the destructor; otherwise later tests
    // would log into this recorder.
    KeyValueStoreTest()
        : _previousLogger(spdlog::default_logger()), _errors(std::make_shared<ErrorRecorder>())
    {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("prefs-test", _errors));
    }
    ~KeyValueStoreTest() override
    {
        spdlog::set_default_logger(_previousLogger);
    }

    const fs::path& Directory() const { return _directory.Path(); }
    fs::path PrefsFile() const { return _directory / "prefs.json"; }
    std::vector<std::string>& Errors() { return _errors->lines; }

private:
    std::shared_ptr<spdlog::logger> _previousLogger;
    std::shared_ptr<ErrorRecorder> _errors;
    Testing::TempFolder _directory{"pb-prefs"};
};

TEST_F(KeyValueStoreTest, EveryValueReadsBackBitForBitAfterSaveAndReload)
{
    const std::vector<std::pair<std::string, std::int32_t>> ints{
        {"zero", 0}, {"minus one", -1}, {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()}, {"player_money", 5}};
    // Covers both ends of the float range, the subnormals and the values that JSON numbers cannot
    // express.
    const std::vector<std::pair<std::string, float>> floats{
        {"tenth", 0.1f}, {"third", 1.0f / 3.0f}, {"negative zero", -0.0f},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"smallest normal", std::numeric_limits<float>::min()},
        {"largest", std::numeric_limits<float>::max()}, {"lowest", std::numeric_limits<float>::lowest()},
        // Its shortest text read as a double and then rounded to float gives the neighbour.
        {"double rounding trap", 7.038531e-26f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()}};
    // The string with a zero byte is given its length, since a plain literal would stop after the
    // first letter.
    const std::vector<std::pair<std::string, std::string>> strings{
        {"empty", ""}, {"unicode \xC3\x9C \xF0\x9F\x8E\xAF", "\xC3\x9Cn\xC3\xAF \xF0\x9F\x8E\xAF"},
        {"escapes", "quote \" backslash \\ newline \n tab \t"}, {"nul", std::string("a\0b", 3)},
        {"", "value under the empty key"}, {"app_remote_config", R"({"a": [1, 2]})"}};

    {
        KeyValueStore store(Directory());
        for (const auto& [key, value] : ints) {
            store.SetInt(key, value);
        }
        for (const auto& [key, value] : floats) {
            store.SetFloat(key, value);
        }
        for (const auto& [key, value] : strings) {
            store.SetString(key, value);
        }
        ASSERT_TRUE(store.Save());
    }

    const KeyValueStore reloaded(Directory());
    for (const auto& [key, value] : ints) {
        // 42 is not among the saved values, so a missing key cannot pass as a correct one.
        EXPECT_EQ(reloaded.GetInt(key, 42), value) << key;
    }
    for (const auto& [key, value] : floats) {
        const float read = reloaded.GetFloat(key, 42.0f);
        // NaN compares unequal to everything, itself included, so it is only checked for still
        // being NaN.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << key;
        } else {
            // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << key;
        }
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(reloaded.GetString(key, "absent"), value) << key;
    }
    EXPECT_TRUE(Errors().empty());

    // Readable for a person debugging a save: short float text, ints as plain numbers.
    const std::string text = ReadBytes(PrefsFile());
    // Pins the layout as well as the number: a type entry sits three levels deep at two spaces
    // each. 0.1f must appear as 0.1, not as the longer double 0.10000000149.
    EXPECT_NE(text.find(R"("tenth": {)" "\n" R"(      "float": 0.1)" "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("player_money": {)" "\n" R"(      "int": 5)" "\n"), std::string::npos) << text;
}

TEST_F(KeyValueStoreTest, ANewTypeReplacesTheOldOneInMemoryAndOnDisk)
{
    KeyValueStore store(Directory());
    store.SetInt("slot", 5);
    store.SetString("slot", "five");
    // The int is gone once the key holds a string, so the read falls back to its default.
    EXPECT_EQ(store.GetInt("slot", -1), -1);
    EXPECT_EQ(store.GetString("slot", "none"), "five");
    ASSERT_TRUE(store.Save());
    // A fresh store sees only the file, which shows that the type changed on disk too.
    EXPECT_EQ(KeyValueStore(Directory()).GetString("slot", "none"), "five");

    store.SetFloat("slot", 2.5f);
    EXPECT_EQ(store.GetString("slot", "none"), "none");
    EXPECT_EQ(store.GetFloat("slot", -1.0f), 2.5f);
    ASSERT_TRUE(store.Save());
    const KeyValueStore reloaded(Directory());
    EXPECT_EQ(reloaded.GetFloat("slot", -1.0f), 2.5f);
    EXPECT_EQ(reloaded.GetString("slot", "none"), "none");

    // An int stays an int: it does not read back as a float of the same value.
    store.SetInt("slot", 3);
    ASSERT_TRUE(store.Save());
    const KeyValueStore again(Directory());
    EXPECT_EQ(again.GetInt("slot", -1), 3);
    EXPECT_EQ(again.GetFloat("slot", -1.0f), -1.0f);
}

TEST_F(KeyValueStoreTest, ReadsReturnTheDefaultWhenTheKeyIsAbsentOrOfAnotherType)
{
    KeyValueStore store(Directory());
    store.SetInt("int", 1);
    store.SetFloat("float", 1.0f);
    store.SetString("string", "1");

    for (const char* key : {"float", "string", "missing"}) {
        EXPECT_EQ(store.GetInt(key, 7), 7) << key;
    }
    for (const char* key : {"int", "string", "missing"}) {
        EXPECT_EQ(store.GetFloat(key, 7.0f), 7.0f) << key;
    }
    for (const char* key : {"int", "float", "missing"}) {
        EXPECT_EQ(store.GetString(key, "seven"), "seven") << key;
    }
    EXPECT_TRUE(store.HasKey("int"));
    EXPECT_TRUE(store.HasKey("string"));
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(KeyValueStoreTest, WritesAreReadableAtOnceAndReachTheFileOnlyWhenSaved)
{
    KeyValueStore store(Directory());
    // With nothing to write this still returns true; false is for a save that failed.
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(fs::exists(PrefsFile())) << "nothing changed, nothing to write";

    store.SetInt("player_money", 10);
    EXPECT_EQ(store.GetInt("player_money", 0), 10);
    EXPECT_TRUE(store.IsDirty());
    // Another store on the same folder reads the file, so it must not see a value that is only in
    // memory.
    EXPECT_FALSE(KeyValueStore(Directory()).HasKey("player_money"));

    ASSERT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(KeyValueStore(Directory()).GetInt("player_money", 0), 10);
    EXPECT_EQ(FilesIn(Directory()), std::vector<fs::path>{"prefs.json"}) << "no temporary left behind";

    store.SetInt("kept", 1);
    store.DeleteKey("player_money");
    ASSERT_TRUE(store.Save());
    const KeyValueStore afterDelete(Directory());
    EXPECT_FALSE(afterDelete.HasKey("player_money"));
    EXPECT_TRUE(afterDelete.HasKey("kept"));

    // Clearing must mark the store as dirty, or SaveIfDirty would skip the write and the key would
    // come back on reload.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("kept"));
    ASSERT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(KeyValueStore(Directory()).HasKey("kept"));
}

TEST_F(KeyValueStoreTest, InvalidUtf8IsSavedAsReplacementCharactersInsteadOfFailing)
{
    KeyValueStore store(Directory());
    // The bytes FF and FE never occur in UTF-8. Each becomes one U+FFFD, which is the three bytes
    // EF BF BD, and the readable part stays as it was.
    store.SetString("name", "ok \xFF\xFE");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(Directory()).GetString("name", "absent"), "ok \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(KeyValueStoreTest, AnUnusableFileIsMovedAsideWithItsBytesAndTheStoreStartsEmpty)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem; // part of the logged reason
    };
    // The number rows sit just past a limit: 2147483648 is one more than the largest 32-bit int,
    // and 3.41e38 is just above the largest float, about 3.403e38. Each row must be refused as a
    // whole file, not rounded or skipped.
    const std::vector<Case> cases{
        {"truncated", R"({"version": 1, "values": {"player_money": {"int": 5)", "parse error"},
        {"empty", "", "parse error"},
        {"top level array", "[1, 2]", "top level"},
        {"newer version", R"({"version": 2, "values": {}})", "version"},
        {"no values", R"({"version": 1})", "\"values\""},
        {"bare number value", R"({"version": 1, "values": {"player_money": 5}})", "player_money"},
        {"unknown type", R"({"version": 1, "values": {"player_money": {"long": 5}}})", "long"},
        {"two types", R"({"version": 1, "values": {"k": {"int": 5, "float": 5}}})", "exactly one"},
        {"int beyond 32 bits", R"({"version": 1, "values": {"k": {"int": 2147483648}}})", "whole number"},
        {"int with a fraction", R"({"version": 1, "values": {"k": {"int": 5.5}}})", "whole number"},
        {"float beyond float range", R"({"version": 1, "values": {"k": {"float": 3.41e38}}})", "float range"},
        {"float as other text", R"({"version": 1, "values": {"k": {"float": "fast"}}})", "float range"},
        {"string as number", R"({"version": 1, "values": {"k": {"string": 5}}})", "must be a string"},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder per case, so the copies counted below can only come from this file.
        const fs::path directory = Directory() / test.name;
        fs::create_directories(directory);
        const fs::path file = directory / "prefs.json";
        WriteBytes(file, test.bytes);
        Errors().clear();
        // Taken before the store opens the file, so it is a lower bound for the time in the copy's
        // name.
        const std::time_t before = std::time(nullptr);

        KeyValueStore store(directory);

        // Some rows name a key before they go wrong. Nothing from such a file may be half loaded.
        EXPECT_FALSE(store.HasKey("player_money"));
        EXPECT_FALSE(store.HasKey("k"));
        EXPECT_FALSE(fs::exists(file));
        const auto copies = CorruptCopiesIn(directory);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), test.bytes);
        // The prefix "prefs.json.corrupt-" is 19 characters long, and the rest starts with the
        // time in seconds.
        const std::time_t stamp = std::stoll(copies[0].filename().string().substr(19));
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, std::time(nullptr));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(file.string()), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find(test.problem), std::string::npos) << Errors()[0];

        // The next save starts a good file and leaves the bad one for whoever investigates.
        store.SetInt("player_money", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(KeyValueStore(directory).GetInt("player_money", 0), 1);
        // Saving again must not touch the copy.
        EXPECT_EQ(ReadBytes(copies[0]), test.bytes);
    }
}

TEST_F(KeyValueStoreTest, TwoBadFilesInOneSecondKeepBothCopies)
{
    WriteBytes(PrefsFile(), "first");
    { const KeyValueStore store(Directory()); }
    // The first open moved the bad file away, so the name is free again. The second copy will
    // usually want the same time stamp, and it must not replace the first.
    WriteBytes(PrefsFile(), "second");
    { const KeyValueStore store(Directory()); }

    std::vector<std::string> contents;
    for (const auto& copy : CorruptCopiesIn(Directory())) {
        contents.push_back(ReadBytes(copy));
    }
    // Sorted by content, so the test does not depend on how the two copies are named.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Opens the store on another thread and waits at most a few seconds for it. An open that
// blocks on a FIFO is released by opening the FIFO's other end, so the test fails instead of
// hanging.
std::unique_ptr<KeyValueStore> OpenWithin(const fs::path& directory, bool& blocked)
{
    // The folder is captured by value, so the thread does not rely on the caller's reference.
    auto opening = std::async(std::launch::async, [directory] { return std::make_unique<KeyValueStore>(directory); });
    blocked = opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (blocked) {
        // Opening a FIFO for writing lets a reader stuck in open go on, and closing it gives that
        // reader end of file. O_NONBLOCK makes this call fail at once when no reader is waiting,
        // instead of blocking the test as well.
        const int writer = ::open((directory / "prefs.json").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    // Waits for the thread to end and rethrows whatever the constructor threw, which the caller
    // catches.
    return opening.get();
}

// Leaves a socket entry in the file system. Binding creates it and closing the descriptor does not
// remove it, so nothing has to listen.
void MakeSocket(const fs::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The path field has a small fixed size. Strictly less keeps one zero byte at the end, since
    // the structure starts out zeroed.
    ASSERT_LT(text.size(), sizeof(address.sun_path));
    std::copy(text.begin(), text.end(), address.sun_path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST_F(KeyValueStoreTest, AnEntryThatIsNotARegularFileIsMovedAsideUntouchedAndTheGamePlaysOnFromDefaults)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* kind; // part of the logged reason
        // The type of the entry itself, without following links. The device case is therefore a
        // symlink: the link is what gets moved, not /dev/null.
        fs::file_type type;
    };
    const std::vector<Case> cases{
        {"fifo", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "FIFO",
            fs::file_type::fifo},
        {"directory",
            [](const fs::path& path) {
                fs::create_directories(path);
                WriteBytes(path / "notes.txt", "keep me");
            },
            "directory", fs::file_type::directory},
        {"device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }, "device",
            fs::file_type::symlink},
        {"socket", [](const fs::path& path) { MakeSocket(path); }, "socket", fs::file_type::socket},
    };

    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.name);
        // Not named after the case: the logged reason must say what the entry is, not its path.
        const fs::path directory = Directory() / std::to_string(index);
        fs::create_directories(directory);
        const fs::path file = directory / "prefs.json";
        test.make(file);
        Errors().clear();

        bool blocked = false;
        std::unique_ptr<KeyValueStore> store;
        try {
            store = OpenWithin(directory, blocked);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "opening the store threw: " << error.what();
            // No store exists after an exception, so the remaining checks are skipped and the next
            // kind of entry is tried.
            continue;
        }
        EXPECT_FALSE(blocked) << "opening the store waited on the entry";

        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(file.string()), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find(test.kind), std::string::npos) << Errors()[0];
        // Looks at the entry itself; a plain exists would follow a link and report on its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        const auto copies = CorruptCopiesIn(directory);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(fs::symlink_status(copies[0]).type(), test.type);
        if (test.type == fs::file_type::directory) {
            // The folder is moved with its contents, not emptied or recreated.
            EXPECT_EQ(ReadBytes(copies[0] / "notes.txt"), "keep me");
        }

        // Play goes on and saves land in a new regular file.
        store->SetInt("player_money", 4);
        ASSERT_TRUE(store->Save());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(KeyValueStore(directory).GetInt("player_money", 0), 4);
        // Checked again after the save, which must write to a new file and not through the entry
        // that was moved.
        EXPECT_EQ(fs::symlink_status(copies[0]).type(), test.type);
    }
}

TEST_F(KeyValueStoreTest, DataThatCouldNotBeReadNorKeptAsideIsNeverSavedOver)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* firstError; // part of the line that says the data could not be kept
    };
    const std::vector<Case> cases{
        {"unusable file", "not json", "could not be moved aside"},
        {"value of another type", R"({"version": 1, "values": {"player_money": {"string": "120"}}})",
            "could not be copied"},
    };
    // The name leaves room for the temporary's suffix but not for a copy's, so keeping the
    // data aside fails while a save could still replace the file.
    const std::string name(240, 'p');
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path directory = Directory() / test.name;
        fs::create_directories(directory);
        const fs::path file = directory / name;
        WriteBytes(file, test.bytes);
        Errors().clear();

        KeyValueStore store(directory, name);
        EXPECT_EQ(store.GetInt("player_money", 0), 0);
        // In the second case this write is what triggers the attempt to copy the file; in the
        // first, moving it aside already failed on opening. Either way the last logged error is
        // the one checked below.
        store.SetInt("player_money", 9);
        EXPECT_EQ(store.GetInt("player_money", 0), 9) << "play goes on in memory";
        ASSERT_FALSE(Errors().empty());
        EXPECT_NE(Errors().back().find(test.firstError), std::string::npos) << Errors().back();

        // Counted here so that the two refused saves can be told apart from the errors before
        // them. Each refusal logs its own line.
        const std::size_t before = Errors().size();
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.SaveIfDirty());
        // The new value is still unsaved, and a refusal must not hide that.
        EXPECT_TRUE(store.IsDirty());
        ASSERT_EQ(Errors().size(), before + 2);
        EXPECT_NE(Errors()[before].find(file.string()), std::string::npos) << Errors()[before];
        EXPECT_NE(Errors()[before].find("not saved"), std::string::npos) << Errors()[before];
        EXPECT_EQ(ReadBytes(file), test.bytes);
    }
}

TEST_F(KeyValueStoreTest, AValueOfAnotherTypeIsReportedAndTheFileKeptBeforeTheValueIsReplaced)
{
    const std::string original = R"({"version": 1, "values": {)"
                                 R"("player_level_current_SIMPLE": {"string": "5"}, )"
                                 R"("player_money": {"string": "120"}, "volume": {"int": 3}, )"
                                 R"("kept": {"int": 1}}})";
    WriteBytes(PrefsFile(), original);
    KeyValueStore store(Directory());
    // The file is well formed, so opening it is no error. A wrong type shows only when a key is
    // read as something else.
    EXPECT_TRUE(Errors().empty());

    // Each key is reported once, however often the game reads it.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(store.GetInt("player_level_current_SIMPLE", 0), 0);
        EXPECT_EQ(store.GetInt("player_money", 0), 0);
        EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
        // A key of the right type is read in the same loop, to show that it adds no error line.
        EXPECT_EQ(store.GetInt("kept", 0), 1);
    }
    // In the order of the first reads, because the log is compared line by line.
    const std::vector<std::pair<std::string, std::string>> reported{
        {"\"player_level_current_SIMPLE\"", R"("string" where "int")"},
        {"\"player_money\"", R"("string" where "int")"},
        {"\"volume\"", R"("int" where "float")"},
    };
    ASSERT_EQ(Errors().size(), reported.size());
    for (std::size_t i = 0; i < reported.size(); ++i) {
        EXPECT_NE(Errors()[i].find(PrefsFile().string()), std::string::npos) << Errors()[i];
        EXPECT_NE(Errors()[i].find(reported[i].first), std::string::npos) << Errors()[i];
        EXPECT_NE(Errors()[i].find(reported[i].second), std::string::npos) << Errors()[i];
    }

    // Values that were read fine are written without ceremony.
    store.SetInt("kept", 2);
    EXPECT_TRUE(CopiesIn(Directory(), "prefs.json.unread-").empty());

    // Replacing one that could not be read keeps the file as it was first, once.
    store.SetInt("player_money", 0);
    const auto copies = CopiesIn(Directory(), "prefs.json.unread-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);
    // Making the copy logs one more line, which names the copy so that it can be found.
    ASSERT_EQ(Errors().size(), reported.size() + 1);
    EXPECT_NE(Errors().back().find(copies[0].string()), std::string::npos) << Errors().back();
    ASSERT_TRUE(store.Save());
    // Two more mismatched keys are replaced after the save. The file on disk is already new by
    // then, so another copy would not hold the original data and none is made.
    store.SetInt("player_level_current_SIMPLE", 8);
    store.DeleteKey("volume");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(CopiesIn(Directory(), "prefs.json.unread-").size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);
    EXPECT_EQ(KeyValueStore(Directory()).GetInt("player_level_current_SIMPLE", 0), 8);
}

TEST_F(KeyValueStoreTest, ClearingAStoreWithAValueThatCouldNotBeReadKeepsTheFileFirst)
{
    const std::string original = R"({"version": 1, "values": {"player_money": {"float": 120}}})";
    WriteBytes(PrefsFile(), original);
    KeyValueStore store(Directory());
    // Reads the float as an int, so the store has met a value it could not return before it is
    // cleared.
    EXPECT_EQ(store.GetInt("player_money", 0), 0);
    store.DeleteAll();
    // No save has run yet: DeleteAll itself keeps the file.
    const auto copies = CopiesIn(Directory(), "prefs.json.unread-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);
}

TEST_F(KeyValueStoreTest, ASaveThatCannotBeWrittenFailsLoudlyAndStaysDirty)
{
    // A regular file where the data directory should be: nothing can be created inside it.
    const fs::path blocked = Directory() / "blocked";
    WriteBytes(blocked, "not a directory");
    KeyValueStore store(blocked);
    // The failed open is logged once, and the store is still usable in memory.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(blocked.string()), std::string::npos) << Errors()[0];

    store.SetInt("player_money", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("player_money", 0), 3);
    // One further line for the failed save, and no more for the read in between.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[1].find("prefs.json"), std::string::npos) << Errors()[1];
    EXPECT_EQ(ReadBytes(blocked), "not a directory");
}

TEST_F(KeyValueStoreTest, CreatesAMissingDataDirectory)
{
    // Two levels are missing, so creating only the last folder would not be enough.
    const fs::path nested = Directory() / "a" / "b";
    KeyValueStore store(nested);
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.json"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(KeyValueStoreTest, DestroyingTheCurrentStoreClearsCurrent)
{
    {
        KeyValueStore store(Directory());
        // Current holds a pointer to a local object. Unless the destructor clears it, it would
        // point to a dead store after the scope.
        KeyValueStore::SetCurrent(&store);
        EXPECT_EQ(&KeyValueStore::Current(), &store);
    }
    EXPECT_FALSE(KeyValueStore::HasCurrent());
}

// Every key of one generation carries the same number, and the padding changes the file's
// size from one generation to the next, so a torn or mixed file cannot pass for a whole one.
constexpr int CounterKeys = 8;

void WriteGeneration(KeyValueStore& store, int generation)
{
    for (int i = 0; i < CounterKeys; ++i) {
        store.SetInt("counter_" + std::to_string(i), generation);
    }
    // Halves of small whole numbers are exact in a float, so the reader can compare with ==.
    store.SetFloat("half", static_cast<float>(generation) * 0.5f);
    // Lengths run from 0 to 96 * 13 = 1248 and then start again at 0, so two neighbouring
    // generations never have the same length.
    store.SetString("padding", std::string(static_cast<std::size_t>(generation % 97) * 13, 'x'));
}

// Tells the parent through `ready` once its first save is done, so every kill lands in the
// middle of a stream of saves rather than during start-up.
[[noreturn]] void WriteGenerationsUntilKilled(const fs::path& directory, int ready)
{
    // Built in the child after the fork, so it starts from what the last killed writer left on
    // disk.
    KeyValueStore store(directory);
    int generation = store.GetInt("counter_0", -1);
    // The parent saved generation 0 beforehand, so a missing counter means the data was lost. The
    // child leaves through _exit, which skips the exit handlers and stream buffers it inherited
    // from the test process, and each exit code tells the parent which step failed.
    if (generation < 0) {
        ::_exit(2);
    }
    // Bounded, so a parent that failed to kill never leaves a writer running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        WriteGeneration(store, ++generation);
        if (!store.Save()) {
            ::_exit(3);
        }
        // Sent once only; the descriptor is then set to -1 so later rounds skip it.
        if (ready >= 0) {
            const char signal = 'r';
            if (::write(ready, &signal, 1) != 1) {
                ::_exit(4);
            }
            ::close(ready);
            ready = -1;
        }
    }
    ::_exit(0);
}

// True only if a byte really arrived in time. A closed pipe also wakes poll, but read then returns
// 0, so a writer that died early counts as not started.
bool WaitForByte(int fd, int timeoutMilliseconds)
{
    pollfd request{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&request, 1, timeoutMilliseconds) == 1 && ::read(fd, &byte, 1) == 1;
}

TEST_F(KeyValueStoreTest, KillingAWriterAtRandomMomentsAlwaysLeavesTheOldOrTheNewValues)
{
    constexpr int Kills = 200;
    {
        // The block ends before the first fork, so no open store is carried into a child.
        KeyValueStore store(Directory());
        WriteGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }

    // A fixed seed repeats the same delays in every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int lastGeneration = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            ::close(ready[0]);
            WriteGenerationsUntilKilled(Directory(), ready[1]);
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child dies early the pipe ends and
        // this returns at once instead of after 5 s.
        const bool started = WaitForByte(ready[0], 5000);
        ::close(ready[0]);
        if (started) {
            // Up to 4 ms, so that kills are spread over different moments of the save cycle.
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        // The writer is reaped before its start is checked, so a failing test leaves no child
        // behind. It also makes sure the writer is gone before the file is opened.
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(started) << "the writer never finished a save";
        // A writer that ended on its own was not interrupted, so the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << status;

        const KeyValueStore store(Directory());
        // A damaged file would be logged and moved aside on opening, so any error line here means
        // that a kill broke the file.
        ASSERT_TRUE(Errors().empty()) << Errors()[0];
        const int generation = store.GetInt("counter_0", -1);
        for (int i = 0; i < CounterKeys; ++i) {
            ASSERT_EQ(store.GetInt("counter_" + std::to_string(i), -1), generation) << "key " << i;
        }
        // Also catches a file with no values at all: every counter would then be -1 and agree, but
        // the default here is -1.0 while -1 * 0.5 is -0.5.
        ASSERT_EQ(store.GetFloat("half", -1.0f), static_cast<float>(generation) * 0.5f);
        const auto paddingSize = static_cast<std::size_t>(generation % 97) * 13;
        ASSERT_EQ(store.GetString("padding", "absent").size(), paddingSize);
        // Each writer starts from what the last one left and finished at least one save, so
        // anything but a newer generation means a finished save was lost.
        ASSERT_GT(generation, lastGeneration);
        lastGeneration = generation;
    }
    EXPECT_TRUE(CorruptCopiesIn(Directory()).empty());
}

} // namespace
} // namespace Quillmont::Engine
