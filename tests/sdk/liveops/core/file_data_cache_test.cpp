/*
 * Checks that FileDataCache writes a record to a file and reads it back, and that its log lines
 * leave the record's content out. The fixture gives the cache a path under the test data folder,
 * and a load without usable data yields null instead of throwing.
 */
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/sdk/liveops/core/live_ops_test_records.h"

namespace {

using bfn::liveops::FileDataCache;
using engine::LogLevel;
using liveops_test::CachedRecord;

class FileDataCacheTest : public liveops_test::LiveOpsTest {
protected:
    std::filesystem::path file = dataDir() / "LiveOps" / "campaigns.json";
    FileDataCache<CachedRecord> cache{loggerFactory, file};
};

TEST_F(FileDataCacheTest, ACachedRecordLoadsBackAfterARestart) {
    cache.CacheData(std::make_shared<CachedRecord>(CachedRecord{"offer", 4, 0, std::nullopt}));

    // A second cache over the same path shares no memory with the first, so the record can only
    // come from the file.
    FileDataCache<CachedRecord> restarted{loggerFactory, file};
    const auto loaded = restarted.LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "offer");
    EXPECT_EQ(loaded->count, 4);
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][Files] Cache data ").size(), 1u);
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][Files] Load data from cache ").size(), 1u);
}

TEST_F(FileDataCacheTest, NothingCachedOrADamagedFileLoadsAsNone) {
    EXPECT_EQ(cache.LoadData(), nullptr);
    // Nothing has been cached here, so the folder is made by hand before the damaged text is
    // written. The two loads together log one exception.
    std::filesystem::create_directories(file.parent_path());
    engine::Storage::WriteFileAtomic(file, "{broken");
    EXPECT_EQ(cache.LoadData(), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
}

TEST_F(FileDataCacheTest, TheLogNamesTheRecordsKindNotItsContent) {
    cache.CacheData(std::make_shared<CachedRecord>(CachedRecord{"secret-token", 1, 0, std::nullopt}));
    for (const auto& line : Lines(LogLevel::Info, "[BFNLiveOps][Files] "))
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

}  // namespace
