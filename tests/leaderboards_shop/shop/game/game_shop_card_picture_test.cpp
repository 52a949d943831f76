/*
 * Runs a shop card's picture download against a loopback server and checks what ends up on the
 * card's view, its spinner and the log. Card setup starts the download, and the tests then step
 * frames until the card reports that it is no longer loading. Two waits serve the slow route: one
 * until the server has heard the request, one until its late answer would have arrived. The
 * pictures differ in width, 2 for /a.png and 5 for /slow.png, so the sprite on the view tells
 * which download landed.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "engine/net/web_request.h"
#include "engine/scene/scene_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"
#include "tests/leaderboards_shop/shop/pictures/shop_picture_test_kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_image_decoder.h"
#include "tests/support/loopback_server.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::FakeImage;
using test::LoopbackServer;
using test::ScriptedResponse;

// A card's own picture: downloaded when the card is set up, shown on its
// item view, and dropped when the card goes first.
class GameShopCardPictureTest : public test::EngineTest {
protected:
    // Routes are in place before any card is set up. The card, its view, the image and the spinner
    // are wired by hand under one object, so destroying that object takes them all.
    void SetUp() override {
        shop_pictures_test::InstallPictureDecoder(decodes);
        server.Route("GET", "/a.png", ScriptedResponse(200, FakeImage(2, 2, {200, 0, 0, 255}), "image/png"));
        server.Route("GET", "/page.png", ScriptedResponse(200, "<html>no picture</html>", "text/html"));
        // Late enough that the card has gone, or moved on, when it comes.
        ScriptedResponse slow(200, FakeImage(5, 5, {0, 0, 200, 255}), "image/png");
        slow.delay = std::chrono::milliseconds(150);
        server.Route("GET", "/slow.png", slow);
        engine::SceneObject* object = engine::CreateUIObject("Card");
        view = object->AddComponent<ShopItemView>();
        view->_image = engine::CreateUIObject("Picture", object)->AddComponent<engine::Image>();
        card = object->AddComponent<ShopItemUI>();
        card->textureLoadingSpinner = engine::CreateUIObject("Spinner", object);
    }
    void TearDown() override {
        // The failure test installs a reachability source that is not part of the fixture. Putting
        // back an empty one keeps it from reaching the tests that run later.
        engine::PlatformReachability::SetSource({});
        EngineTest::TearDown();
    }

    // DisplayNameKey is the name the card's warning lines carry, so the expected lines in the
    // failure table depend on this exact text.
    static bfn::liveops::ShopItem Item(const std::string& url) {
        auto item = shop_pictures_test::ItemWithPicture(7, url);
        item.ShopOffer->ItemProduct->DisplayNameKey = "shop.coins.small";
        bfn::liveops::CachedItemContent coins;
        coins.ItemType = "coins";
        coins.Quantity = 500;
        item.ShopOffer->ItemProduct->ItemContent.push_back(coins);
        return item;
    }
    // Sets the card up and steps frames until its download has ended, well or badly. The loop is
    // bounded: 2000 rounds with a 5 ms wait make about 10 seconds, after which a card still
    // loading fails the test instead of hanging it.
    void SetUpAndWait(const std::string& url) {
        card->Setup(Item(url), nullptr, nullptr);
        for (int i = 0; i < 2000 && card->IsLoadingPicture(); ++i) {
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            StepFrame();
        }
        EXPECT_FALSE(card->IsLoadingPicture());
    }

    // Frames run until the server has heard the card's request.
    bool StepUntilAsked() {
        // Counts from the server's start, so this only waits for a card's request when nothing has
        // been asked of the server earlier in the same test.
        for (int i = 0; i < 2000 && server.RequestCount() == 0; ++i) {
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            StepFrame();
        }
        return server.RequestCount() > 0;
    }
    // Past the slow answer's delay: a download not dropped would land by then.
    void StepWhileTheSlowAnswerComes() {
        // 400 ms against the route's 150 ms leaves about 250 ms for the transfer and for the
        // frames that would deliver the picture.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < until) {
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            StepFrame();
        }
    }
    // Joins the logged messages, one per line, so that a failed check prints what was really
    // logged.
    std::string Lines() {
        std::string lines;
        for (const auto& entry : log().Entries()) lines += entry.message + "\n";
        return lines;
    }

    int decodes = 0;
    LoopbackServer server;
    ShopItemView* view = nullptr;
    ShopItemUI* card = nullptr;
};

TEST_F(GameShopCardPictureTest, ADownloadedPictureShowsOnTheCardAndTheSpinnerGoes) {
    SetUpAndWait(server.Url("/a.png"));
    ASSERT_NE(view->_image->sprite, nullptr);
    // The served picture is 2 by 2, so a width of 2 shows that the sprite was made from the
    // download.
    EXPECT_EQ(view->_image->sprite->rect.width, 2.0f);
    EXPECT_FALSE(card->textureLoadingSpinner->activeSelf());
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

// Each way a picture cannot come logs its own line, asks the server for
// no more than it must, and leaves the card without a picture and spinner.
TEST_F(GameShopCardPictureTest, EachFailureLogsItsLineAndLeavesNoPicture) {
    struct Case {
        const char* name;
        std::string url;
        bool reachable;
        LogLevel level;
        std::string line;
        // Requests the server should see for this case alone: 0 when the card refuses the download
        // before sending, 1 when the answer itself is the failure.
        std::size_t requests;
    };
    const std::string missing = server.Url("/missing.png");
    const std::string page = server.Url("/page.png");
    // The first three cases stop before anything is sent. The last two reach the server and fail
    // on the answer: a 404, and a 200 whose body is HTML and cannot be decoded.
    const std::vector<Case> cases{
        {"not http", "ftp://127.0.0.1/a.png", true, LogLevel::Warning,
         "[ShopItemUI] Invalid item image URL for shop.coins.small: ftp://127.0.0.1/a.png", 0},
        {"not an address", "pictures/a.png", true, LogLevel::Warning,
         "[ShopItemUI] Invalid item image URL for shop.coins.small: pictures/a.png", 0},
        {"no network", server.Url("/a.png"), false, LogLevel::Warning,
         "[ShopItemUI] Internet connection dropped - Skipping download for item image: shop.coins.small " + server.Url("/a.png"), 0},
        {"not found", missing, true, LogLevel::Error, "[ShopItemUI] Failed to load image from " + missing + ": HTTP/1.1 404 Not Found", 1},
        {"no picture", page, true, LogLevel::Error, "[ShopItemUI] Failed to load image from " + page + ": not an image", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RequestCount runs on through all cases, so only the difference from this value belongs
        // to the current one.
        const std::size_t before = server.RequestCount();
        log().Clear();
        // Cleared first, so a sprite found after the setup can only have been put there by this
        // case.
        view->_image->sprite = nullptr;
        // The flag is captured by value, so the source holds no reference to the table, which is
        // gone by the time TearDown replaces the source.
        engine::PlatformReachability::SetSource([reachable = c.reachable] {
            return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
        });
        SetUpAndWait(c.url);
        EXPECT_TRUE(log().Contains(c.level, c.line)) << Lines();
        EXPECT_EQ(server.RequestCount() - before, c.requests);
        EXPECT_EQ(view->_image->sprite, nullptr);
        EXPECT_FALSE(card->textureLoadingSpinner->activeSelf());
    }
}

TEST_F(GameShopCardPictureTest, ACardDestroyedMidDownloadDropsItQuietly) {
    card->Setup(Item(server.Url("/slow.png")), nullptr, nullptr);
    ASSERT_TRUE(StepUntilAsked());
    // A few frames pass while the server holds its answer back, so the destroy falls in the middle
    // of a running download.
    StepFrames(3);
    // Destroys the whole card object, view and picture included. A late answer that still tried to
    // use them would show up as an error or exception line.
    engine::Destroy(card->sceneObject());
    StepWhileTheSlowAnswerComes();
    EXPECT_EQ(log().Count(LogLevel::Error), 0u) << Lines();
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u) << Lines();
}

// A card set up again for another item drops the first item's download, so
// the first picture never lands on the second item's card.
TEST_F(GameShopCardPictureTest, ASecondSetUpDropsTheFirstDownload) {
    card->Setup(Item(server.Url("/slow.png")), nullptr, nullptr);
    ASSERT_TRUE(StepUntilAsked());
    SetUpAndWait(server.Url("/a.png"));
    // Needed before the checks: without this wait they could pass simply because the slow picture
    // had not arrived yet.
    StepWhileTheSlowAnswerComes();
    ASSERT_NE(view->_image->sprite, nullptr);
    // A width of 5 here would mean that the first item's picture had replaced the second's.
    EXPECT_EQ(view->_image->sprite->rect.width, 2.0f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u) << Lines();
}

}  // namespace
}  // namespace lexiburst
