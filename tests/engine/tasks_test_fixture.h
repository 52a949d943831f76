#pragma once

#include <chrono>
#include <thread>

#include "tests/support/engine_test.h"

namespace lexiburst::test {

// For task tests. Work on real threads takes wall-clock time that stepping
// the manual clock does not give it, so StepUntilWithin keeps stepping frames
// until the condition holds, bounded by a wall-clock limit.
class TasksTest : public EngineTest {
protected:
    template <typename Predicate>
    bool StepUntilWithin(Predicate condition, std::chrono::seconds bound = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            StepFrame();
            std::this_thread::yield();
        }
        return true;
    }
};

}  // namespace lexiburst::test
