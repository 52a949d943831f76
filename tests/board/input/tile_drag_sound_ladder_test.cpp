#include <vector>

#include <gtest/gtest.h>

#include "board/input/tile_drag_sound_ladder.h"

namespace lexiburst {
namespace {

struct LadderCase {
    int length;
    WordState state;
    int previousLength;
    int rung;
    // expected
    int sound;
    bool shake;
    bool haptic;
    int newLength;
    int newRung;
};

TEST(TileDragSoundLadderTest, ClimbsDescendsAndStaysSilentWhenIncorrect) {
    using S = WordState;
    const std::vector<LadderCase> cases{
        // The first letter starts the ladder.
        {1, S::PartiallyCorrect, 0, 0, 1, false, true, 1, 1},
        // An incorrect first letter plays nothing but still counts.
        {1, S::Incorrect, 0, 0, 0, false, false, 1, 1},
        // None changes nothing at all.
        {3, S::None, 2, 2, 0, false, false, 2, 2},
        // Same length: no change.
        {2, S::Correct, 2, 2, 0, false, false, 2, 2},
        // Growing: rung n plays n + 1, shakes from rung 5, caps at 10.
        {2, S::PartiallyCorrect, 1, 1, 2, false, true, 2, 2},
        {5, S::Correct, 4, 4, 5, false, true, 5, 5},
        {6, S::Correct, 5, 5, 6, true, true, 6, 6},
        {9, S::Correct, 8, 8, 9, true, true, 9, 9},
        {10, S::Correct, 9, 9, 10, true, true, 10, 10},
        {12, S::Correct, 11, 11, 10, true, true, 12, 12},
        // Shrinking.
        {1, S::PartiallyCorrect, 2, 2, 1, false, true, 1, 1},
        {2, S::PartiallyCorrect, 3, 3, 2, false, true, 2, 2},
        {3, S::PartiallyCorrect, 4, 4, 3, false, true, 3, 3},
        {4, S::PartiallyCorrect, 5, 5, 4, true, true, 4, 4},
        {7, S::PartiallyCorrect, 8, 8, 7, true, true, 7, 7},
        {1, S::PartiallyCorrect, 9, 9, 8, true, true, 1, 8},
        // Incorrect: silent, but the counters move both ways.
        {4, S::Incorrect, 3, 3, 0, false, false, 4, 4},
        {2, S::Incorrect, 4, 4, 0, false, false, 2, 3},
    };
    for (const auto& c : cases) {
        const TileDragSoundStep step = StepTileDragSound(c.length, c.state, c.previousLength, c.rung);
        SCOPED_TRACE(testing::Message() << "length " << c.length << " from " << c.previousLength << " rung " << c.rung
                                        << " state " << static_cast<int>(c.state));
        EXPECT_EQ(step.sound, c.sound);
        EXPECT_EQ(step.cameraShake, c.shake);
        EXPECT_EQ(step.haptic, c.haptic);
        EXPECT_EQ(step.tileDragWordLegth, c.newLength);
        EXPECT_EQ(step.consecutiveWordCount, c.newRung);
    }
}

}  // namespace
}  // namespace lexiburst
