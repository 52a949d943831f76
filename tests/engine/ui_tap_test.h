#pragma once

#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// The middle of the reference screen, in reference units.
inline constexpr engine::Vector2 kScreenCenter{540, 960};

// A fixture for tests that tap the UI.
class UiTapTest : public EngineTest {
protected:
    // A finger down and up at the point, then the frame that delivers it
    // and the next.
    void Tap(engine::Vector2 at = kScreenCenter) {
        engine::InputFeed::Touch(0, engine::TouchPhase::Began, at);
        engine::InputFeed::Touch(0, engine::TouchPhase::Ended, at);
        StepFrames(2);
    }
};

}  // namespace lexiburst::test
