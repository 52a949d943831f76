/*
 * Checks the canvas that shows a video ad, taken alone without the player that normally drives it.
 * Each test makes an inactive instance of the registered template, calls Play on it and steps
 * frames of a tenth of a second over the scripted video back-end. Between them they cover what
 * Play sets up, when the close button appears, what Close frees and which events the controls
 * raise.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/media/render_texture.h"
#include "engine/media/video_player.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"
#include "tests/sdk/ads/providers/brightfen/brightfen_test_support.h"

namespace {

using bfn::VideoCanvas;

class VideoCanvasTest : public bfn_test::BrightfenCanvasTest {
protected:
    // The instance is switched off so that a test can see Play activate it. The result is null if
    // the template lacks the component.
    VideoCanvas* MadeCanvas() {
        const auto prefab = engine::PrefabRegistry::Find(bfn::BrightfenAdsCanvas::TemplateName);
        EXPECT_TRUE(prefab.has_value());
        engine::SceneObject* object = engine::Instantiate(*prefab);
        object->SetActive(false);
        return object->GetComponent<VideoCanvas>();
    }
    // Looks at the whole hierarchy, so a button that is switched on under an inactive canvas
    // counts as hidden. A missing button does too.
    static bool CloseShown(const VideoCanvas& canvas) {
        return canvas.closeButton && canvas.closeButton->sceneObject()->activeInHierarchy();
    }
};

TEST_F(VideoCanvasTest, TheTemplateHoldsItsPartsWithTheCloseButtonHidden) {
    VideoCanvas* canvas = MadeCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->videoDisplay && canvas->closeButton && canvas->videoPlayer);
    // Asks for the button's own flag: the canvas is inactive here, so activeInHierarchy would be
    // false even for a button left switched on.
    EXPECT_FALSE(canvas->closeButton->sceneObject()->activeSelf());
    const auto* sorting = canvas->sceneObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(sorting->sortingOrder, bfn::BrightfenAdsCanvas::SortingOrder);
}

TEST_F(VideoCanvasTest, PlayShowsTheClipThroughAScreenSizedTextureAndRaisesPlayed) {
    VideoCanvas* canvas = MadeCanvas();
    int played = 0;
    bool activeWhenPlayed = false;
    // The state is read inside the handler, because after Play returns it could no longer tell
    // whether the canvas was active before the event or only after it.
    canvas->Played.Add([&] {
        ++played;
        activeWhenPlayed = canvas->sceneObject()->activeSelf() && canvas->videoPlayer->isPlaying();
    });
    // Made the active target beforehand, so that the test notices if Play clears its texture and
    // leaves that one bound.
    engine::RenderTexture bystander(1, 1);
    engine::RenderTexture::SetActive(&bystander);
    canvas->Play(clip, 1.0f);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(activeWhenPlayed) << "active and started before Played";
    EXPECT_EQ(engine::RenderTexture::active(), &bystander) << "the previous target is back";
    const auto& texture = canvas->renderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, engine::Screen::width);
    EXPECT_EQ(texture->height, engine::Screen::height);
    EXPECT_EQ(texture->depth, 24);
    // Read before any frame is stepped, so the pixel comes from the clearing and not from the
    // clip.
    EXPECT_EQ(texture->GetPixel32(5, 5), (engine::Color32{0, 0, 0, 0})) << "cleared to transparent black";
    EXPECT_EQ(canvas->videoPlayer->targetTexture, texture);
    EXPECT_EQ(canvas->videoDisplay->texture, texture);
    EXPECT_EQ(canvas->videoPlayer->url, "file://" + clip);
    EXPECT_FALSE(CloseShown(*canvas));
}

// When the close button appears, counted in frames of 0.1 s after Play, and
// what the log says of it.
TEST_F(VideoCanvasTest, TheCloseButtonShowsAfterTheDelayOrAtTheClipsEnd) {
    // With a delay of d seconds the button shows on frame 2 + d / 0.1: no delay gives 2, half a
    // second 7, one second 12. A delay of 5 seconds would give 52, but the ten-frame clip ends
    // first, on frame 11. Stopping the player after frame 5 comes before frame 12 and ends the
    // wait for good.
    const struct {
        const char* name;
        float delay;
        long clipFrames;
        std::optional<int> stopAfter;  // frames after which the player is stopped
        std::optional<int> shownAfter;  // frames after which the button shows; none: never
        const char* line;
    } cases[] = {
        // Frame 0 shows one frame after Play, frame 1 the next: the wait ends there.
        {"no delay", 0.0f, 30, std::nullopt, 2, "[BFNSDK][Ads][Brightfen] Showing close button after 0 seconds"},
        {"one second", 1.0f, 30, std::nullopt, 12, "[BFNSDK][Ads][Brightfen] Showing close button after 1 seconds"},
        {"half a second", 0.5f, 30, std::nullopt, 7,
         "[BFNSDK][Ads][Brightfen] Showing close button after 0.5 seconds"},
        // Ten frames show on frames 1 to 10; the eleventh reports the end.
        {"longer than the clip", 5.0f, 10, std::nullopt, 11,
         "[BFNSDK][Ads][Brightfen] Showing close button at video end"},
        {"stopped first", 1.0f, 30, 5, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // BrightfenLines reads the whole log, so lines of the previous case would be counted in
        // this one.
        lexiburst::test::TestEnvironment::Log().Clear();
        video.frameCount = c.clipFrames;
        VideoCanvas* canvas = MadeCanvas();
        canvas->Play(clip, c.delay);
        std::optional<int> shownAfter;
        // Runs on past frame 52, where the five-second delay would be up, so that a second showing
        // after the one at the clip's end would appear as an extra log line.
        for (int frame = 1; frame <= 80; ++frame) {
            StepFrame(kFrame);
            if (c.stopAfter && frame == *c.stopAfter) canvas->videoPlayer->Stop();
            if (!shownAfter && CloseShown(*canvas)) shownAfter = frame;
        }
        EXPECT_EQ(shownAfter, c.shownAfter);
        EXPECT_EQ(canvas->hasShownCloseButton(), c.shownAfter.has_value());
        EXPECT_EQ(BrightfenLines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
            << "one line, once";
        canvas->Close();
        StepFrame(kFrame);
    }
}

TEST_F(VideoCanvasTest, CloseReleasesTheTextureStopsThePlayerAndDestroysTheCanvas) {
    VideoCanvas* canvas = MadeCanvas();
    canvas->Play(clip, 0.0f);
    StepFrames(3, kFrame);
    // The test keeps its own share of the texture to be able to ask it after the canvas is gone.
    // IsCreated being false then means that Close released it, not merely that the canvas dropped
    // its pointer.
    const std::shared_ptr<engine::RenderTexture> texture = canvas->renderTexture();
    engine::Ref<engine::VideoPlayer> player = canvas->videoPlayer;
    const engine::Ref<VideoCanvas> ref(canvas);
    canvas->Close();
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_FALSE(ref) << "gone at once";
    EXPECT_EQ(video.closes, 1);
    // The canvas reference is empty right after Close, but the player's is checked only once a
    // frame has passed.
    StepFrame(kFrame);
    EXPECT_FALSE(player);
}

TEST_F(VideoCanvasTest, TheControlsRaiseClosedAndClicked) {
    VideoCanvas* canvas = MadeCanvas();
    int closed = 0, clicked = 0;
    canvas->Closed.Add([&] { ++closed; });
    canvas->Clicked.Add([&] { ++clicked; });
    canvas->Play(clip, 0.0f);
    // Without a delay the button shows on frame 2, so it is up by now.
    StepFrames(3, kFrame);
    canvas->RequestClick();
    canvas->RequestClick();
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(canvas->videoPlayer->isPlaying()) << "a click does not end the ad";
    canvas->RequestClose();
    EXPECT_EQ(closed, 1);
}

}  // namespace
