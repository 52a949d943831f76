/*
 * Copies a packaged resource into the persistent data folder and checks which file the task names
 * in the end. The write is done on a worker, so the copying tests step frames until the task
 * completes and only then read the result. The task gives the copy's path when the copy is written
 * or already matches, and the packaged file's path when the copy cannot be written. A missing
 * resource or a target outside the persistent folder becomes an exception that GetResult throws.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "foundation/resources/file_not_found_exception.h"
#include "foundation/resources/streaming_assets_service.h"
#include "tests/engine/tasks_test_fixture.h"
#include "tests/support/file_size_limit.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

class StreamingAssetsServiceTest : public test::TasksTest {
protected:
    StreamingAssetsServiceTest() {
        resourceRoot = dataDir() / "packaged";
        // Only the packaged folders are created here. Nothing makes the Dictionaries folder under
        // persistent, so a first copy has to.
        fs::create_directories(resourceRoot / "_ProjectResources" / "Dictionaries");
        engine::Resources::SetRoot(resourceRoot);
        persistent = dataDir() / "persistent";
        engine::Storage::SetPersistentDataPath(persistent);
    }

    void WriteResource(const std::string& relative, const std::string& bytes) {
        std::ofstream(resourceRoot / relative, std::ios::binary) << bytes;
    }

    // The file has to exist, since the result is dereferenced without a check.
    static std::string Read(const fs::path& path) { return *engine::Storage::ReadFile(path); }

    // The resource is named without its extension, while the target needs the full file name.
    engine::Task<fs::path> Copy() {
        return StreamingAssetsService::CopyFromResourcesToPersistentData("_ProjectResources/Dictionaries/words",
                                                                         "_ProjectResources/Dictionaries",
                                                                         "words.gz");
    }

    fs::path resourceRoot;
    fs::path persistent;
};

TEST_F(StreamingAssetsServiceTest, CopiesTheBytesIntoANewFolder) {
    const std::string bytes("\x1f\x8b\x00binary\xff", 10);
    WriteResource("_ProjectResources/Dictionaries/words.gz", bytes);
    auto task = Copy();
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Read(persistent / "_ProjectResources/Dictionaries/words.gz"), bytes);
    EXPECT_EQ(task.GetResult(), persistent / "_ProjectResources/Dictionaries/words.gz");
}

TEST_F(StreamingAssetsServiceTest, AnExistingTargetIsReplacedOnlyOnceTheNewBytesAreWritten) {
    const fs::path target = persistent / "_ProjectResources/Dictionaries/words.gz";
    engine::Storage::WriteFileAtomic(target, "old list");
    WriteResource("_ProjectResources/Dictionaries/words.gz", "new list");
    auto task = Copy();
    // Until the worker's write lands, the old file stays whole where it was.
    EXPECT_TRUE(Read(target) == "old list" || Read(target) == "new list");
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Read(target), "new list");
    // The file must be alone in its folder: a temporary file used for the write has to be gone by
    // now.
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "words.gz") << "left behind: " << entry.path();
    }
}

TEST_F(StreamingAssetsServiceTest, AnIntactCopyIsReadWithoutBeingWrittenAgain) {
    const fs::path target = persistent / "_ProjectResources/Dictionaries/words.gz";
    WriteResource("_ProjectResources/Dictionaries/words.gz", "same list");
    engine::Storage::WriteFileAtomic(target, "same list");
    // The inode number identifies the file on disk. Putting a new file in its place would change
    // the number even if the bytes were equal, so comparing contents would not be enough.
    struct stat was {};
    ASSERT_EQ(::stat(target.c_str(), &was), 0);
    auto task = Copy();
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.GetResult(), target);
    struct stat now {};
    ASSERT_EQ(::stat(target.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino) << "the copy was replaced";
}

TEST_F(StreamingAssetsServiceTest, WhenTheCopyCannotBeWrittenThePackagedFileIsRead) {
    const fs::path target = persistent / "_ProjectResources/Dictionaries/words.gz";
    engine::Storage::WriteFileAtomic(target, "old list");
    WriteResource("_ProjectResources/Dictionaries/words.gz", "new list, longer");
    // The limit starts after both files are set up, or those writes would fail too. It stays in
    // force until the test ends.
    test::FileSizeLimit diskFull(0);
    auto task = Copy();
    ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), resourceRoot / "_ProjectResources/Dictionaries/words.gz");
    EXPECT_EQ(Read(target), "old list");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "words.gz") << "left behind: " << entry.path();
    }
}

TEST_F(StreamingAssetsServiceTest, AMissingResourceFaultsTheTask) {
    auto task = Copy();
    // No frame is stepped: the lookup fails at once, so the task is already faulted when Copy
    // returns.
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.GetResult();
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Resources/_ProjectResources/Dictionaries/words not found");
    }
}

TEST_F(StreamingAssetsServiceTest, TargetsOutsideThePersistentFolderAreRefused) {
    WriteResource("_ProjectResources/Dictionaries/words.gz", "x");
    // From the persistent folder, ../outside leads to a sibling of it under dataDir, the path
    // checked last.
    auto up = StreamingAssetsService::CopyFromResourcesToPersistentData("_ProjectResources/Dictionaries/words",
                                                                        "../outside", "words.gz");
    // Joining a path with an absolute one drops the left side, so /tmp would replace the
    // persistent folder altogether.
    auto absolute = StreamingAssetsService::CopyFromResourcesToPersistentData(
        "_ProjectResources/Dictionaries/words", "/tmp", "words.gz");
    EXPECT_THROW(up.GetResult(), std::invalid_argument);
    EXPECT_THROW(absolute.GetResult(), std::invalid_argument);
    EXPECT_FALSE(fs::exists(dataDir() / "outside"));
}

}  // namespace
}  // namespace lexiburst
