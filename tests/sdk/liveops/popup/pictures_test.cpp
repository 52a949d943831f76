/*
 * Drives the picture cache and the picture loader against a loopback server with image fixtures,
 * then checks the textures, the files on disk and the captured log lines. Cache and loader meet
 * only in the tests: a test asks the cache, downloads on a miss, hands the texture back and loads
 * it again. Both cache calls take the full URL, but the entry is found by the file name taken from
 * it. Failures come back as null textures plus a log line.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/popup/picture_creative_model_processor.h"
#include "sdk/liveops/popup/pictures.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/support/bundle_test_types.h"

namespace {

using bfn::liveops::LiveOpsPictureCache;
using bfn::liveops::LiveOpsPictureLoader;
using bfn::liveops::PictureCreativeModelProcessorInstaller;
using bfn::liveops::PictureDownloader;
using engine::LogLevel;
using lexiburst::test::ReadFixture;
using lexiburst::test::ScriptedResponse;

class PicturesTest : public liveops_test::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        engine::InstallSdlImageDecoder();
        server.Route("GET", "/img/picture.png", ScriptedResponse(200, ReadFixture("pictures/picture.png"), "image/png"));
        server.Route("GET", "/img/picture.jpg", ScriptedResponse(200, ReadFixture("pictures/picture.jpg"), "image/jpeg"));
        // Answers 200 with HTML, so a failure for this path cannot come from the status code.
        server.Route("GET", "/img/page.png", ScriptedResponse(200, "<html>no picture</html>", "text/html"));
    }

    // A task that ran to its end but failed yields null instead of reaching Result(). Finish is
    // expected to be true for failed tasks too, since the failed-download test also passes through
    // here.
    std::shared_ptr<engine::Texture2D> Download(const std::string& url) {
        auto task = loader.LoadPictureAsync(url);
        EXPECT_TRUE(Finish(task));
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }

    std::string CachePath(const std::string& name) { return folder.string() + "/" + name; }

    // Joined as text, not with the path operator, so no separator is added here. The members
    // initialise in this order before SetUp runs: folder must stay above cache, and loggerFactory
    // must be usable once the base is constructed.
    std::filesystem::path folder = engine::Storage::PersistentDataPath().string() + PictureCreativeModelProcessorInstaller::PicturesCacheDirectory;
    LiveOpsPictureCache cache{folder, loggerFactory};
    LiveOpsPictureLoader loader{std::make_shared<PictureDownloader>(*loggerFactory)};
};

TEST_F(PicturesTest, APictureIsDownloadedCachedAsPngByItsFileNameAndLoadedBack) {
    // The query and the fragment must not end up in the file name. Neither size is square, so
    // swapped width and height would show.
    const struct {
        const char* url;
        const char* file;
        int width;
        int height;
    } cases[] = {{"/img/picture.png?v=3", "picture.png", 5, 7}, {"/img/picture.jpg#top", "picture.jpg", 16, 8}};
    for (const auto& c : cases) {
        const std::string url = server.Url(c.url);
        EXPECT_EQ(cache.LoadTexture(url), nullptr);
        EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Pictures] Picture data not found in cache: " + CachePath(c.file)));

        const auto picture = Download(url);
        ASSERT_NE(picture, nullptr) << c.url;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Pictures] Picture data downloaded: " + url));

        cache.CacheTexture(url, picture);
        EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Pictures] Picture data cached: " + CachePath(c.file)));
        const auto bytes = engine::Storage::ReadFile(CachePath(c.file));
        ASSERT_TRUE(bytes.has_value());
        // These eight bytes are the PNG signature. It is expected for picture.jpg as well: the
        // cache stores PNG data but keeps the name from the URL.
        EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << c.file;

        const auto loaded = cache.LoadTexture(url);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->width, c.width);
        EXPECT_EQ(loaded->height, c.height);
        // Compared with the downloaded texture, not the source file. PNG is lossless, so equality
        // holds for the JPEG case too.
        EXPECT_EQ(loaded->GetPixels32(), picture->GetPixels32());
        EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Pictures] Picture data loaded: " + CachePath(c.file)));
    }
}

TEST_F(PicturesTest, ACachedPictureIsUsedThoughTheServerNowServesAnother) {
    const std::string url = server.Url("/img/picture.png");
    cache.CacheTexture(url, Download(url));
    server.Route("GET", "/img/picture.png", ScriptedResponse(200, ReadFixture("pictures/other.png"), "image/png"));
    // Another directory but the same last segment, so this finds the entry stored for
    // /img/picture.png.
    const auto loaded = cache.LoadTexture(server.Url("/elsewhere/picture.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 5);
    // The one request is the first download; loading from the cache asks the server nothing.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(PicturesTest, AMissingPictureOrABodyThatIsNoImageIsAFailedDownload) {
    for (const char* path : {"/img/missing.png", "/img/page.png"}) {
        const std::string url = server.Url(path);
        EXPECT_EQ(Download(url), nullptr) << path;
        EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Pictures] Picture data download failed: " + url)) << path;
    }
}

TEST_F(PicturesTest, ANameThatIsNoPlainFileNameIsNeverCachedButTheCallerKeepsThePicture) {
    const auto picture = Download(server.Url("/img/picture.png"));
    ASSERT_NE(picture, nullptr);
    // The name is judged after percent decoding: %2e%2e becomes "..", a%2Fb contains a slash,
    // x%00y a zero byte and %2E is ".". The URL ending in a slash has an empty name.
    for (const char* url : {"http://cdn.test/p/..", "http://cdn.test/p/%2e%2e", "http://cdn.test/p/a%2Fb",
                            "http://cdn.test/p/x%00y", "http://cdn.test/p/", "http://cdn.test/p/%2E"}) {
        EXPECT_FALSE(LiveOpsPictureCache::PictureFileName(url).has_value()) << url;
        cache.CacheTexture(url, picture);
        EXPECT_TRUE(log().Contains(LogLevel::Warning,
                                   std::string("[BFNLiveOps][Pictures] Picture not cached, its name is no plain file name: ") + url));
        EXPECT_EQ(cache.LoadTexture(url), nullptr) << url;
    }
    // A refused name must not even create the cache folder. The walk over the whole data folder
    // also finds anything written beside it, as a ".." name could cause.
    EXPECT_FALSE(std::filesystem::exists(folder));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir()))
        ADD_FAILURE() << "written: " << entry.path();
    EXPECT_EQ(LiveOpsPictureCache::PictureFileName("http://cdn.test/p/a%20b.png?x=1"), "a b.png");
}

}  // namespace
