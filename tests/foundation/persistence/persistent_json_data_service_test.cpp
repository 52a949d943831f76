/*
 * Checks the service that keeps a JSON text in a file below the data directory, using real files.
 * A save is followed by a read, through the service or straight from disk, and asynchronous calls
 * are stepped until their task completes. Together the tests fix three rules: a save replaces the
 * whole file, write tickets decide between competing saves, and failures go to the log and not to
 * the caller.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/persistence/persistent_json_data_service.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

// Reads the bytes without going through the service, so nothing is stripped or logged on the way.
// A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Counts direct entries of the folder, subfolders included, so a temporary file left beside the
// save would raise the result above 1.
int FilesIn(const fs::path& dir) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
    return count;
}

class PersistentJsonDataServiceTest : public test::TasksTest {};

TEST_F(PersistentJsonDataServiceTest, CreatesItsFolderAndReadsNothingWhileThereIsNoFile) {
    PersistentJsonDataService service("economy", "economy-progression.json");
    EXPECT_TRUE(fs::is_directory(dataDir() / "economy"));
    EXPECT_EQ(service.FilePath(), dataDir() / "economy" / "economy-progression.json");
    EXPECT_EQ(service.LoadData(), "");
    // A missing file is the ordinary first start, so it must read as empty text without an error
    // line.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    PersistentJsonDataService root("", "root.json");
    EXPECT_EQ(root.FilePath(), dataDir() / "root.json");
}

TEST_F(PersistentJsonDataServiceTest, WritesReplaceTheWholeFileAndLeaveNoTemporaryFiles) {
    PersistentJsonDataService service("rate-us", "rate-us-progression.json");
    // The first text is the longer one: a write that did not truncate would leave its tail behind
    // the second.
    service.SaveData(R"({"a":"a much longer first text"})");
    service.SaveData(R"({"b":1})");
    EXPECT_EQ(service.LoadData(), R"({"b":1})");
    auto task = service.SaveDataAsync(R"({"c":2})");
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(service.LoadData(), R"({"c":2})");
    EXPECT_EQ(FilesIn(dataDir() / "rate-us"), 1);
}

TEST_F(PersistentJsonDataServiceTest, AnAsynchronousWriteOfAnOlderSnapshotNeverLandsOverANewerWrite) {
    PersistentJsonDataService service("chests", "chests-progression.json");
    // The ticket is taken before the newer save, so the asynchronous write keeps the older place
    // in the order although it starts last. Its task must still complete, without changing the
    // file.
    const auto olderTicket = service.TakeWriteTicket();
    service.SaveData(R"({"newer":true})");
    auto task = service.SaveDataAsync(R"({"older":true})", olderTicket);
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_EQ(service.LoadData(), R"({"newer":true})");
}

TEST_F(PersistentJsonDataServiceTest, ReadingDropsAByteOrderMarkAndClearDeletesTheFile) {
    PersistentJsonDataService service("powerups", "powerups-progression.json");
    // EF BB BF is the UTF-8 byte order mark. It is written through a plain stream so that it
    // reaches the disk, and both the synchronous and the asynchronous read have to drop it.
    std::ofstream(service.FilePath(), std::ios::binary) << "\xEF\xBB\xBF{\"x\":1}";
    EXPECT_EQ(service.LoadData(), R"({"x":1})");
    auto task = service.LoadDataAsync();
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), R"({"x":1})");
    service.Clear();
    EXPECT_FALSE(fs::exists(service.FilePath()));
    service.Clear();  // nothing left to delete
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PersistentJsonDataServiceTest, FailuresAreLoggedWithTheirOperationAndNeverThrown) {
    // A plain file where the folder should be: nothing below it can be made.
    std::ofstream(dataDir() / "blocked") << "in the way";
    // The constructor must get through as well, although its folder cannot be created.
    PersistentJsonDataService service("blocked", "file.json");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[PersistentJsonDataService][CheckAndCreateDir] -> "));
    EXPECT_NO_THROW(service.SaveData("{}"));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[PersistentJsonDataService][SaveData] -> "));
    // Each file's failures are told once, until a save of it works again.
    const std::size_t errors = log().Count(engine::LogLevel::Error);
    EXPECT_NO_THROW(service.SaveData("{}"));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), errors);
    // The failure already logged for file.json must not silence the first one of other.json,
    // although both share the blocked folder.
    PersistentJsonDataService other("blocked", "other.json");
    auto task = other.SaveDataAsync("{}");
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[PersistentJsonDataService][SaveDataAsync] -> "));
    EXPECT_EQ(ReadText(dataDir() / "blocked"), "in the way");
}

TEST_F(PersistentJsonDataServiceTest, AFolderWhereTheFileShouldBeIsAnErrorOnRead) {
    PersistentJsonDataService service("mechanics", "mechanics-progression.json");
    // This makes a folder at the file's own path, so the path exists but holds no text to read.
    fs::create_directories(service.FilePath());
    EXPECT_EQ(service.LoadData(), "");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[PersistentJsonDataService][LoadData] -> "));
}

TEST_F(PersistentJsonDataServiceTest, KeepingAFileAsCorruptNeverReplacesAnOlderCopy) {
    PersistentJsonDataService service("rewards", "rewards-progression.json");
    std::ofstream(service.FilePath().string() + ".corrupt") << "old copy";
    service.SaveData("{broken");
    // The plain .corrupt name is taken, so the copy gets the suffix .1. The broken file is moved
    // and not copied, which is why FileExists turns false.
    const fs::path aside = service.KeepAsCorrupt();
    EXPECT_EQ(aside, dataDir() / "rewards" / "rewards-progression.json.corrupt.1");
    EXPECT_EQ(ReadText(aside), "{broken");
    EXPECT_EQ(ReadText(service.FilePath().string() + ".corrupt"), "old copy");
    EXPECT_FALSE(service.FileExists());
}

}  // namespace
}  // namespace lexiburst
