/*
 * Checks that messages reach the engine log at the matching level behind the "[Pavilion] " prefix,
 * and that the assertion helpers write nothing there.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/assert.h"
#include "sdk/engagement/pavilion/core/logger.h"
#include "tests/support/engine_test.h"

namespace bfn::pavilion {
namespace {

using engine::LogLevel;

class PavilionLoggerTest : public lexiburst::test::EngineTest {};

TEST_F(PavilionLoggerTest, WritesEachLevelToTheEngineLogWithItsPrefix) {
    Logger::LogWarning("x");
    Logger::Log("shown");
    Logger::LogError("broken");
    // The count comes first, so an extra line from one of the three calls fails the test as well.
    ASSERT_EQ(log().Entries().size(), 3u);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Pavilion] x"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[Pavilion] shown"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[Pavilion] broken"));
}

TEST_F(PavilionLoggerTest, AContextLeavesTheLineAsItIs) {
    auto* element = engine::SceneObject::Create("Panel");
    Logger::LogWarning("about the panel", element);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Pavilion] about the panel"));
}

TEST_F(PavilionLoggerTest, AssertionsAreCompiledOutAndFormatLikeTheLog) {
    // All three conditions are violated on purpose; an assertion that was still active would show
    // up here.
    Assert::IsTrue(false, "never checked");
    Assert::IsFalse(true);
    Assert::IsNotNull(nullptr, "never checked");
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_EQ(Assert::GetFormattedMessage("m"), "[Pavilion] m");
    // An empty message still gets the whole prefix, with its trailing space.
    EXPECT_EQ(Assert::GetFormattedMessage(""), "[Pavilion] ");
}

}  // namespace
}  // namespace bfn::pavilion
