/*
 * Exercises a file-backed record store against real files, checking the bytes on disk, the
 * returned object and error code, and the log lines each outcome leaves. A save writes JSON to the
 * target and to a ".temp" sibling, then notifies the handlers; a load reads the target, may
 * recover from that sibling, and otherwise hands back the default given at construction. Several
 * tests damage the files between a save and a load, so the order of those steps matters. Raw-text
 * and persistent-folder variants are checked at the end, through the same Save and Load calls.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/data/file_data_source.h"
#include "sdk/core/data/file_raw_data_source.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/data/persistent_raw_data_source.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_size_limit.h"

namespace {

using engine::LogLevel;
using sdk_test::ProfileData;
using sdk_test::ReadBytes;
using sdk_test::WriteBytes;
namespace fs = std::filesystem;

// Tests share one target path but build their own sources, so the link between a save and a later
// load is the file itself plus whatever the source object remembers, such as its handlers and its
// default.
class FileDataSourceTest : public lexiburst::test::EngineTest {
protected:
    // The "Profile" folder is not created here. Tests that plant files with plain streams or links
    // must create it first, while a first Save is expected to create it alone.
    fs::path File() { return dataDir() / "Profile" / "ProfileData.json"; }
    // A fresh object per call, so a test that compares pointers has to keep the one it passed in.
    // The name "default" tells it apart from a record that was merely default-constructed or read
    // from disk.
    std::shared_ptr<ProfileData> Default() {
        auto record = std::make_shared<ProfileData>();
        record->_playerName = "default";
        return record;
    }
};

TEST_F(FileDataSourceTest, MissingFileGivesTheDefaultObjectItselfWithCodeZero) {
    const auto fallback = Default();
    bfn::FileDataSource<ProfileData> source(File(), fallback);
    auto result = source.Load();
    EXPECT_EQ(result.ErrorCode, bfn::ErrorCode::None);
    EXPECT_FALSE(result.IsError());
    // Pointer comparison: the source hands out the caller's own object instead of a copy.
    EXPECT_EQ(result.Result, fallback);

    // Consequence of sharing the object: a change made through one result shows up in the next
    // Load, because both results are the same default record. Callers who edit a loaded default
    // are editing the fallback too.
    result.Result->_coins = 42;
    EXPECT_EQ(source.Load().Result->_coins, 42);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(FileDataSourceTest, SaveWritesIndentedJsonToTheFileAndItsTempSibling) {
    bfn::FileDataSource<ProfileData> source(File());
    std::shared_ptr<ProfileData> heard;
    source.AddUpdatedHandler([&](std::shared_ptr<ProfileData> data) { heard = data; });
    auto record = std::make_shared<ProfileData>();
    record->_playerName = "ada";
    record->_coins = 3;

    EXPECT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::None);

    // The exact text pins the format: two-space indent, line feeds, player_name before coins and
    // no newline after the closing brace.
    const std::string expected = "{\n  \"player_name\": \"ada\",\n  \"coins\": 3\n}";
    EXPECT_EQ(ReadBytes(File()), expected);
    // The sibling stays behind after a successful save with the same content. The recovery test
    // further down depends on this copy.
    EXPECT_EQ(ReadBytes(fs::path(File().string() + ".temp")), expected);
    // Handlers receive the very object passed to Save, not one re-read from the file.
    EXPECT_EQ(heard, record);
    const auto loaded = source.Load();
    EXPECT_EQ(loaded.ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(loaded.Result->_playerName, "ada");
    EXPECT_NE(loaded.Result, record);  // every load reads the file again
}

// Two kinds of failure are told apart: nothing but whitespace, or no bytes, gives DataSourceEmpty,
// while cut-off JSON and a string where a number belongs both give JsonDeserializationError. No
// ".temp" copy exists here, so the default is returned together with the error code.
TEST_F(FileDataSourceTest, UnusableContentGivesTheDefaultWithItsCode) {
    struct Case {
        std::string bytes;
        std::int32_t code;
    };
    const Case cases[] = {
        {" \n\t\r\n  ", bfn::ErrorCode::DataSourceEmpty},
        {"", bfn::ErrorCode::DataSourceEmpty},
        {"{\"player_name\": ", bfn::ErrorCode::JsonDeserializationError},
        {"{\"coins\": \"many\"}", bfn::ErrorCode::JsonDeserializationError},
    };
    for (const auto& c : cases) {
        // Cleared per case so that the count of 1 below belongs to this case and not to the sum of
        // the earlier ones.
        log().Clear();
        WriteBytes(File(), c.bytes);
        const auto fallback = Default();
        const auto result = bfn::FileDataSource<ProfileData>(File(), fallback).Load();
        EXPECT_EQ(result.ErrorCode, c.code) << c.bytes;
        EXPECT_EQ(result.Result, fallback) << c.bytes;
        EXPECT_EQ(log().Count(LogLevel::Exception), 1u) << c.bytes;
    }
}

TEST_F(FileDataSourceTest, BlankFileLogsOneLineNamingThePath) {
    WriteBytes(File(), "   \n\n");
    (void)bfn::FileDataSource<ProfileData>(File()).Load();
    EXPECT_EQ(log().Messages(LogLevel::Exception),
              std::vector<std::string>{"Contents of file [" + File().string() + "] are invalid (empty or whitespace only)"});
}

TEST_F(FileDataSourceTest, FileWithByteOrderMarkAndNullRecord) {
    // The three leading bytes are the UTF-8 byte-order mark, which JSON parsers may reject; the
    // load has to skip them before parsing.
    WriteBytes(File(), "\xEF\xBB\xBF{\"coins\": 9}");
    EXPECT_EQ(bfn::FileDataSource<ProfileData>(File()).Load().Result->_coins, 9);

    // The JSON literal null is valid content, so it yields a null record with code None. The
    // default is for missing or unusable files, which means callers must still check Result for
    // null after a successful load.
    WriteBytes(File(), "null");
    const auto result = bfn::FileDataSource<ProfileData>(File(), Default()).Load();
    EXPECT_EQ(result.Result, nullptr);
    EXPECT_EQ(result.ErrorCode, bfn::ErrorCode::None);
}

// Saving null means "remove", and removing what is not there succeeds as well. Afterwards the load
// must give the default, so the ".temp" copy from the earlier save must not bring the deleted
// record back.
TEST_F(FileDataSourceTest, SavingNoneDeletesTheFile) {
    bfn::FileDataSource<ProfileData> source(File(), Default());
    int updates = 0;
    source.AddUpdatedHandler([&](std::shared_ptr<ProfileData>) { ++updates; });
    EXPECT_EQ(source.Save(nullptr).ErrorCode, bfn::ErrorCode::None);  // nothing there yet
    ASSERT_EQ(source.Save(std::make_shared<ProfileData>()).ErrorCode, bfn::ErrorCode::None);
    ASSERT_TRUE(fs::exists(File()));

    EXPECT_EQ(source.Save(nullptr).ErrorCode, bfn::ErrorCode::None);
    EXPECT_FALSE(fs::exists(File()));
    const auto result = source.Load();
    EXPECT_EQ(result.ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(result.Result->_playerName, "default");
    // One save with a record and two with null leave the count at 1: deletions do not notify
    // handlers.
    EXPECT_EQ(updates, 1);
}

// A name without a folder part is rejected for saving and for deleting alike, with a return code
// and no exception log. The existence check looks in the working directory, where such a name
// would otherwise land.
TEST_F(FileDataSourceTest, BareFileNameIsAnInvalidPathAndWritesNothing) {
    bfn::FileDataSource<ProfileData> source("ProfileData.json");
    EXPECT_EQ(source.Save(std::make_shared<ProfileData>()).ErrorCode, bfn::ErrorCode::InvalidPath);
    EXPECT_EQ(source.Save(nullptr).ErrorCode, bfn::ErrorCode::InvalidPath);
    EXPECT_FALSE(fs::exists("ProfileData.json"));
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(FileDataSourceTest, FailedWriteLeavesTheOldFileIntact) {
    bfn::FileDataSource<ProfileData> source(File());
    int updates = 0;
    source.AddUpdatedHandler([&](std::shared_ptr<ProfileData>) { ++updates; });
    auto record = std::make_shared<ProfileData>();
    record->_coins = 1;
    ASSERT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::None);
    const std::string before = ReadBytes(File());
    // A folder where the temporary file must go makes the write fail.
    fs::remove(File().string() + ".temp");
    // The earlier save left a regular file under this name, and create_directory cannot replace
    // it, hence the removal just before.
    fs::create_directory(File().string() + ".temp");

    record->_coins = 2;
    EXPECT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::FileSystemError);
    // The target still holds coins 1 although the record already says 2, so the temporary file has
    // to be written before the target is touched.
    EXPECT_EQ(ReadBytes(File()), before);
    // Still the 1 from the first save: a failed save does not notify.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

// Repeated failures of one source are logged once, so a game that saves often does not flood the
// log while the disk stays full. The return code still reports each failure.
TEST_F(FileDataSourceTest, AFullDiskIsReportedOnceAsAnErrorUntilASaveWorks) {
    bfn::FileDataSource<ProfileData> source(File());
    auto record = std::make_shared<ProfileData>();
    {
        // A limit of zero bytes makes writes fail like a full disk. The inner scope matters: the
        // save after it is expected to work, so the limit must be gone by then.
        lexiburst::test::FileSizeLimit full(0);
        for (int coins = 1; coins <= 3; ++coins) {
            record->_coins = coins;
            EXPECT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::FileSystemError);
        }
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
    EXPECT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::None);
    // The loop left coins at 3 in the record, and the save after the scope stores that last value.
    EXPECT_EQ(source.Load().Result->_coins, 3);
}

// Runs each kind of damage with and without the ".temp" copy, ten runs in all. With the copy, the
// load succeeds with the saved record; without it, the result is the default plus an error.
// Whether the bad file is moved to ".corrupt" depends on the damage alone, and a blank file is not
// kept.
TEST_F(FileDataSourceTest, AnUnusableFileIsKeptAsideAndTheTempCopyRecovered) {
    struct Case {
        std::string name;
        // Returns void because ASSERT_EQ, used by the pipe case, expands to a plain return on
        // failure.
        std::function<void(const fs::path&)> damage;
        bool keptAside;
    };
    // "deep" nests 100000 arrays, enough to exhaust the stack of a parser that recurses without a
    // limit. "pipe" puts a FIFO at the path, where an ordinary blocking open for reading would
    // hang until a writer appears.
    const Case cases[] = {
        {"truncated", [](const fs::path& p) { WriteBytes(p, "{\"player_name\": "); }, true},
        {"wrong kind", [](const fs::path& p) { WriteBytes(p, "{\"coins\": \"many\"}"); }, true},
        {"deep", [](const fs::path& p) { WriteBytes(p, std::string(100000, '[') + std::string(100000, ']')); }, true},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true},
        {"blank", [](const fs::path& p) { WriteBytes(p, "  \n"); }, false},
    };
    for (const bool withTemp : {true, false}) {
        for (const auto& c : cases) {
            // Clears the ".corrupt" and ".temp" files of the previous run, which would otherwise
            // decide this one.
            fs::remove_all(File().parent_path());
            bfn::FileDataSource<ProfileData> source(File(), Default());
            auto record = std::make_shared<ProfileData>();
            record->_coins = 41;
            ASSERT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::None);
            if (!withTemp) fs::remove(File().string() + ".temp");
            // mkfifo fails if the name exists, so the good file must go before the damage is
            // applied.
            fs::remove(File());
            c.damage(File());

            const auto loaded = source.Load();
            const fs::path aside = File().string() + ".corrupt";
            // symlink_status looks at the name itself without following a link, so whatever kind
            // of entry was moved aside is counted.
            EXPECT_EQ(fs::exists(fs::symlink_status(aside)), c.keptAside) << c.name;
            if (withTemp) {
                EXPECT_EQ(loaded.ErrorCode, bfn::ErrorCode::None) << c.name;
                EXPECT_EQ(loaded.Result->_coins, 41) << c.name;
                EXPECT_EQ(source.Load().Result->_coins, 41) << c.name << ": the file is written back";
            } else {
                EXPECT_TRUE(loaded.IsError()) << c.name;
                EXPECT_EQ(loaded.Result->_playerName, "default") << c.name;
            }
        }
    }
}

// Opening an existing link for writing would change the file it points to. The save must replace
// the link with a regular file, leaving the target text "keep me" as it was.
TEST_F(FileDataSourceTest, ALinkPlantedAtTheTempNameIsReplacedNeverWrittenThrough) {
    const fs::path victim = File().parent_path() / "victim";
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, File().string() + ".temp");
    bfn::FileDataSource<ProfileData> source(File());
    auto record = std::make_shared<ProfileData>();
    record->_coins = 5;
    ASSERT_EQ(source.Save(record).ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(File().string() + ".temp"));
    EXPECT_EQ(ReadBytes(File().string() + ".temp"), ReadBytes(File()));
}

// An exception from a handler passes out of Save to the caller, yet the data is already on disk. A
// caller that catches it must not conclude that the save failed.
TEST_F(FileDataSourceTest, FailingHandlerThrowsAfterTheFileWasWritten) {
    bfn::FileDataSource<ProfileData> source(File());
    source.AddUpdatedHandler([](std::shared_ptr<ProfileData>) { throw std::runtime_error("handler failed"); });
    EXPECT_THROW((void)source.Save(std::make_shared<ProfileData>()), std::runtime_error);
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(FileDataSourceTest, RawSourceKeepsTextUnchanged) {
    const fs::path path = dataDir() / "Raw" / "notes.txt";
    bfn::FileRawDataSource source(path, std::string("fallback"));
    EXPECT_EQ(source.Load().Result, "fallback");

    ASSERT_EQ(source.Save(std::string("line one\nline two")).ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(source.Load().Result, "line one\nline two");
    EXPECT_EQ(ReadBytes(path.string() + ".temp"), "line one\nline two");

    // Unlike the JSON source, an empty file is a legitimate value here: it loads as an empty
    // string with code None, and the fallback is not used.
    WriteBytes(path, "");
    const auto empty = source.Load();
    EXPECT_EQ(empty.Result, "");
    EXPECT_EQ(empty.ErrorCode, bfn::ErrorCode::None);

    // A UTF-16 byte-order mark selects that encoding.
    WriteBytes(path, std::string("\xFF\xFEh\0i\0", 6));
    // The six bytes are FF FE, then h and i as two-byte little-endian units. The explicit length
    // is needed because the text contains zero bytes, at which a plain C string would end.
    EXPECT_EQ(source.Load().Result, "hi");

    // nullopt plays the part that null plays for records: the file is removed and the next load
    // gives the fallback.
    EXPECT_EQ(source.Save(std::nullopt).ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(source.Load().Result, "fallback");
}

// A relative path is resolved against the persistent data folder. Two sources on one path share
// the file but nothing in memory: the second reads what the first saved, yet its handler is not
// called.
TEST_F(FileDataSourceTest, PersistentSourcesLiveUnderThePersistentFolder) {
    bfn::PersistentDataSource<ProfileData> first("Profile/ProfileData.json");
    bfn::PersistentDataSource<ProfileData> second("Profile/ProfileData.json");
    EXPECT_EQ(first.Path(), File());

    const auto nothing = first.Load();
    EXPECT_EQ(nothing.Result, nullptr);
    EXPECT_EQ(nothing.ErrorCode, bfn::ErrorCode::None);

    int heardBySecond = 0;
    second.AddUpdatedHandler([&](std::shared_ptr<ProfileData>) { ++heardBySecond; });
    auto record = std::make_shared<ProfileData>();
    record->_coins = 5;
    ASSERT_EQ(first.Save(record).ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(second.Load().Result->_coins, 5);
    EXPECT_EQ(heardBySecond, 0);  // independent sources

    bfn::PersistentRawDataSource raw("Profile/raw.txt");
    ASSERT_EQ(raw.Save(std::string("x")).ErrorCode, bfn::ErrorCode::None);
    EXPECT_EQ(ReadBytes(dataDir() / "Profile" / "raw.txt"), "x");
}

}  // namespace
