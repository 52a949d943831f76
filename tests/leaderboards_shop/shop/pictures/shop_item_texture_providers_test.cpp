/*
 * Runs the cache, download and composite providers against an HTTP server on the loopback address.
 * Fetch asks a provider for an item's picture and steps frames until the task ends. The composite
 * asks the cache provider first and the download second, and holds the same cache, where a
 * downloaded picture ends up. The server's request count, the decode count and the files in the
 * Purchasing folder show which of the sources answered.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/web_request.h"
#include "engine/storage/storage.h"
#include "engine/tasks/cancellation_token.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/leaderboards_shop/shop/pictures/shop_picture_test_kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_image_decoder.h"
#include "tests/support/loopback_server.h"

namespace {

using engine::LogLevel;
using lexiburst::CachedShopItemTextureProvider;
using lexiburst::CompositeShopItemTextureProvider;
using lexiburst::IShopItemTextureProvider;
using lexiburst::ServerShopItemTextureProvider;
using lexiburst::ShopItemTexture;
using lexiburst::ShopItemTextureCache;
using lexiburst::test::FakeImage;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;
using shop_pictures_test::ItemWithPicture;
namespace fs = std::filesystem;

class ShopItemTextureProvidersTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        shop_pictures_test::InstallPictureDecoder(decodes);
        // The tests look for the providers' lines in the log, so the SDK logger is set to a level
        // that does not filter them out.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
        // The two pictures differ in size and colour, so a test can tell from the result which
        // address was served.
        server.Route("GET", "/a.png", ScriptedResponse(200, FakeImage(2, 2, {200, 0, 0, 255}), "image/png"));
        server.Route("GET", "/b.png", ScriptedResponse(200, FakeImage(1, 3, {0, 200, 0, 255}), "image/png"));
    }

    // The host's wiring: cache first, then the download.
    std::shared_ptr<CompositeShopItemTextureProvider> Composite(const std::shared_ptr<ShopItemTextureCache>& over) {
        // The order of the list is the order of asking. The cache provider and the composite must
        // get the same cache, or a stored download would not be found by the next lookup.
        return std::make_shared<CompositeShopItemTextureProvider>(
            std::vector<std::shared_ptr<IShopItemTextureProvider>>{std::make_shared<CachedShopItemTextureProvider>(over),
                                                                   std::make_shared<ServerShopItemTextureProvider>()},
            over);
    }
    std::shared_ptr<ShopItemTextureCache> NewCache() { return std::make_shared<ShopItemTextureCache>(clock); }

    // Network activity and frames are both driven from here, since the task finishes only while
    // frames are stepped. The loop ends after 2000 rounds, roughly ten seconds of 5 ms waits, so a
    // task that never completes fails the test instead of hanging it.
    ShopItemTexture Fetch(IShopItemTextureProvider& provider, const bfn::liveops::ShopItem& item,
                          engine::CancellationToken token = {}) {
        auto task = provider.GetShopItemTexture(item, token);
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            StepFrame();
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // Null stands both for "no picture" and for a task that failed or never ended; the
        // expectation above is what tells them apart. Result is read only from a task that has
        // one.
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    // Returns bare file names. The extension filter leaves out the JSON index, which lives in the
    // same folder, and a folder that does not exist gives an empty list. Directory order is
    // unspecified, so a comparison with more than one name would need sorting first.
    std::vector<fs::path> StoredPictures() const {
        std::vector<fs::path> files;
        const fs::path folder = engine::Storage::PersistentDataPath() / "Purchasing";
        if (fs::is_directory(folder))
            for (const auto& file : fs::directory_iterator(folder))
                if (file.path().extension() == ".png") files.push_back(file.path().filename());
        return files;
    }
    // Must match the provider's line to the letter, since one test compares it with the whole
    // message.
    std::string Warning(std::uint32_t productId, const std::string& url) const {
        return "<ServerShopItemTextureProvider> Failed to download image for Product ID " + std::to_string(productId) + " at " + url;
    }

    int decodes = 0;
    shop_pictures_test::FakeDateTimeProvider clock;
    LoopbackServer server;
};

TEST_F(ShopItemTextureProvidersTest, AnItemWithoutAnAddressGetsNoPictureAndMakesNoRequest) {
    bfn::liveops::ShopItem noOffer;
    auto noProduct = ItemWithPicture(1, "");
    noProduct.ShopOffer->ItemProduct.reset();
    const auto composite = Composite(NewCache());
    // The address can be absent at three depths: an empty text, no offer at all, and an offer
    // without a product. Each gives null quietly, with no request and no warning.
    for (const auto& item : {ItemWithPicture(1, ""), noOffer, noProduct}) EXPECT_EQ(Fetch(*composite, item), nullptr);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(ShopItemTextureProvidersTest, TwoItemsOfOneAddressStoreOneFileAndShareOnePicture) {
    const auto cache = NewCache();
    const auto composite = Composite(cache);
    const std::string url = server.Url("/a.png");

    const auto first = Fetch(*composite, ItemWithPicture(1, url));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 2);
    EXPECT_EQ(first->GetPixel32(0, 0), (engine::Color32{200, 0, 0, 255}));
    // The product differs but the address is the same. Pictures are keyed by address, so this
    // fetch is served from the cache and the request count stays at one.
    const auto second = Fetch(*composite, ItemWithPicture(2, url));
    EXPECT_EQ(second, first);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(StoredPictures(), (std::vector<fs::path>{ShopItemTextureCache::FileNameFor(url)}));
    EXPECT_EQ(cache->IndexedCount(), 1u);
}

TEST_F(ShopItemTextureProvidersTest, AMissingFileAfterARestartIsDownloadedAgain) {
    const std::string url = server.Url("/b.png");
    // The composite and its cache are temporaries that end with this statement, which plays the
    // restart. Only the file and the index remain.
    ASSERT_NE(Fetch(*Composite(NewCache()), ItemWithPicture(1, url)), nullptr);
    const fs::path file = engine::Storage::PersistentDataPath() / "Purchasing" / ShopItemTextureCache::FileNameFor(url);
    ASSERT_TRUE(fs::remove(file));

    // The new cache still lists the deleted file. Its provider finds nothing to read, the entry is
    // dropped, and the composite goes on to the download, which makes the second request and
    // stores the file and entry again.
    const auto cache = NewCache();
    const auto again = Fetch(*Composite(cache), ItemWithPicture(1, url));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->height, 3);
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(cache->IndexedCount(), 1u);
}

TEST_F(ShopItemTextureProvidersTest, AFailedDownloadIsLoggedWithTheProductAndStoresNothing) {
    // The 29 bytes are 8 of signature, 4 of length, 4 of type and 13 (0x0d) of header data, and
    // the bytes 00 00 4e 20 are 20000. The length is passed explicitly because the literal
    // contains zero bytes, which would otherwise end the string early.
    server.Route("GET", "/huge.png", [](const auto&) {
        // A PNG header claiming 20000 x 20000 pixels, and no pixels.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
        return ScriptedResponse(200, png + std::string(64, '\0'), "image/png");
    });
    server.Route("GET", "/page.png", ScriptedResponse(200, "<html>no picture</html>", "text/html"));
    // The last two addresses are refused before any request goes out. The missing page has no
    // route, yet the server still counts its request.
    const struct {
        const char* name;
        std::string url;
        bool reachesServer;
    } cases[] = {
        {"missing", server.Url("/missing.png"), true},
        {"too many pixels", server.Url("/huge.png"), true},
        {"no picture", server.Url("/page.png"), true},
        {"ftp", "ftp://127.0.0.1/a.png", false},
        {"relative", "/a.png", false},
    };
    const auto cache = NewCache();
    const auto composite = Composite(cache);
    // Runs on across the cases, expecting 1, 2, 3, 3 and 3 requests in turn, so a stray request
    // shows up at the case that made it.
    std::size_t requests = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(Fetch(*composite, ItemWithPicture(7, c.url)), nullptr) << c.name;
        EXPECT_TRUE(log().Contains(LogLevel::Warning, Warning(7, c.url))) << c.name;
        if (c.reachesServer) ++requests;
        EXPECT_EQ(server.RequestCount(), requests) << c.name;
    }
    // Only the page was handed to the decoder; the header said enough of the other.
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(cache->IndexedCount(), 0u);
    EXPECT_EQ(StoredPictures(), (std::vector<fs::path>{}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ShopItemTextureProvidersTest, AStalledDownloadCancelledByItsTokenLogsTheErrorFirst) {
    ScriptedResponse stalled;
    stalled.neverAnswer = true;
    server.Route("GET", "/stalled.png", stalled);
    const std::string url = server.Url("/stalled.png");
    engine::CancellationTokenSource source;
    ServerShopItemTextureProvider provider;

    auto task = provider.GetShopItemTexture(ItemWithPicture(7, url), source.Token());
    // Cancelling waits until the request has arrived, so that the token interrupts a running
    // download and not one that has yet to start.
    for (int i = 0; i < 2000 && server.RequestCount() == 0; ++i) {
        engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        StepFrame();
    }
    ASSERT_EQ(server.RequestCount(), 1u);
    // A few more frames without an answer show that the task is really pending before it is
    // cancelled.
    StepFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    // The provider does not pass the cancellation on: its task ends successfully with a null
    // picture, as for any other failed download.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);

    // Other levels are left out, so extra informational lines do not disturb the check on the
    // order of the error and the warning.
    std::vector<std::string> lines;
    for (const auto& entry : log().Entries())
        if (entry.level == LogLevel::Error || entry.level == LogLevel::Warning) lines.push_back(entry.message);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<ServerShopItemTextureProvider> The operation was canceled.\nengine::OperationCancelledException");
    EXPECT_EQ(lines[1], Warning(7, url));
}

}  // namespace
