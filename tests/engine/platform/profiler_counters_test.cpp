/*
 * Reads named memory counters, directly and through a recorder that can be started and stopped.
 * The real counter can merely be checked for plausibility, so the parser gets fixed text and the
 * recorder a source that returns a set number.
 */
#include "engine/platform/profiler_counters.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using engine::ProfilerCounters;

class ProfilerCountersTest : public lexiburst::test::EngineTest {};

TEST_F(ProfilerCountersTest, SystemUsedMemoryIsThisProcessesResidentMemory) {
    const auto bytes = ProfilerCounters::Read(ProfilerCounters::SystemUsedMemory);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 1024 * 1024) << "a test program holds more than a mebibyte";
    EXPECT_FALSE(ProfilerCounters::Read("No Such Counter").has_value());
}

TEST_F(ProfilerCountersTest, TheResidentLineIsReadInBytes) {
    // The VmPeak line comes first with another number, so taking the wrong line would show. 12345
    // kB become 12,641,280 bytes.
    EXPECT_EQ(engine::ParseResidentBytes("Name:\tx\nVmPeak:\t  900 kB\nVmRSS:\t   12345 kB\n"), 12345 * 1024);
    EXPECT_FALSE(engine::ParseResidentBytes("Name:\tx\n").has_value());
    // A line without a number gives no value, not zero.
    EXPECT_FALSE(engine::ParseResidentBytes("VmRSS:\t  many kB\n").has_value());
}

TEST_F(ProfilerCountersTest, ARecorderSamplesOnlyWhileRunningAndTestsSetTheCounter) {
    ProfilerCounters::SetSource(ProfilerCounters::SystemUsedMemory, [] { return std::int64_t{3} << 20; });
    engine::ProfilerRecorder recorder(ProfilerCounters::SystemUsedMemory);
    // The source would already give 3,145,728, but a recorder that is not running reports 0.
    EXPECT_EQ(recorder.LastValue(), 0);
    recorder.Start();
    EXPECT_EQ(recorder.LastValue(), std::int64_t{3} << 20);
    recorder.Stop();
    EXPECT_EQ(recorder.LastValue(), 0);
}

}  // namespace
