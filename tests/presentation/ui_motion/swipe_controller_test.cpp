/*
 * Feeds touch events to a SwipeController and records the swipes it reports. The fixture's
 * handlers store each reported direction and count the up events, so the tests can check both what
 * was reported and how often. Began must come before Moved, each in its own frame.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "presentation/ui_motion/swipe_controller.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::TouchPhase;
using engine::Vector2;

class SwipeControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        swipe = engine::SceneObject::Create("Swipe")->AddComponent<SwipeController>();
        swipe->OnSwipeDetected.Add([this](Vector2, Vector2, SwipeDirection direction) { reported.push_back(direction); });
        swipe->OnSwipeUp.Add([this] { ++ups; });
        StepFrame();
    }

    // Uses one finger id and steps a frame per event, so the controller sees the phases one at a
    // time.
    void Touch(TouchPhase phase, Vector2 at) {
        engine::InputFeed::Touch(0, phase, at);
        StepFrame();
    }
    // Down at the start, then a move to the end.
    void Swipe(Vector2 from, Vector2 to) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Moved, to);
    }

    SwipeController* swipe = nullptr;
    std::vector<SwipeDirection> reported;
    int ups = 0;
};

// The limit is strict: 50 pixels is not enough and 51 is. The first touch is ended so that the
// second starts afresh.
TEST_F(SwipeControllerTest, ASwipeMustGoFurtherThanTheMinimumDistance) {
    Swipe({100, 100}, {150, 100});
    Touch(TouchPhase::Ended, {150, 100});
    EXPECT_TRUE(reported.empty()) << "exactly 50 pixels is not a swipe";
    Swipe({100, 100}, {151, 100});
    EXPECT_EQ(reported, (std::vector<SwipeDirection>{SwipeDirection::Right}));
}

TEST_F(SwipeControllerTest, TheDirectionFollowsTheLongerSideAndADiagonalTieIsVertical) {
    struct Case {
        Vector2 end;
        SwipeDirection direction;
    };
    // Measured from (100, 100), the end (300, 120) goes 200 across and 20 up, so it is Right. The
    // ties (200, 200) and (0, 0) go 100 on both axes and fall to the vertical side, with the sign
    // of y choosing Up or Down.
    const Case cases[] = {
        {{300, 120}, SwipeDirection::Right}, {{-100, 90}, SwipeDirection::Left}, {{110, 400}, SwipeDirection::Up},
        {{90, -200}, SwipeDirection::Down},  {{200, 200}, SwipeDirection::Up},   {{0, 0}, SwipeDirection::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeController::DirectionOf({100, 100}, c.end), c.direction) << c.end.x << "," << c.end.y;
    }
    Swipe({100, 100}, {160, 160});
    EXPECT_EQ(reported, (std::vector<SwipeDirection>{SwipeDirection::Up}));
    EXPECT_EQ(ups, 1) << "the direction's own event follows";
}

TEST_F(SwipeControllerTest, OneTouchReportsOneSwipeAndTheNextTouchAnother) {
    Swipe({100, 100}, {100, 200});
    // The finger travels another 300 pixels after its swipe was reported, yet nothing is added
    // until a new touch begins. The second swipe is reported while the finger is still down, so
    // lifting it is not needed.
    Touch(TouchPhase::Moved, {100, 400});
    Touch(TouchPhase::Ended, {100, 500});
    EXPECT_EQ(reported.size(), 1u);
    Swipe({100, 100}, {100, 0});
    EXPECT_EQ(reported, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Down}));
}

}  // namespace
}  // namespace lexiburst
