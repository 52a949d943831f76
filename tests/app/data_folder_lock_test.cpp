/*
 * Checks how the lock on the data folder is taken, refused, released and reported, using real
 * files in the test's data folder. Acquire answers with one of three outcomes and explains a
 * refusal in the reason string, while held() tells whether this object has the lock.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/data_folder_lock.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::app::DataFolderLock;
using lexiburst::test::TestEnvironment;

TEST(DataFolderLockTest, ASecondHolderOfTheSameFolderIsRefusedUntilTheFirstLetsGo) {
    const auto folder = TestEnvironment::DataDir();
    std::string reason;
    // Kept on the heap so that the test can end the first holder while the second lives on.
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_EQ(first->Acquire(folder, reason), DataFolderLock::Outcome::Held) << reason;
    EXPECT_TRUE(first->held());

    // flock is per open file, so a second open in this process stands for
    // another copy of the game.
    DataFolderLock second;
    EXPECT_EQ(second.Acquire(folder, reason), DataFolderLock::Outcome::InUse);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(reason, "the data folder " + folder.string() + " is in use by another copy of the game");

    first.reset();
    // The same object tries again here, so a refusal must leave it able to acquire later.
    EXPECT_EQ(second.Acquire(folder, reason), DataFolderLock::Outcome::Held) << reason;
}

TEST(DataFolderLockTest, ALockFileLeftByADeadCopyDoesNotBlockAndIsNotRewritten) {
    const auto folder = TestEnvironment::DataDir();
    {
        // The inner block closes the stream, so the text is in the file before the lock opens it.
        std::ofstream stale(folder / DataFolderLock::FileName);
        stale << "left behind";
    }
    DataFolderLock lock;
    std::string reason;
    EXPECT_EQ(lock.Acquire(folder, reason), DataFolderLock::Outcome::Held) << reason;
    std::ifstream in(folder / DataFolderLock::FileName);
    std::string content;
    std::getline(in, content);
    // Opening the lock file with truncation would have lost this text.
    EXPECT_EQ(content, "left behind");
}

TEST(DataFolderLockTest, AFolderThatCannotBeOpenedIsReportedNotHeld) {
    DataFolderLock lock;
    std::string reason;
    // The parent folder does not exist, so no lock file can be created in it.
    EXPECT_EQ(lock.Acquire(TestEnvironment::DataDir() / "missing" / "deeper", reason),
              DataFolderLock::Outcome::Unlockable);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(reason.find("lexiburst.lock"), std::string::npos) << reason;
}

}  // namespace
