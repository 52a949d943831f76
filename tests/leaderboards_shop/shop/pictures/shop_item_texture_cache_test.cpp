/*
 * Exercises ShopItemTextureCache through real files: the tests add pictures, then look at the
 * PNGs, the JSON index beside them and the log. A fake clock in the fixture supplies the access
 * times, so moving it ages entries without waiting. The decode counter tells a picture served from
 * memory from one read back from disk. A restart is played by letting one cache go out of scope
 * and building another over the same folder.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"
#include "tests/leaderboards_shop/shop/pictures/shop_picture_test_kit.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using lexiburst::ShopItemTextureCache;
using lexiburst::ShopItemTextureCacheConfig;
using shop_pictures_test::FakeDateTimeProvider;
using shop_pictures_test::SolidTexture;
namespace fs = std::filesystem;

class ShopItemTextureCacheTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { shop_pictures_test::InstallPictureDecoder(decodes); }

    fs::path Folder() const { return engine::Storage::PersistentDataPath() / "Purchasing"; }
    fs::path FileOf(const std::string& url) const { return Folder() / ShopItemTextureCache::FileNameFor(url); }
    // An absent index is read as the text "null", so it parses to JSON null and the test fails on
    // its own expectation instead of in the parser.
    engine::Json IndexFile() const {
        return engine::ParseJson(engine::Storage::ReadFile(Folder() / "AssetsCacheIndex.json").value_or("null"));
    }
    static std::string Url(int i) { return "http://pictures.test/item-" + std::to_string(i) + ".png"; }

    int decodes = 0;
    FakeDateTimeProvider clock;
};

TEST_F(ShopItemTextureCacheTest, FilesAreNamedByTheAddressDigestAndIndexedWithFourKeys) {
    // The name is pinned as a literal because files already on disk are found by it: a change to
    // the digest would leave stored pictures unreachable.
    EXPECT_EQ(ShopItemTextureCache::FileNameFor("http://example.com/a.png"),
              "163105454dbf4d71a503d94b39e79df32cec0836be18dfd6d960d55880cad300.png");

    ShopItemTextureCache cache(clock);
    ASSERT_TRUE(fs::is_directory(Folder()));
    const auto picture = SolidTexture(3, 2, {10, 20, 30, 255});
    EXPECT_TRUE(cache.Add("http://example.com/a.png", picture));
    // A second add under a stored address is refused and the first picture stays, which the
    // pointer comparison on the next line shows.
    EXPECT_FALSE(cache.Add("http://example.com/a.png", SolidTexture(1, 1, {})));
    EXPECT_EQ(cache.GetShopItemTexture("http://example.com/a.png"), picture);

    const auto png = engine::Storage::ReadFile(FileOf("http://example.com/a.png"));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const auto index = IndexFile();
    ASSERT_EQ(index["entries"].size(), 1u);
    const auto& entry = index["entries"][0];
    std::vector<std::string> keys;
    // The keys are compared as a list, so the order they are written in counts too: url comes
    // first, which an alphabetically sorted object would not give.
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"url", "file_name", "file_size_bytes", "last_access_utc_ticks"}));
    EXPECT_EQ(entry["file_size_bytes"].get<std::int64_t>(), static_cast<std::int64_t>(png->size()));
    EXPECT_EQ(entry["last_access_utc_ticks"].get<std::int64_t>(), clock.now.TicksValue());
}

TEST_F(ShopItemTextureCacheTest, PicturesUsedWithinTheDaysAreKeptAboveTheCount) {
    ShopItemTextureCache cache(clock);
    // Picture 0 is stamped at day 0 and picture 29 at day 14.5. The clock then stands at day 15,
    // so the oldest entry is 15 days old when the next one arrives. Thirty entries alone do not
    // start an eviction, hence no warning yet.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(cache.Add(Url(i), SolidTexture(1, 1, {})));
        clock.AdvanceDays(0.5);
    }
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);

    // The 31st entry starts the eviction pass, but the pass finds nothing old enough to drop, so
    // the count stays above the limit.
    EXPECT_TRUE(cache.Add(Url(30), SolidTexture(1, 1, {})));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Texture cache eviction triggered. Count=31, Size=0Mb"));
    EXPECT_EQ(cache.IndexedCount(), 31u);
    EXPECT_EQ(IndexFile()["entries"].size(), 31u);
    EXPECT_TRUE(fs::exists(FileOf(Url(0))));
}

TEST_F(ShopItemTextureCacheTest, OnlyTheOldestStalePictureGoesWhenOneOverTheCount) {
    // The first number is the count limit: three entries fit and the fourth starts an eviction.
    ShopItemTextureCache cache(ShopItemTextureCacheConfig(3, 30, 30), clock);
    // Added newest first, so age and the index's order disagree.
    const std::vector<int> addOrder = {2, 1, 0};
    std::shared_ptr<const engine::Texture2D> shownOnACard;
    for (const int i : addOrder) {
        // Counted from the clock's starting moment, picture 2 is 38 days old, picture 1 is 39 and
        // picture 0 is 40. All three are past 30 days, and the oldest is the last one added.
        clock.now = FakeDateTimeProvider().now.AddDays(-40 + i);
        auto picture = SolidTexture(2, 2, {static_cast<unsigned char>(i), 0, 0, 255});
        if (i == 0) shownOnACard = picture;
        ASSERT_TRUE(cache.Add(Url(i), picture));
    }
    clock.now = FakeDateTimeProvider().now;
    // Pictures 1 and 2 are stale as well, yet they stay: removing picture 0 alone brings the count
    // from 4 back to 3, and the pass stops there.
    ASSERT_TRUE(cache.Add(Url(3), SolidTexture(1, 1, {})));

    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Texture cache eviction triggered. Count=4, Size=0Mb"));
    EXPECT_EQ(cache.IndexedCount(), 3u);
    EXPECT_FALSE(fs::exists(FileOf(Url(0))));
    for (const int i : {1, 2, 3}) EXPECT_TRUE(fs::exists(FileOf(Url(i)))) << i;
    EXPECT_EQ(IndexFile()["entries"].size(), 3u);
    EXPECT_EQ(cache.GetShopItemTexture(Url(0)), nullptr);
    // The cache let go of it; the card's picture is whole.
    ASSERT_EQ(shownOnACard.use_count(), 1);
    EXPECT_EQ(shownOnACard->GetPixel32(1, 1), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(shownOnACard->width, 2);
}

TEST_F(ShopItemTextureCacheTest, AfterARestartAStoredPictureIsReadFromDiskOnFirstUse) {
    const auto picture = SolidTexture(2, 3, {1, 2, 3, 4});
    {
        ShopItemTextureCache cache(clock);
        ASSERT_TRUE(cache.Add(Url(1), picture));
    }
    // The clock moves on so that the access time written by the coming read differs from the one
    // written by the add.
    clock.AdvanceDays(2);
    ShopItemTextureCache cache(clock);
    // Building the cache loads the index only; no picture is in memory or decoded until it is
    // asked for.
    EXPECT_EQ(cache.MemoryCount(), 0u);
    EXPECT_EQ(decodes, 0);

    const auto loaded = cache.GetShopItemTexture(Url(1));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(loaded->width, 2);
    EXPECT_EQ(loaded->height, 3);
    EXPECT_EQ(loaded->GetPixels32(), picture->GetPixels32());
    EXPECT_EQ(IndexFile()["entries"][0]["last_access_utc_ticks"].get<std::int64_t>(), clock.now.TicksValue());
    // The same pointer and an unchanged decode count show that the second lookup is answered from
    // memory.
    EXPECT_EQ(cache.GetShopItemTexture(Url(1)), loaded);
    EXPECT_EQ(decodes, 1);
}

TEST_F(ShopItemTextureCacheTest, AMissingOrDamagedFileDropsItsEntry) {
    {
        ShopItemTextureCache cache(clock);
        ASSERT_TRUE(cache.Add(Url(1), SolidTexture(1, 1, {})));
        ASSERT_TRUE(cache.Add(Url(2), SolidTexture(1, 1, {})));
    }
    fs::remove(FileOf(Url(1)));
    // This file still exists, but its bytes match neither format the test decoder knows, so the
    // decode fails. Picture 1 covers the other case, where there is nothing to read.
    engine::Storage::WriteFileAtomic(FileOf(Url(2)), "no picture");
    ShopItemTextureCache cache(clock);
    // Loading the index does not check the files, so both entries are still there; each one goes
    // when its picture is looked up.
    ASSERT_EQ(cache.IndexedCount(), 2u);

    for (const int i : {1, 2}) EXPECT_EQ(cache.GetShopItemTexture(Url(i)), nullptr) << i;
    EXPECT_EQ(cache.IndexedCount(), 0u);
    // For a picture that cannot be decoded, the file is deleted together with its entry.
    EXPECT_FALSE(fs::exists(FileOf(Url(2))));
    // Dropped, so stored anew.
    EXPECT_TRUE(cache.Add(Url(1), SolidTexture(1, 1, {})));
}

TEST_F(ShopItemTextureCacheTest, IndexEntriesNamingAnyOtherFileAreDroppedAndTheirFilesLeftAlone) {
    fs::create_directories(Folder());
    // This is where "../x.png" leads when it is resolved from the Purchasing folder.
    const fs::path outside = engine::Storage::PersistentDataPath() / "x.png";
    engine::Storage::WriteFileAtomic(outside, "keep me");
    const std::string url = "http://pictures.test/x.png";
    // The raw string is closed and reopened around url to splice it in. The third entry has no url
    // key and an empty file name.
    const std::string planted = R"({"entries": [
        {"url": ")" + url + R"(", "file_name": "../x.png", "file_size_bytes": 999999999, "last_access_utc_ticks": 0},
        {"url": "http://pictures.test/y.png", "file_name": "/etc/hostname", "file_size_bytes": 1, "last_access_utc_ticks": 0},
        {"file_name": "", "file_size_bytes": 1, "last_access_utc_ticks": 0}]})";
    engine::Storage::WriteFileAtomic(Folder() / "AssetsCacheIndex.json", planted);

    ShopItemTextureCache cache(ShopItemTextureCacheConfig(1, 1, 0), clock);
    EXPECT_EQ(cache.IndexedCount(), 0u);
    EXPECT_EQ(cache.GetShopItemTexture(url), nullptr);
    // Two adds over a count of one run the eviction over whatever is indexed.
    ASSERT_TRUE(cache.Add("http://pictures.test/a.png", SolidTexture(1, 1, {})));
    clock.AdvanceDays(1);
    ASSERT_TRUE(cache.Add("http://pictures.test/b.png", SolidTexture(1, 1, {})));
    EXPECT_EQ(engine::Storage::ReadFile(outside), "keep me");
    // The lookup of the planted address gave null without handing any bytes to the decoder.
    EXPECT_EQ(decodes, 0);
}

TEST_F(ShopItemTextureCacheTest, AFailedWriteKeepsThePictureInMemoryOnly) {
    ShopItemTextureCache cache(clock);
    // A folder where the file would go makes the write fail.
    fs::create_directories(FileOf(Url(1)));
    const auto picture = SolidTexture(1, 1, {});
    // Add returns false here although the picture is kept, so false does not mean that the cache
    // has no picture for the address.
    EXPECT_FALSE(cache.Add(Url(1), picture));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Warning, "Cannot store the picture of " + Url(1) + ", kept in memory only"));
    EXPECT_EQ(cache.IndexedCount(), 0u);
    EXPECT_EQ(cache.GetShopItemTexture(Url(1)), picture);
}

}  // namespace
