/*
 * Measures real folder trees in the test's data folder, first through the size helper alone and
 * then through the two collectors that report install size and download volume. The sums run on
 * worker threads, so a test steps frames until the task has completed or a time limit has passed.
 * Sizes are bytes in the helper's sums and whole kibibytes in the reports. The collector tests run
 * once as the first start of an install and once as a later one, and a later start must report
 * nothing.
 */
#include "sdk/analytics/telemetry/collectors/install_size_helper.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <dirent.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_info.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"
#include "sdk/analytics/telemetry/collectors/app_install_size_collector.h"
#include "sdk/analytics/telemetry/collectors/data_download_volume_collector.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

namespace fs = std::filesystem;
using bfn::InstallSizeHelper;
using bfn::Metric;
using engine::LogLevel;
using telemetry_test::Line;

void WriteBytes(const fs::path& file, std::size_t count) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a test measures it.
    std::ofstream(file, std::ios::binary) << std::string(count, 'x');
}

// Whether this process can still list the folder (a root user can list
// one without permissions).
bool CanList(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}

class InstallSizeHelperTest : public collector_test::CollectorTest {
protected:
    // Runs the sum and steps frames until its result is back.
    std::int64_t Size(const fs::path& folder) {
        engine::Task<std::int64_t> task = InstallSizeHelper::GetDirectorySizeAsync(folder);
        EXPECT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
        // A sum that failed or did not finish gives -1, which cannot be mistaken for the 0 of an
        // empty or missing folder.
        return task.IsCompletedSuccessfully() ? task.GetResult() : -1;
    }

    fs::path root = dataDir() / "tree";
};

TEST_F(InstallSizeHelperTest, SumsRegularFilesAndNeverFollowsALink) {
    WriteBytes(root / "a.bin", 1000);
    WriteBytes(root / "sub" / "b.bin", 200);
    WriteBytes(root / "sub" / "deeper" / "c.bin", 30);
    fs::create_directory_symlink(root, root / "sub" / "loop");           // a loop back to the top
    fs::create_symlink(root / "a.bin", root / "sub" / "link-to-a.bin");  // counted once, as its file
    // 1000 + 200 + 30 = 1230. Counting the file link would add another 1000, and following the
    // folder link would count the tree again.
    EXPECT_EQ(Size(root), 1230);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(InstallSizeHelperTest, AFolderThatCannotBeListedIsLeftOut) {
    WriteBytes(root / "a.bin", 1000);
    WriteBytes(root / "locked" / "b.bin", 500);
    fs::permissions(root / "locked", fs::perms::none);
    // Asked while the folder is locked, since a user who can list it anyway would get 1500 instead
    // of 1000.
    const bool listable = CanList(root / "locked");
    const std::int64_t size = Size(root);
    // The permissions come back before the skip or the check below, so the folder is accessible
    // again however the test ends.
    fs::permissions(root / "locked", fs::perms::owner_all);
    if (listable) GTEST_SKIP() << "this user lists folders whatever their permissions";
    EXPECT_EQ(size, 1000);
}

TEST_F(InstallSizeHelperTest, AMissingFolderGivesZeroAndSaysSo) {
    const fs::path missing = dataDir() / "nowhere";
    EXPECT_EQ(Size(missing), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, Line("GetDirectorySize: Path " + missing.string() + " not found")));
}

TEST_F(InstallSizeHelperTest, KibibytesOfTheInstallAndDataFolders) {
    engine::PlatformInfo::SetInstallFolder(root);
    // 4095 bytes is one short of 4 KiB, so cutting gives 3 where rounding would give 4. The file
    // saved.json lies outside the install folder and adds nothing.
    WriteBytes(root / "app", 3 * 1024 + 1023);
    WriteBytes(dataDir() / "saved.json", 2048);
    auto install = InstallSizeHelper::GetInstallSizeKb();
    ASSERT_TRUE(StepUntilWithin([&] { return install.IsCompleted(); }));
    EXPECT_EQ(install.GetResult(), 3) << "whole kibibytes, cut";
    EXPECT_EQ(InstallSizeHelper::DownloadedContentDirectory(), engine::Storage::PersistentDataPath());
}

TEST_F(InstallSizeHelperTest, OnAndroidThePackageFileAndFilesFolderNameTheirParents) {
    engine::Application::platform = engine::RuntimePlatform::Android;
    // The install location is a file here, and the folder that holds it is the one expected back.
    engine::PlatformInfo::SetInstallFolder("/data/app/com.brightfen.lexiburst-1/base.apk");
    EXPECT_EQ(InstallSizeHelper::InstallDirectory(), fs::path("/data/app/com.brightfen.lexiburst-1"));
    EXPECT_EQ(InstallSizeHelper::RemoveAll("/data/user/0/com.brightfen.lexiburst/files", "/files"),
              "/data/user/0/com.brightfen.lexiburst");
}

struct StartCase {
    const char* name;
    bool firstStart;
};
std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

class SizeCollectorsTest : public collector_test::CollectorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SizeCollectorsTest, ReportOnlyOnTheFirstStartOfTheInstall) {
    const bool first = GetParam().firstStart;
    // Both collectors get the same folder to measure, so one expected value serves for both.
    engine::PlatformInfo::SetInstallFolder(dataDir());
    WriteBytes(dataDir() / "payload", 4096);
    auto install = std::make_shared<bfn::AppInstallSizeCollector>(reporter, logger, first);
    auto volume = std::make_shared<bfn::DataDownloadVolumeCollector>(reporter, lifecycle, logger, first);
    install->Setup({Metric::AppInstallSize});
    volume->Setup({Metric::DataDownloadVolume});
    StepSeconds(59.0, 0.5);
    EXPECT_TRUE(reporter->Values(Metric::DataDownloadVolume).empty()) << "the volume waits a minute";
    StepSeconds(5.0, 0.5);
    // A later pass does not measure again.
    install->Setup({Metric::AppInstallSize});
    volume->Setup({Metric::DataDownloadVolume});
    // Longer than the volume's one-minute wait, so a second measurement started by the later pass
    // would have time to show up as a second value.
    StepSeconds(70.0, 0.5);
    // A worker still running could deliver its report after the comparison, so the test waits
    // until none is left.
    ASSERT_TRUE(StepUntilWithin([] { return engine::detail::WorkerThreads::RunningCount() == 0; }));
    StepFrames(2);  // the last result's hand-over

    const auto kibibytes = static_cast<float>(InstallSizeHelper::SumDirectory(dataDir()) >> 10);
    // The payload alone gives 4096 >> 10 = 4. It is a lower bound because the data folder may hold
    // other files too.
    ASSERT_GE(kibibytes, 4.0f);
    const std::vector<float> expected = first ? std::vector<float>{kibibytes} : std::vector<float>{};
    EXPECT_EQ(reporter->Values(Metric::AppInstallSize), expected);
    EXPECT_EQ(reporter->Values(Metric::DataDownloadVolume), expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, SizeCollectorsTest,
                         ::testing::Values(StartCase{"FirstStart", true}, StartCase{"LaterStart", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
