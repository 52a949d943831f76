/*
 * Checks the draggable button that opens the ads debug screen: whether the launch arguments bring
 * it up, at which edge it stands, and how it tells a tap from a drag. Start registers the command
 * line and the prefab template, brings the ad manager up, which makes the overlay, and steps a
 * frame. The tests then find the button in the scene, feed touches through InputFeed with a frame
 * after each, and read the button's position and colour, the open screens and the log. Arguments,
 * template, screen size and debug mode all have to be set before the manager comes up.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen_overlay.h"
#include "sdk/ads/debug/debug_screen_overlay_bootstrap.h"
#include "sdk/ads/debug/debug_screen_overlay_draggable_button.h"
#include "sdk/core/platform/command_line.h"
#include "tests/sdk/ads/debug/debug_screen_test_support.h"

namespace {

using bfn::DebugScreenOverlayDraggableButton;
using engine::InputFeed;
using engine::LogLevel;
using engine::TouchPhase;
using engine::Vector2;

// Distance from a screen edge to the button's centre when the button just touches that edge:
// positive from the left, negative from the right.
constexpr float kHalfWidth = bfn::BrightfenAdsDebugScreenOverlay::ButtonSize / 2;
const char* const kMissingTemplate = "[BFNSDK][Ads] Missing prefab Resources/BrightfenAdsDebugScreenOverlay.prefab";
const char* const kMissingButton =
    "[BFNSDK][Ads] DebugScreenOverlayDraggableButton not found in BrightfenAdsDebugScreenOverlay prefab.";

// Passes true to count buttons on inactive objects too, so an empty result means there is no
// button at all and not just a hidden one.
std::vector<DebugScreenOverlayDraggableButton*> Buttons() {
    return engine::FindObjectsOfType<DebugScreenOverlayDraggableButton>(true);
}

// The ad manager brought up with these launch arguments (after the program's
// name), the overlay's template registered unless the test says otherwise.
class DebugScreenOverlayFixture : public bfn_test::DebugScreenFixture {
protected:
    void Start(std::vector<std::string> args, bool overlayTemplate = true) {
        args.insert(args.begin(), "lexiburst");
        // Both registrations come before Up, since the manager reads the arguments and looks for
        // the template while it starts.
        engine::PlatformPlugins::RegisterClass(bfn::CommandLine::PluginClassName,
                                               engine::DesktopPlugins::CommandLine(args));
        if (overlayTemplate) bfn::BrightfenAdsDebugScreenOverlay::Register();
        // The button's drawing comes from a PNG atlas.
        engine::InstallSdlImageDecoder();
        Up();
        // Canvases are fitted to the screen as a frame's input is routed.
        StepFrame();
    }

    // Null when there is no button and also when there are several, so a test that asserts
    // non-null rules out duplicates as well.
    DebugScreenOverlayDraggableButton* Button() {
        const auto buttons = Buttons();
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
};

// With overlay false the anchor and position are not looked at, so such cases just give zeros.
struct LayoutCase {
    const char* name;
    std::vector<std::string> args;
    bool overlay;
    float anchorX;
    float positionX;
};

// Listed by name, so the test names read the same on every run.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class DebugScreenOverlayLayoutTest : public DebugScreenOverlayFixture,
                                     public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DebugScreenOverlayLayoutTest, TheLaunchArgumentsDecideTheButtonAndItsEdge) {
    const LayoutCase& c = GetParam();
    Start(c.args);
    DebugScreenOverlayDraggableButton* button = Button();
    // Checked before the branch, as a run without the overlay has to be free of errors and
    // warnings too.
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
    if (!c.overlay) {
        EXPECT_TRUE(Buttons().empty());
        // The first letter is left off so that both "Overlay" and "overlay" match.
        EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "verlay"));
        return;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->sceneObject()->name(), bfn::BrightfenAdsDebugScreenOverlay::ButtonName);
    engine::RectTransform* rect = button->rectTransform.Get();
    ASSERT_NE(rect, nullptr);
    // Equal anchors pin the button to one point: half way up the screen, at x 0 for the left edge
    // or 1 for the right. The vertical offset of 0 then keeps it centred on that height.
    EXPECT_EQ(rect->anchorMin(), (Vector2{c.anchorX, 0.5f}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{c.anchorX, 0.5f}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{c.positionX, 0.0f}));
    EXPECT_EQ(rect->rect().width, bfn::BrightfenAdsDebugScreenOverlay::ButtonSize);
}

// A position alone does not bring the overlay up; --adoverlay is what does, with or without a
// value. The position is compared by exact case: "centerright" moves the button to the right edge,
// while "CenterRight" and "left" leave it at the default left one.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DebugScreenOverlayLayoutTest,
    ::testing::Values(LayoutCase{"None", {}, false, 0, 0},
                      LayoutCase{"Bare", {"--adoverlay"}, true, 0.0f, kHalfWidth},
                      LayoutCase{"WithValue", {"--adoverlay=1"}, true, 0.0f, kHalfWidth},
                      LayoutCase{"PositionOnly", {"--adoverlay_position", "centerright"}, false, 0, 0},
                      LayoutCase{"CenterRight", {"--adoverlay", "--adoverlay_position", "centerright"}, true, 1.0f,
                                 -kHalfWidth},
                      LayoutCase{"OtherCase", {"--adoverlay", "--adoverlay_position", "CenterRight"}, true, 0.0f,
                                 kHalfWidth},
                      LayoutCase{"OtherValue", {"--adoverlay", "--adoverlay_position=left"}, true, 0.0f,
                                 kHalfWidth}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// An alias with its own name, so that these tests form a group apart from the layout cases.
class DebugScreenOverlayBootstrapTest : public DebugScreenOverlayFixture {};

// A missing template costs the overlay and one error, but must not stop the ad manager from
// starting.
TEST_F(DebugScreenOverlayBootstrapTest, WithoutItsTemplateTheErrorIsLoggedAndTheAdManagerStillComesUp) {
    Start({"--adoverlay"}, false);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{kMissingTemplate}));
    EXPECT_TRUE(manager->Initialized());
}

// Here the template exists but holds just a canvas. The instance made from it has to be removed
// again, or an empty canvas would stay in the scene.
TEST_F(DebugScreenOverlayBootstrapTest, ATemplateWithoutTheButtonLogsTheOtherErrorAndLeavesNothing) {
    const std::string name = bfn::DebugScreenOverlayBootstrap::PrefabName;
    engine::PrefabRegistry::Register(name, engine::Prefab{name, [](engine::SceneObject& root) {
                                                              root.AddComponent<engine::RectTransform>();
                                                              root.AddComponent<engine::Canvas>();
                                                          }});
    Start({"--adoverlay"}, false);
    StepFrame();
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{kMissingButton}));
    // Inactive objects are counted too, so hiding the instance would not be enough.
    EXPECT_EQ(engine::FindObjectsOfType<engine::Canvas>(true).size(), 0u);
    EXPECT_TRUE(manager->Initialized());
}

// The search for the button has to include inactive children, or this template would end in the
// error about a missing button.
TEST_F(DebugScreenOverlayBootstrapTest, AButtonOnAnInactiveObjectIsFoundAndPlaced) {
    const std::string name = bfn::DebugScreenOverlayBootstrap::PrefabName;
    engine::PrefabRegistry::Register(name, engine::Prefab{name, [](engine::SceneObject& root) {
                                                              root.AddComponent<engine::RectTransform>();
                                                              root.AddComponent<engine::Canvas>();
                                                              engine::SceneObject* object =
                                                                  engine::CreateUIObject("Hidden", &root);
                                                              object->SetActive(false);
                                                              // A width of 100 is what gives the expected offset
                                                              // below: anchored at the right edge, the centre sits
                                                              // at -100 / 2 = -50.
                                                              object->GetComponent<engine::RectTransform>()
                                                                  ->SetSizeDelta({100.0f, 100.0f});
                                                              object->AddComponent<engine::Image>();
                                                              object->AddComponent<DebugScreenOverlayDraggableButton>();
                                                          }});
    Start({"--adoverlay", "--adoverlay_position", "centerright"}, false);
    DebugScreenOverlayDraggableButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    auto* rect = button->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-50.0f, 0.0f}));
}

// Three things could make a second overlay or lose the first: another Init, another manager and a
// scene change. Comparing the pointer shows that the same button lives on, not a new one in its
// place.
TEST_F(DebugScreenOverlayBootstrapTest, TheOverlayIsMadeOncePerRunAndSurvivesASceneLoad) {
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    Start({"--adoverlay"});
    DebugScreenOverlayDraggableButton* button = Button();
    ASSERT_NE(button, nullptr);

    // The manager is already up, so this call returns a task that is complete at once.
    EXPECT_TRUE(manager->Init().IsCompleted());
    // A manager made again in the same run finds the overlay standing.
    auto again = std::make_unique<bfn::AdManager>(proxy);
    // The second manager gets the same provider as the first, through a factory that hands out the
    // given one.
    again->SetAdProviderFactory(std::make_shared<bfn_test::GivenAdProviderFactory>(provider));
    auto init = again->Init();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
    EXPECT_EQ(Buttons(), (std::vector<DebugScreenOverlayDraggableButton*>{button}));

    // The scene registered above is empty, so a button found after the load can only be the one
    // that was carried over.
    engine::SceneManager::LoadScene("Elsewhere");
    StepFrame();
    EXPECT_EQ(Buttons(), (std::vector<DebugScreenOverlayDraggableButton*>{button}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    again.reset();
}

// Pointer gestures on the button, at the screen's canvas scale (1 for the
// 1080 x 1920 reference screen, 2 for one twice as large). Positions are
// screen pixels.
class DebugScreenOverlayGestureTest : public DebugScreenOverlayFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DebugScreenOverlayFixture::SetUp();
        // Has to come before Start, whose frame fits the canvas to the screen. Twice the reference
        // size gives a scale factor of 2, which is asserted below.
        engine::Screen::SetSize(1080 * GetParam(), 1920 * GetParam());
        Start({"--adoverlay"});
        button = Button();
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->canvas->scaleFactor, static_cast<float>(GetParam()));
    }

    // Corners 0 and 2 lie opposite each other, so half their sum is the middle.
    Vector2 Centre() const {
        const auto corners = button->rectTransform->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // A press at the button's centre, moves by these offsets from it (one a
    // frame) and a release at the last.
    void Gesture(const std::vector<Vector2>& moves) {
        // Read once, before the press: a drag moves the button, and the offsets are meant from
        // where the finger went down, not from where the button is now.
        const Vector2 start = Centre();
        Vector2 at = start;
        InputFeed::Touch(0, TouchPhase::Began, at);
        StepFrame();
        // Offsets do not add up: {12, 0} then {17, 0} ends 17 pixels from the press, not 29. With
        // no moves the release falls on the press itself.
        for (Vector2 offset : moves) {
            at = start + offset;
            InputFeed::Touch(0, TouchPhase::Moved, at);
            StepFrame();
        }
        InputFeed::Touch(0, TouchPhase::Ended, at);
        StepFrame();
    }

    DebugScreenOverlayDraggableButton* button = nullptr;
};

TEST_P(DebugScreenOverlayGestureTest, ATapOpensTheScreenAndADragPastFivePixelsFromItsStartMovesTheButtonOnly) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;
        bool opens;
        Vector2 movedPixels;
    };
    // A drag begins 10 pixels from the press; the 5 pixels count from there.
    const Case cases[] = {
        {"tap", {}, true, {0, 0}},
        {"short of the drag threshold", {{6, 0}, {9, 0}}, true, {0, 0}},
        {"5 pixels past the drag's start", {{12, 0}, {17, 0}}, true, {17, 0}},
        {"5 pixels aslant", {{12, 0}, {15, 4}}, true, {15, 4}},
        {"6 pixels past", {{12, 0}, {18, 0}}, false, {18, 0}},
        {"far and back to the start", {{12, 0}, {312, 0}, {13, 0}}, false, {13, 0}},
        {"down 300", {{0, -12}, {0, -312}}, false, {0, -312}},
    };
    // Thresholds are in screen pixels at both scales, while the anchored position is in canvas
    // units. A drag of 17 pixels therefore moves the button 17 units at scale 1 and 8.5 at scale
    // 2.
    const float scale = static_cast<float>(GetParam());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the button back at its starting edge, so that one case's drag does not carry over
        // into the next.
        button->ApplyInitialLayout("");
        const Vector2 before = button->rectTransform->anchoredPosition();
        Gesture(c.moves);
        EXPECT_EQ(ScreensOpen(), c.opens ? 1 : 0);
        const Vector2 moved = button->rectTransform->anchoredPosition() - before;
        EXPECT_FLOAT_EQ(moved.x, c.movedPixels.x / scale);
        EXPECT_FLOAT_EQ(moved.y, c.movedPixels.y / scale);
        EXPECT_FALSE(button->isDragging);
        // Screens opened by a tap are closed and given a frame to go, or the next case would count
        // them as its own.
        for (bfn::DebugScreen* screen : engine::FindObjectsOfType<bfn::DebugScreen>(true)) {
            EXPECT_EQ(screen->adManager, manager.get());
            screen->Close();
        }
        StepFrame();
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// The darker colour shows from the frame of the press until that of the release. Red, green and
// blue drop to three quarters and alpha is set to 1.
TEST_P(DebugScreenOverlayGestureTest, APressDarkensTheButtonAndTheReleaseRestoresItsColour) {
    engine::Image* image = button->image.Get();
    ASSERT_NE(image, nullptr);
    const engine::Color original = image->color;
    EXPECT_EQ(button->originalColor, original);
    EXPECT_EQ(button->darkenedColor, (engine::Color{original.r * 0.75f, original.g * 0.75f, original.b * 0.75f, 1.0f}));

    InputFeed::Touch(0, TouchPhase::Began, Centre());
    StepFrame();
    // Without this check in between, a button that never changed colour would pass the last
    // comparison.
    EXPECT_EQ(image->color, button->darkenedColor);
    InputFeed::Touch(0, TouchPhase::Ended, Centre());
    StepFrame();
    EXPECT_EQ(image->color, original);
}

// The parameter is the canvas scale, so the tests are listed as x1 and x2.
INSTANTIATE_TEST_SUITE_P(CanvasScale, DebugScreenOverlayGestureTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

// Alpha is set to 1 rather than scaled: {0.8, 0.4, 1.0, 0.5} darkens to {0.6, 0.3, 0.75, 1}. An
// opaque white image could not tell the two rules apart by its tint or its transparency.
TEST_F(DebugScreenOverlayBootstrapTest, ATintedHalfTransparentImageDarkensToAnOpaqueThreeQuarters) {
    const std::string name = bfn::DebugScreenOverlayBootstrap::PrefabName;
    engine::PrefabRegistry::Register(name, engine::Prefab{name, [](engine::SceneObject& root) {
                                                              root.AddComponent<engine::RectTransform>();
                                                              root.AddComponent<engine::Canvas>();
                                                              engine::SceneObject* object =
                                                                  engine::CreateUIObject("Button", &root);
                                                              // The colour is set before the button component is
                                                              // added, so it is in place whenever the button takes
                                                              // its original colour.
                                                              object->AddComponent<engine::Image>()->color = {
                                                                  0.8f, 0.4f, 1.0f, 0.5f};
                                                              object->AddComponent<DebugScreenOverlayDraggableButton>();
                                                          }});
    Start({"--adoverlay"}, false);
    DebugScreenOverlayDraggableButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->originalColor, (engine::Color{0.8f, 0.4f, 1.0f, 0.5f}));
    EXPECT_EQ(button->darkenedColor, (engine::Color{0.8f * 0.75f, 0.4f * 0.75f, 0.75f, 1.0f}));
    // The button has no canvas on its own object here and has to find the one on its parent.
    EXPECT_EQ(button->canvas.Get(), button->sceneObject()->parent()->GetComponent<engine::Canvas>());
}

// Debug mode does not decide whether the overlay is made, only whether a tap may open the screen.
// The tap is refused with a single error and no screen appears.
TEST_F(DebugScreenOverlayBootstrapTest, OutsideDebugModeTheOverlayStandsAndATapLogsTheRefusal) {
    // Set on the proxy before Start, so the manager runs outside debug mode from the beginning.
    proxy->debugMode = false;
    Start({"--adoverlay"});
    DebugScreenOverlayDraggableButton* button = Button();
    ASSERT_NE(button, nullptr);
    const auto corners = button->rectTransform->GetWorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    InputFeed::Touch(0, TouchPhase::Began, centre);
    StepFrame();
    InputFeed::Touch(0, TouchPhase::Ended, centre);
    StepFrame();
    EXPECT_EQ(ScreensOpen(), 0);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[BFNSDK][Ads] Failed to show debug screen. Not an internal test user."}));
}

}  // namespace
