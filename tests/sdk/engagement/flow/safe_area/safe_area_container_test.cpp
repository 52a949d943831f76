/*
 * Checks how SafeAreaContainer turns the screen's unsafe edges into margins around its content.
 * The safe area, screen size and orientation are engine-wide state that tests set first; a
 * container under a canvas then recomputes its margins on a geometry change, or from a poll when
 * the orientation check is forced. Tests trigger this by stepping frames, resizing the screen or
 * calling OnGeometryChanged directly.
 */
#include "sdk/engagement/flow/safe_area/safe_area_container.h"

#include <gtest/gtest.h>

#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::Offset;
using bfn::SafeAreaContainer;
using engine::ScreenOrientation;

// The screen is 1080x1920; insets are in pixels, the canvas scale 1.
engine::Rect SafeRect(float left, float right, float top, float bottom) {
    // The rectangle's origin is at the bottom left, so the bottom inset becomes its y. Insets of
    // 44 at the top and 34 at the bottom give y 34 and height 1920 - 44 - 34 = 1842.
    return {left, bottom, 1080.0f - left - right, 1920.0f - top - bottom};
}

class SafeAreaContainerTest : public lexiburst::test::EngineTest {
protected:
    SafeAreaContainer* MakeContainer(void (*configure)(SafeAreaContainer&) = nullptr) {
        auto* root = engine::CreateUIObject("canvas");
        root->AddComponent<engine::Canvas>();
        auto* object = engine::CreateUIObject("container", root);
        // Kept inactive until configure has run, so the container already has its settings when it
        // becomes active; whether the poll starts depends on them.
        object->SetActive(false);
        auto* container = object->AddComponent<SafeAreaContainer>();
        if (configure != nullptr) configure(*container);
        object->SetActive(true);
        return container;
    }
};

TEST_F(SafeAreaContainerTest, ChildrenGoIntoTheNamedContentContainer) {
    auto* container = MakeContainer();
    ASSERT_NE(container->contentContainer(), nullptr);
    EXPECT_EQ(container->contentContainer()->name(), "safe-area-content-container");
    EXPECT_EQ(container->contentContainer()->parent(), container->sceneObject());
}

struct MarginCase {
    const char* name;
    engine::Rect safe;
    Offset own;
    bool collapse;
    bool excludeBottom;
    Offset expected;
};

