/*
 * Downloads images from a scripted server and checks the textures and sprites built from the
 * stored files. A fake decoder stands in for real image parsing, so pixel values and sizes are
 * chosen by the test. The downloader is shared by the calls within a test, which lets a second
 * call for the same URL use the stored file.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "sdk/core/file_downloader/file_downloader_extensions.h"
#include "tests/sdk/core/http_test_fixture.h"
#include "tests/support/fake_image_decoder.h"

namespace {

using bfn::FileDownloaderExtensions;
using lexiburst::test::ScriptedResponse;

class FileDownloaderExtensionsTest : public http_test::HttpTest {
protected:
    void SetUp() override { lexiburst::test::InstallFakeImageDecoder(); }

    // Runs frames until the task ends. A task that does not finish is recorded as a failure and
    // yields an empty T, so the test goes on instead of reading a result that is not there.
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(Finish(task));
        return task.IsCompleted() ? task.GetResult() : T{};
    }

    std::shared_ptr<bfn::FileDownloader> downloader = std::make_shared<bfn::FileDownloader>(*bfn::LoggerFactory::Default());
};

TEST_F(FileDownloaderExtensionsTest, ADownloadedImageBecomesAClampedTextureAndAWholeTextureSprite) {
    server.Route("GET", "/art/badge.png",
                 ScriptedResponse(200, lexiburst::test::FakeImage(3, 2, {9, 8, 7, 255}), "image/png"));
    const std::string url = server.Url("/art/badge.png");

    auto texture = Await(FileDownloaderExtensions::DownloadTexture(downloader, url));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    // In a 3 by 2 image, (2, 1) is the last column of the last row, so this also shows that the
    // full size was decoded.
    EXPECT_EQ(texture->GetPixel32(2, 1), (engine::Color32{9, 8, 7, 255}));
    EXPECT_EQ(texture->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_FALSE(texture->isReadable);

    auto sprite = Await(FileDownloaderExtensions::DownloadSprite(downloader, url));
    ASSERT_TRUE(sprite);
    // The rectangle covers all 3 by 2 pixels, starting at the origin.
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
    EXPECT_EQ(server.RequestCount(), 1u) << "the second call is served from the device";
}

// Two failures with different results: no file gives a null pointer, while a file that cannot be
// decoded still gives a usable texture in the placeholder colour, plus an error line. A non-null
// texture is therefore no proof that the image was good.
TEST_F(FileDownloaderExtensionsTest, AFailedDownloadGivesNoneAndAFileThatIsNoImageThePlaceholder) {
    server.Route("GET", "/missing.png", ScriptedResponse(404, "gone", "text/plain"));
    EXPECT_FALSE(Await(FileDownloaderExtensions::DownloadTexture(downloader, server.Url("/missing.png"))));
    EXPECT_FALSE(Await(FileDownloaderExtensions::DownloadSprite(downloader, server.Url("/missing.png"))));

    // Status 200 makes the download itself succeed, so the failure arises in decoding.
    server.Route("GET", "/page.png", ScriptedResponse(200, "<html>", "text/html"));
    auto texture = Await(FileDownloaderExtensions::DownloadTexture(downloader, server.Url("/page.png")));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel32(0, 0), engine::Texture2D::kPlaceholderColor);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[Texture] Cannot read the image \""));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, ".png\": not an image"));
}

}  // namespace
