/*
 * Checks the text that the startup log writes, first without an Init call in the test and then
 * right after one. Both tests step frames before logging, so a count that starts from the wrong
 * frame shows up in the line.
 */
#include <gtest/gtest.h>

#include "debug/startup/start_up_debugger.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace {

class StartUpDebuggerTest : public lexiburst::test::EngineTest {};

TEST_F(StartUpDebuggerTest, BeforeInitNoTimeHasPassedAndFramesCountFromZero) {
    StepFrames(3);
    lexiburst::StartUpDebugger::Log("Early");
    const auto lines = log().Messages(engine::LogLevel::Info);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "[STARTUP] Early at 0 seconds, or 0 ticks. It took place over " +
                                std::to_string(engine::Time::frameCount) + " frames");
}

TEST_F(StartUpDebuggerTest, RightAfterInitItReportsNoFrames) {
    StepFrames(2);
    lexiburst::StartUpDebugger::Init();
    lexiburst::StartUpDebugger::Log("Boot");
    const std::string line = log().Messages(engine::LogLevel::Info).back();
    // The seconds and ticks in the middle vary, so just both ends are compared.
    EXPECT_TRUE(line.starts_with("[STARTUP] Boot at ")) << line;
    EXPECT_TRUE(line.ends_with(" ticks. It took place over 0 frames")) << line;
    // Two frames had passed before Init, so 4 here rather than 6 shows that Init set the starting
    // point.
    StepFrames(4);
    lexiburst::StartUpDebugger::Log("Menu");
    EXPECT_TRUE(log().Messages(engine::LogLevel::Info).back().ends_with("It took place over 4 frames"));
}

}  // namespace
