/*
 * Feeds raw touch, key, text and mouse events into InputFeed and checks what Input shows in the
 * frames that follow. Fed events wait in a queue until StepFrame, so a test feeds first, steps,
 * then reads. When several changes for one finger or key are queued together, they are spread over
 * frames so that a reader polling once per frame misses none.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Input;
using engine::InputFeed;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using lexiburst::test::EngineTest;

class InputTest : public EngineTest {
protected:
    // Collects the phase of the first touch after each step. A frame without a touch adds nothing,
    // so the result can be shorter than the number of frames asked for.
    std::vector<TouchPhase> PhasesOverFrames(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
        }
        return phases;
    }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesOneChangePerFrame) {
    // Fed all at once, as a fast back-end might: each change still gets its frame.
    InputFeed::Touch(3, TouchPhase::Began, {10, 10});
    // The two moves become one frame's change: the position is the last one, {30, 15}, and the
    // delta spans both, {30 - 10, 15 - 10} = {20, 5}. The raw position stays where the finger went
    // down.
    InputFeed::Touch(3, TouchPhase::Moved, {20, 10});
    InputFeed::Touch(3, TouchPhase::Moved, {30, 15});  // merges with the move before
    InputFeed::Touch(3, TouchPhase::Ended, {30, 15});
    StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 15}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 5}));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{10, 10}));
    StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AHeldFingerWithoutNewsIsStationary) {
    InputFeed::Touch(0, TouchPhase::Began, {5, 5});
    EXPECT_EQ(PhasesOverFrames(2), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
    InputFeed::Touch(0, TouchPhase::Moved, {5, 5});  // a move to where it is already
    EXPECT_EQ(PhasesOverFrames(1), (std::vector<TouchPhase>{TouchPhase::Stationary}));
}

TEST_F(InputTest, OddFeedsAreMadeSense) {
    // A move for a finger that is not down puts it down; an end for one that
    // is not down is dropped.
    InputFeed::Touch(1, TouchPhase::Ended, {0, 0});
    InputFeed::Touch(2, TouchPhase::Moved, {7, 7});
    StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // One finger is down, so 0 is the only valid index; anything outside the range throws and does
    // not give an empty touch.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, KeysReadDownForOneFrameAndHeldUntilReleased) {
    InputFeed::KeyDown(KeyCode::Escape);
    // Fed before a frame has run, yet the press is not lost: escape reads as down and held in the
    // first frame and as up in the second. Return has no release, so it stays held, but its
    // newline is in the input string for one frame only.
    InputFeed::KeyUp(KeyCode::Escape);
    InputFeed::KeyDown(KeyCode::Return);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "\n");
    EXPECT_TRUE(Input::anyKeyDown());
    StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "");
    StepFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TypedTextAndTheMouseArriveAtTheNextFrame) {
    InputFeed::Text("h\xC3\xA9");
    InputFeed::KeyDown(KeyCode::Backspace);
    InputFeed::MouseMove({12, 34});
    InputFeed::MouseButton(0, true);
    EXPECT_EQ(Input::inputString(), "");
    // Each feed call counts as one event, however many characters its text has. Backspace is added
    // to the input string as a control character after the typed text.
    EXPECT_EQ(InputFeed::PendingCount(), 4u);
    StepFrame();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b");
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), (Vector2{12, 34}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // A button that was never fed reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

}  // namespace
