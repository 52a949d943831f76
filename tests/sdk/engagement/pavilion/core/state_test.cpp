/*
 * Checks how a state's length follows from its clip length divided by its speed, and how setting a
 * length works back to a speed.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/core/state.h"

namespace bfn::pavilion {
namespace {

State WithClipOf(float length) {
    State state;
    state.animationClip = std::make_shared<engine::AnimationClip>();
    state.animationClip->length = length;
    return state;
}

TEST(PavilionStateTest, StartsStillAtFullSpeed) {
    const State state;
    EXPECT_EQ(state.Weight(), 0.0f);
    EXPECT_EQ(state.Speed(), 1.0f);
    EXPECT_EQ(state.playbackMode, PlaybackMode::Hold);
    EXPECT_FALSE(state.reversePlayback);
    EXPECT_EQ(state.Length(), 0.0f);  // no clip
}

TEST(PavilionStateTest, LengthIsTheClipLengthAtTheStatesSpeed) {
    State state = WithClipOf(2.0f);
    EXPECT_EQ(state.Length(), 2.0f);
    // At speed 4 the 2 second clip lasts 2 / 4 = 0.5 seconds; asking for 8 seconds gives speed 2 /
    // 8 = 0.25.
    state.SetSpeed(4.0f);
    EXPECT_EQ(state.Length(), 0.5f);
    state.SetLength(8.0f);
    EXPECT_EQ(state.Speed(), 0.25f);
    EXPECT_EQ(state.Length(), 8.0f);
}

TEST(PavilionStateTest, ALengthOfZeroOrLessStopsTheState) {
    State state = WithClipOf(2.0f);
    state.SetLength(0.0f);
    EXPECT_EQ(state.Speed(), 0.0f);
    // Negative lengths end at speed 0 too, so playback is not reversed this way.
    state.SetLength(-3.0f);
    EXPECT_EQ(state.Speed(), 0.0f);
    // A stopped state divides by the smallest positive float instead of zero.
    EXPECT_TRUE(std::isinf(state.Length()));
    // At normal speed an empty clip gives 0 / 1 = 0, not infinity.
    EXPECT_EQ(WithClipOf(0.0f).Length(), 0.0f);
}

}  // namespace
}  // namespace bfn::pavilion