TEST_F(SafeAreaContainerTest, ContentMarginsFollowInsetsOwnMarginsAndExclusions) {
    // Offsets list left, right, top, bottom. With collapsing, the container's own margin counts
    // towards the inset and the content gets the rest, never below zero: 44 - 20 = 24, while 44 -
    // 50 gives 0. Without collapsing, the content gets the full 44.
    const MarginCase cases[] = {
        {"no unsafe areas", SafeRect(0, 0, 0, 0), {}, true, false, {0, 0, 0, 0}},
        {"own 20 inside inset 44", SafeRect(0, 0, 44, 0), {0, 0, 20, 0}, true, false, {0, 0, 24, 0}},
        {"own 50 covers inset 44", SafeRect(0, 0, 44, 0), {0, 0, 50, 0}, true, false, {0, 0, 0, 0}},
        {"no collapsing takes the inset", SafeRect(0, 0, 44, 0), {0, 0, 20, 0}, false, false, {0, 0, 44, 0}},
        {"all four sides", SafeRect(10, 12, 44, 34), {}, true, false, {10, 12, 44, 34}},
        {"bottom excluded", SafeRect(0, 0, 44, 34), {}, true, true, {0, 0, 44, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SafeArea::Set(c.safe);
        auto* container = MakeContainer();
        container->_margins = c.own;
        container->_collapseMargins = c.collapse;
        container->_excludeBottom = c.excludeBottom;
        // The fields were changed after activation, so the margins are recomputed by hand.
        container->OnGeometryChanged();
        EXPECT_EQ(container->ContentMargins(), c.expected) << container->ContentMargins().ToString();
    }
}

TEST_F(SafeAreaContainerTest, TheFirstLayoutAndAScreenResizeApplyTheInsets) {
    engine::SafeArea::Set(SafeRect(0, 0, 44, 0));
    auto* container = MakeContainer();
    StepFrame();
    EXPECT_EQ(container->ContentMargins(), (Offset{0, 0, 44, 0}));
    engine::SafeArea::Set({0, 0, 1000, 1900});  // a 1000x1920 screen with a 20 px top inset
    // The resize itself triggers the recomputation, with no frame stepped afterwards, so the new
    // safe area must be in place before it.
    engine::Screen::SetSize(1000, 1920);
    EXPECT_EQ(container->ContentMargins(), (Offset{0, 0, 20, 0}));
}

TEST_F(SafeAreaContainerTest, OffACanvasTheMarginsStayAsTheyWere) {
    engine::SafeArea::Set(SafeRect(0, 0, 44, 0));
    auto* object = engine::CreateUIObject("loose");
    auto* container = object->AddComponent<SafeAreaContainer>();
    // With no canvas above it, the container leaves its margins alone: they keep their initial
    // zeros despite the inset of 44.
    container->OnGeometryChanged();
    EXPECT_EQ(container->ContentMargins(), (Offset{}));
}

TEST_F(SafeAreaContainerTest, OnlyHalfTurnsCountAsOrientationChanges) {
    const ScreenOrientation all[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                     ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
    for (auto from : all) {
        for (auto to : all) {
            const int a = static_cast<int>(from);
            const int b = static_cast<int>(to);
            // The two portrait values add up to 3 and the two landscape values to 7, in either
            // order; staying put or a quarter turn gives another sum.
            const bool halfTurn = (a + b == 3) || (a + b == 7);
            EXPECT_EQ(SafeAreaContainer::IsHalfTurn(from, to), halfTurn) << a << " -> " << b;
        }
    }
}

TEST_F(SafeAreaContainerTest, AHalfTurnSwapsTopAndBottomWithinOnePollOnlyWhenAskedFor) {
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force ? "forced" : "not forced");
        engine::Screen::orientation = ScreenOrientation::Portrait;
        engine::SafeArea::Set(SafeRect(0, 0, 44, 0));
        // The plus turns the lambda into a function pointer; without it the two branches of the
        // conditional would have no common type.
        auto* container = MakeContainer(force ? +[](SafeAreaContainer& c) { c._forceOrientationCheck = true; }
                                              : nullptr);
        StepFrame();
        ASSERT_EQ(container->ContentMargins(), (Offset{0, 0, 44, 0}));

        // Same panel size, the notch now at the bottom: no geometry change.
        engine::Screen::orientation = ScreenOrientation::PortraitUpsideDown;
        engine::SafeArea::Set(SafeRect(0, 0, 0, 44));
        StepFrames(15, 1.0 / 60.0);  // 250 ms
        // Without the forced check nothing prompts a recomputation, so the content keeps the 44 at
        // the top.
        EXPECT_EQ(container->ContentMargins(), force ? (Offset{0, 0, 0, 44}) : (Offset{0, 0, 44, 0}));
        // Destroying the canvas takes the container with it, and the extra frame lets that settle
        // before the next pass builds its own.
        engine::Destroy(container->sceneObject()->parent());
        StepFrame();
    }
}

TEST_F(SafeAreaContainerTest, DetachPausesThePollAndAttachResumesIt) {
    auto* container = MakeContainer([](SafeAreaContainer& c) { c._forceOrientationCheck = true; });
    EXPECT_TRUE(container->IsOrientationPollRunning());
    container->SetEnabled(false);
    EXPECT_FALSE(container->IsOrientationPollRunning());
    engine::SafeArea::Set(SafeRect(0, 0, 0, 44));
    engine::Screen::orientation = ScreenOrientation::PortraitUpsideDown;
    // Both the safe area and the orientation have changed by now, yet a disabled container must
    // not react however many frames pass.
    StepFrames(30);
    EXPECT_EQ(container->ContentMargins(), (Offset{}));
    container->SetEnabled(true);
    EXPECT_TRUE(container->IsOrientationPollRunning());

    // The poll belongs to the forced check; a container with default settings never starts it.
    auto* plain = MakeContainer();
    EXPECT_FALSE(plain->IsOrientationPollRunning());
}

TEST_F(SafeAreaContainerTest, OffsetTextNamesEachSide) {
    // Whole numbers are written without a decimal part, so 2 stays "2" while 1.5 keeps its
    // fraction.
    EXPECT_EQ((Offset{1.5f, 2, 24, 0}).ToString(), "l: 1.5, r: 2, t:24, b: 0");
}

}  // namespace
