/*
 * Drives the write side of storage into the cases where data could be lost: a full disk, a target
 * that cannot be replaced, planted links, leftovers of crashed writers and a settings file blocked
 * by a folder. Writes go to a temporary beside the target, which then replaces it by a rename, so
 * the tests look at the error text, at what stands at the target and at stray temporaries. Names
 * have the form <target>.tmp<pid>-<number>, and both the planted links and the cleanup cases are
 * built from that form. Several tests set up the folder first and then restart the engine or
 * unload the settings, because that is when the folder is looked at again.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_size_limit.h"

namespace {

using lexiburst::test::EngineTest;
using lexiburst::test::FileSizeLimit;
using lexiburst::test::TestEnvironment;
namespace fs = std::filesystem;

// Above any process id the kernel hands out, so no writer of that id runs.
constexpr const char* kGonePid = "2147483646";

class StorageSafeWritesTest : public EngineTest {
protected:
    static void Touch(const fs::path& path, const std::string& bytes = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) { return engine::Storage::ReadFile(path).value_or("<none>"); }

    // Gives the message of whatever `fn` threw. The fixed text at the end turns a missing throw
    // into a failed comparison with a readable value.
    static std::string ThrownBy(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<nothing thrown>";
    }
};

TEST_F(StorageSafeWritesTest, AFailedWriteReportsTheSystemsReason) {
    const fs::path target = dataDir() / "save.json";
    // The disk is full: the reason is the system's, never "Success".
    {
        // With a limit of 0 bytes the first byte written fails with EFBIG, which stands in for the
        // full disk. The block ends the limit before the rename case below needs to create files
        // again.
        FileSizeLimit full(0);
        const std::string message = ThrownBy([&] { engine::Storage::WriteFileAtomic(target, "data"); });
        EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(target));
    // The rename itself is refused.
    auto temporary = engine::Storage::CreateTemporaryBeside(target);
    // A folder now stands at the target, and rename cannot put a file over a folder, so the
    // failure comes after the temporary has been made.
    fs::create_directories(target / "inside");
    const std::string message = ThrownBy([&] { engine::Storage::ReplaceWithTemporary(temporary, target); });
    EXPECT_EQ(message.find("Success"), std::string::npos) << message;
    EXPECT_NE(message.find("Cannot replace " + target.string() + ": "), std::string::npos) << message;
    // The failed replacement removes the temporary itself; the caller has nothing left to delete.
    // The loop below looks for leftovers of the first failure as well.
    EXPECT_FALSE(fs::exists(temporary.path));
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(StorageSafeWritesTest, ATargetThatIsNotARegularFileIsRefusedAndKept) {
    const fs::path folder = dataDir() / "folder.json";
    fs::create_directories(folder / "inside");
    const fs::path pipe = dataDir() / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const std::string folderMessage = ThrownBy([&] { engine::Storage::WriteFileAtomic(folder, "x"); });
    EXPECT_EQ(folderMessage, "Cannot write " + folder.string() + ": it is a folder");
    const std::string pipeMessage = ThrownBy([&] { engine::Storage::WriteFileAtomic(pipe, "x"); });
    EXPECT_EQ(pipeMessage, "Cannot write " + pipe.string() + ": it is not a regular file");

    // The folder still has its content and the pipe is still a pipe, so neither was removed to
    // make room before the refusal.
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST_F(StorageSafeWritesTest, TemporariesAreNeverOpenedThroughAPlantedLink) {
    const fs::path target = dataDir() / "shot.png";
    const fs::path victim = dataDir() / "victim";
    Touch(victim, "keep me");
    // The names the next writes would take, planted as links to the victim.
    auto probe = engine::Storage::CreateTemporaryBeside(dataDir() / "probe");
    ::close(probe.fd);
    const std::string probeName = probe.path.filename().string();
    const auto dash = probeName.rfind('-');
    // For a probe named "probe.tmp812-4" the last dash is at 12, `next` becomes 5 and the stem is
    // "shot.png.tmp812-". The loop then plants shot.png.tmp812-5 up to shot.png.tmp812-9. This
    // relies on the number going up from one temporary to the next, whatever the target.
    const int next = std::stoi(probeName.substr(dash + 1)) + 1;
    const std::string stem = target.filename().string() + probeName.substr(5, dash - 5 + 1);  // ".tmp<pid>-"
    for (int n = next; n < next + 5; ++n) fs::create_symlink(victim, dataDir() / (stem + std::to_string(n)));

    engine::Storage::WriteFileAtomic(target, "picture");

    // Opening a planted name without refusing existing entries would have followed the link and
    // put "picture" into the victim.
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_EQ(Read(target), "picture");
    // symlink_status does not follow links, so this also rules out that a planted link was itself
    // renamed to the target.
    EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
}

TEST_F(StorageSafeWritesTest, MovingAsideNeverReplacesAnEarlierCopy) {
    const fs::path file = dataDir() / "save.json";
    // The plain suffix is taken by a folder and .1 by a file, so the first free name is .2. A
    // folder counts as taken just as a file does.
    fs::create_directories(dataDir() / "save.json.corrupt");
    Touch(dataDir() / "save.json.corrupt.1", "older");
    Touch(file, "broken");

    EXPECT_EQ(engine::Storage::MoveAside(file, ".corrupt"), dataDir() / "save.json.corrupt.2");
    Touch(file, "broken again");
    EXPECT_EQ(engine::Storage::MoveAside(file, ".corrupt"), dataDir() / "save.json.corrupt.3");

    EXPECT_TRUE(fs::is_directory(dataDir() / "save.json.corrupt"));
    EXPECT_EQ(Read(dataDir() / "save.json.corrupt.1"), "older");
    EXPECT_EQ(Read(dataDir() / "save.json.corrupt.2"), "broken");
    EXPECT_EQ(Read(dataDir() / "save.json.corrupt.3"), "broken again");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StorageSafeWritesTest, StaleTemporariesOfGoneWritersAreRemovedAtStart) {
    const std::string ownPid = std::to_string(::getpid());
    const fs::path stale[] = {
        dataDir() / ("general-progression.json.tmp" + std::string(kGonePid) + "-0"),
        dataDir() / "_ProjectResources" / "Dictionaries" / ("default-words.bytes.tmp" + std::string(kGonePid) + "-17"),
    };
    // The first is spared for its process id. The other three lack the full form of a temporary's
    // name: no id and number, a letter where the number belongs, or no .tmp part at all.
    const fs::path kept[] = {
        dataDir() / ("running.json.tmp" + ownPid + "-3"),  // a writer that still runs
        dataDir() / "notes.tmp",
        dataDir() / "save.json.tmp12-x",
        dataDir() / "save.json",
    };
    for (const auto& path : stale) Touch(path);
    for (const auto& path : kept) Touch(path);
    // The name fits a gone writer's temporary, but the entry is a link, and links are left in
    // place and out of the count of 2 logged below.
    const fs::path link = dataDir() / ("link.tmp" + std::string(kGonePid) + "-1");
    fs::create_symlink(dataDir() / "save.json", link);

    // Cleanup is part of the engine's start, so the files are put in place first and the engine is
    // then restarted on the same folder.
    engine::Engine::Shutdown();
    engine::Engine::Start({std::make_shared<engine::ManualClock>(), dataDir(), TestEnvironment::ResourceRoot()});

    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Storage] Removed 2 stale temporary files"));
}

TEST_F(StorageSafeWritesTest, StaleTemporariesOfReusedIdsAndDeepFoldersAreRemovedToo) {
    const std::string ownPid = std::to_string(::getpid());
    fs::path deep = dataDir();
    // Builds d0/d1/.../d11, so the last stale file is found only if the walk goes twelve folders
    // down.
    for (int level = 0; level < 12; ++level) deep /= "d" + std::to_string(level);
    const fs::path stale[] = {
        // the id of a crashed writer now taken by another program (the one that started this)
        dataDir() / ("levels.txt.tmp" + std::to_string(::getppid()) + "-2"),
        // this run's own id, on a file no write has touched for two hours
        dataDir() / ("general-progression.json.tmp" + ownPid + "-9"),
        deep / ("pack.txt.tmp" + std::string(kGonePid) + "-4"),
    };
    const fs::path kept = dataDir() / ("running.json.tmp" + ownPid + "-3");
    for (const auto& path : stale) Touch(path);
    Touch(kept);
    // stale[1] and `kept` both carry this process's id, so the two-hour age is what tells them
    // apart. stale[0] stays fresh and its id is in use, yet it has to go as well, because that id
    // is not this process's.
    fs::last_write_time(stale[1], fs::file_time_type::clock::now() - std::chrono::hours(2));

    EXPECT_EQ(engine::Storage::RemoveStaleTemporaries(dataDir()), 3u);

    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(StorageSafeWritesTest, StoredSettingsSurviveAFolderInTheirPlaceAndAFullDisk) {
    const fs::path file = dataDir() / engine::StoredSettings::kFileName;
    fs::create_directories(file / "inside");
    // Drops what is loaded, so that the next call has to load from the path where the folder now
    // stands.
    engine::StoredSettings::Unload();
    engine::StoredSettings::SetInt("coins", 3);
    // Loading moved the folder aside with its content, which frees the name for the real file.
    EXPECT_TRUE(fs::is_directory(dataDir() / "stored-settings.json.corrupt" / "inside"));
    {
        FileSizeLimit full(0);
        // The value goes through 4, 5 and 6 and no frame can save it, yet one exception is logged
        // for all three frames rather than one for each.
        for (int frame = 0; frame < 3; ++frame) {
            engine::StoredSettings::SetInt("coins", 4 + frame);
            StepFrame();
        }
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 1u);
    // A failed save does not roll back the value in memory.
    EXPECT_EQ(engine::StoredSettings::GetInt("coins"), 6);
    StepFrame();  // the changes are still to be written, and now they land
    EXPECT_EQ(Read(file), R"({"coins":6})");
}

TEST_F(StorageSafeWritesTest, AFolderIsWritableWhenAFileCanBeMadeThereAndTheProbeLeavesNothing) {
    const fs::path folder = TestEnvironment::DataDir() / "probed";
    fs::create_directories(folder);
    // The result is the reason as text, empty when a file could be made. The failures below give
    // the system's own wording.
    EXPECT_EQ(engine::Storage::WhyNotWritable(folder), "");
    EXPECT_TRUE(fs::is_empty(folder));
    // The probe does not create a missing folder; it reports ENOENT.
    EXPECT_EQ(engine::Storage::WhyNotWritable(folder / "missing"), std::strerror(ENOENT));
    Touch(folder / "a-file");
    EXPECT_EQ(engine::Storage::WhyNotWritable(folder / "a-file"), std::strerror(ENOTDIR));
}

}  // namespace
