#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "tests/support/log_capture.h"

namespace lexiburst::test {

// What the harness prepares for each test, before its fixture is built: a
// program state reset through engine::ResetRegistry, a running engine on a
// manual clock, an empty temporary persistent data folder, the source tree's
// resources as the resource root, and a fresh log capture.
struct TestEnvironment {
    static engine::ManualClock& Clock();
    static LogCapture& Log();
    static const std::filesystem::path& DataDir();
    static std::filesystem::path ResourceRoot();
    static std::filesystem::path SourceDir();
};

// A fixture for tests that step frames. Its TearDown shuts the engine down, so
// the destroy hooks of what the test built still see the fixture's members;
// a fixture that overrides TearDown calls this one last.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override;

    engine::ManualClock& clock() { return TestEnvironment::Clock(); }
    LogCapture& log() { return TestEnvironment::Log(); }
    const std::filesystem::path& dataDir() { return TestEnvironment::DataDir(); }

    // Advances the manual clock by dt seconds, then runs one frame.
    void StepFrame(double dt = 1.0 / 60.0);
    void StepFrames(int count, double dt = 1.0 / 60.0);
    // Steps frames until the condition holds, at most maxFrames; returns
    // whether it held.
    template <typename Predicate>
    bool StepUntil(Predicate condition, int maxFrames = 600, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            StepFrame(dt);
        }
        return condition();
    }
};

}  // namespace lexiburst::test
