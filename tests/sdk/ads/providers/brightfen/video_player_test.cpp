/*
 * Checks the player that shows one video ad at a time over the ad manager and reports its clicks,
 * closes and errors through callbacks. The fixture starts the manager with a banner already
 * showing, so each show can be followed through the provider's calls: the banner is hidden when
 * the ad starts and comes back when it ends, be it by a close, an error or a second show. Tests
 * act on the canvas the player currently holds, which is null between shows.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/render_texture.h"
#include "engine/media/video_player.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"
#include "sdk/ads/providers/brightfen/video_player.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/sdk/ads/providers/brightfen/brightfen_test_support.h"

namespace {

// Returns the fixture's own provider, so that the calls the manager makes can be read from
// `provider->calls`.
class GivenProviderFactory final : public bfn::IAdProviderFactory {
public:
    explicit GivenProviderFactory(std::shared_ptr<bfn::AdProvider> provider) : provider(std::move(provider)) {}
    std::shared_ptr<bfn::AdProvider> Create() override { return provider; }
    std::shared_ptr<bfn::AdProvider> provider;
};

// The ad manager up over a scripted provider with its banner on show, and
// what a show reported.
class BrightfenVideoPlayerTest : public bfn_test::BrightfenCanvasTest {
protected:
    // Sets up the state each test starts from: manager initialised, banner on show, nothing
    // recorded yet.
    void SetUp() override {
        BrightfenCanvasTest::SetUp();
        proxy->remoteConfig->config = bfn_test::AdsConfigFrom(R"({"enable_banners": true})");
        manager = std::make_unique<bfn::AdManager>(proxy);
        manager->SetAdProviderFactory(std::make_shared<GivenProviderFactory>(provider));
        auto init = manager->Init();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        manager->ShowBanner();
        // Drops the calls made during start-up and by ShowBanner, so the first call a test sees is
        // the one its show causes.
        provider->calls.clear();
        // Web links end up in `opened` instead of leaving the test.
        engine::PlatformRequests::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
        player = std::make_unique<bfn::VideoPlayer>(*manager);
    }
    // The player was built on a reference to the manager, so it has to go first.
    void TearDown() override {
        player.reset();
        manager.reset();
        BrightfenCanvasTest::TearDown();
    }

    // Stores what each of the three callbacks reports. An exception from Play passes through to
    // the test, which the template tests rely on.
    void Show(const std::string& file, const std::string& redirect = "https://example.com/game", float delay = 1.0f) {
        player->Play(
            file, redirect, delay, [this] { ++clicks; }, [this](bool watched) { closes.push_back(watched); },
            [this](const std::string& message) { errors.push_back(message); });
    }
    // The provider's banner calls, without their arguments.
    std::vector<std::string> BannerCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : provider->calls) calls.push_back(call.substr(0, call.find(' ')));
        return calls;
    }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    std::shared_ptr<bfn_test::ScriptedAdProvider> provider = std::make_shared<bfn_test::ScriptedAdProvider>("max");
    std::unique_ptr<bfn::AdManager> manager;
    std::unique_ptr<bfn::VideoPlayer> player;
    std::vector<std::string> opened;
    int clicks = 0;
    std::vector<bool> closes;
    std::vector<std::string> errors;
};

// After the first show the template's name is registered again with a prefab that has no canvas. A
// player that looked it up anew would throw on the second round, as the last test shows.
TEST_F(BrightfenVideoPlayerTest, TwoShowsEachHaveTheirOwnCanvasOverOneLoadOfTheTemplate) {
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        Show(clip);
        bfn::VideoCanvas* canvas = player->videoCanvas();
        ASSERT_NE(canvas, nullptr);
        const engine::Ref<bfn::VideoCanvas> ref(canvas);
        const auto texture = canvas->renderTexture();
        EXPECT_TRUE(canvas->sceneObject()->activeSelf());
        EXPECT_EQ(BannerCalls(), std::vector<std::string>{"HideBanner"}) << "no banner while the ad plays";
        // The delay of one second brings the button on frame 12, so 15 frames are enough.
        StepFrames(15, kFrame);
        ASSERT_TRUE(canvas->hasShownCloseButton());
        canvas->RequestClose();
        EXPECT_FALSE(ref) << "destroyed at the close";
        EXPECT_FALSE(texture->IsCreated());
        EXPECT_EQ(player->videoCanvas(), nullptr);
        EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"HideBanner", "ShowBanner"})) << "the banner is back";
        EXPECT_EQ(closes, std::vector<bool>{true});
        closes.clear();
        provider->calls.clear();
        StepFrame(kFrame);
        // The first show's template is kept: what the registry holds now is not read.
        engine::PrefabRegistry::Register(bfn::BrightfenAdsCanvas::TemplateName, engine::Prefab{"Other", nullptr});
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrightfenVideoPlayerTest, AClickOpensOnlyWebLinksAndTheAdPlaysOn) {
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.com/game?id=1", true},
        {"http://example.com/", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"javascript:x", false},
        {"javascript:x\n[BFNSDK] forged line", false},
        {"intent://example#Intent;end", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // All cases share one fixture, so the log and the records are emptied before each show.
        lexiburst::test::TestEnvironment::Log().Clear();
        opened.clear();
        clicks = 0;
        closes.clear();
        Show(clip, c.url);
        StepFrames(3, kFrame);
        player->videoCanvas()->RequestClick();
        // The URL is passed on exactly as configured, with its capitals kept.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(clicks, 1) << "the click is reported either way";
        EXPECT_EQ(BrightfenLines(engine::LogLevel::Warning),
                  c.opens ? std::vector<std::string>{}
                          : std::vector<std::string>{
                                "[BFNSDK][Ads][Brightfen] Not opening a click-through URL that is not a web link: " +
                                engine::EscapeForLog(c.url)});
        ASSERT_NE(player->videoCanvas(), nullptr) << "the canvas stays";
        // Comparing the frame number across a single step shows that the clip neither paused nor
        // started over.
        const long frame = player->videoCanvas()->videoPlayer->frame();
        StepFrame(kFrame);
        EXPECT_EQ(player->videoCanvas()->videoPlayer->frame(), frame + 1) << "and the clip plays on";
        EXPECT_TRUE(closes.empty()) << "a click closes nothing";
        // Ends this show before the next case, whose Show would otherwise find a canvas still
        // open.
        player->videoCanvas()->RequestClose();
        StepFrame(kFrame);
    }
}

// Play itself succeeds for a file that does not exist: the canvas is there at first, and the error
// arrives with the next frame.
TEST_F(BrightfenVideoPlayerTest, APlayerErrorClosesTheCanvasLiftsTheSuppressionAndReportsTheText) {
    const std::string missing = (dataDir() / "missing.mp4").string();
    Show(missing);
    const engine::Ref<bfn::VideoCanvas> canvas(player->videoCanvas());
    const auto texture = canvas->renderTexture();
    StepFrame(kFrame);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot read video file: " + missing});
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(player->videoCanvas(), nullptr);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"HideBanner", "ShowBanner"}));
    // Goes past frame 12, where the close button would have appeared, so a wait left over from the
    // failed show would have had time to act.
    StepFrames(20, kFrame);
    EXPECT_TRUE(closes.empty()) << "no close with true follows an error";
    EXPECT_EQ(clicks, 0);
}

TEST_F(BrightfenVideoPlayerTest, ASecondShowClosesTheFirstCanvasOnce) {
    Show(clip);
    const engine::Ref<bfn::VideoCanvas> first(player->videoCanvas());
    const auto firstTexture = first->renderTexture();
    StepFrames(3, kFrame);
    // The new show closes the old canvas before it opens its own, so the banner is shown and
    // hidden again in between. The first show's close callback is not called, since nobody closed
    // that ad.
    Show(clip);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstTexture->IsCreated());
    ASSERT_NE(player->videoCanvas(), nullptr);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"HideBanner", "ShowBanner", "HideBanner"}));
    EXPECT_TRUE(closes.empty()) << "the player did not close the first";
    // Closed before a single frame has passed, the show still reports true.
    player->videoCanvas()->RequestClose();
    EXPECT_EQ(closes, std::vector<bool>{true});
}

class BrightfenVideoPlayerWithoutTemplateTest : public BrightfenVideoPlayerTest {
protected:
    // Done in the constructor because the base SetUp reads the flag, and the test framework builds
    // the fixture before it calls SetUp.
    BrightfenVideoPlayerWithoutTemplateTest() { registerTemplate = false; }
};

TEST_F(BrightfenVideoPlayerWithoutTemplateTest, AMissingTemplateThrowsAndShowsNothing) {
    EXPECT_FALSE(engine::PrefabRegistry::IsRegistered(bfn::BrightfenAdsCanvas::TemplateName));
    EXPECT_THROW(Show(clip), std::runtime_error);
    EXPECT_EQ(player->videoCanvas(), nullptr);
    // SetUp emptied the calls, so an empty list means that Play threw before it asked for the
    // banner to be hidden.
    EXPECT_TRUE(provider->calls.empty()) << "the banner was never touched";
}

TEST_F(BrightfenVideoPlayerTest, ATemplateWithoutTheCanvasThrowsAndLeavesNoObject) {
    // Replaces the template that SetUp registered under the same name. This one can be found and
    // instantiated, but its object carries no VideoCanvas.
    engine::PrefabRegistry::Register(bfn::BrightfenAdsCanvas::TemplateName, engine::Prefab{"Empty", nullptr});
    EXPECT_THROW(Show(clip), std::runtime_error);
    // Gives an object whose destruction waits for the end of the frame the time to go.
    StepFrame(kFrame);
    EXPECT_EQ(engine::FindObjectOfType<bfn::VideoCanvas>(true), nullptr);
}

}  // namespace
