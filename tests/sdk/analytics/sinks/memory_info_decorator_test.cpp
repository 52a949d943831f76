#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/analytics/sinks/host_memory_info.h"
#include "sdk/analytics/sinks/memory_info_decorator.h"
#include "sdk/core/device/memory_info.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;

struct MegabyteCase {
    std::string name;
    std::int64_t bytes;
    std::int64_t megabytes;
};

void PrintTo(const MegabyteCase& c, std::ostream* os) { *os << c.name; }

class MemoryInfoDecoratorMegabyteTest : public ::testing::TestWithParam<MegabyteCase> {};

TEST_P(MemoryInfoDecoratorMegabyteTest, WholeMegabytesRoundedTowardZero) {
    const MegabyteCase& c = GetParam();
    EXPECT_EQ(bfn::MemoryInfoDecorator::ConvertToMb(c.bytes), c.megabytes);
    const bfn::MemoryInfo device{c.bytes, c.bytes, false};
    EXPECT_EQ(device.AvailableMemoryMb(), c.megabytes) << "the device's own figure";
}

INSTANTIATE_TEST_SUITE_P(MemoryInfoDecoratorTest, MemoryInfoDecoratorMegabyteTest,
                         ::testing::Values(MegabyteCase{"Nothing", 0, 0}, MegabyteCase{"JustUnderOne", 1048575, 0},
                                           MegabyteCase{"ExactlyOne", 1048576, 1},
                                           MegabyteCase{"JustUnderThreeGigabytes", 3221225471, 3071},
                                           MegabyteCase{"ThreeGigabytes", 3221225472, 3072}),
                         [](const ::testing::TestParamInfo<MegabyteCase>& info) { return info.param.name; });

class MemoryInfoDecoratorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Warning); }
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    bfn::MemoryInfoDecorator decorator{proxy};
};

TEST_F(MemoryInfoDecoratorTest, AddsTheThreeFiguresToThePayloadInOrder) {
    proxy->memoryInfo = std::make_shared<bfn::HostMemoryInfo>(bfn::MemoryInfo{3221225471, 524288000, true});
    auto event = analytics_test::MakeEvent("Session_Start", {"MemoryInfo", "Global"});
    event->Payload.Set("state", "cold");
    decorator.DecorateEvent(event);
    EXPECT_EQ(bfn::ToJson(event->Payload).dump(),
              R"({"state":"cold","memory_total":3071,"memory_available":500,"memory_is_low":true})");
    EXPECT_EQ(event->Payload.Find("memory_total")->TypeName(), std::string("int64"));
    EXPECT_EQ(event->Payload.Find("memory_available")->TypeName(), std::string("int64"));
    EXPECT_TRUE(event->Data.empty());
}

TEST_F(MemoryInfoDecoratorTest, AFigureTheEventHoldsKeepsItsValueAndIsReported) {
    proxy->memoryInfo = std::make_shared<bfn::HostMemoryInfo>(bfn::MemoryInfo{2097152, 1048576, false});
    auto event = analytics_test::MakeEvent("Ad_Shown", {"MemoryInfo"});
    event->Payload.Set("memory_is_low", "unknown");
    decorator.DecorateEvent(event);
    EXPECT_EQ(bfn::ToJson(event->Payload).dump(), R"({"memory_is_low":"unknown","memory_total":2,"memory_available":1})");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[BFNSDK][Analytics]<MemoryInfoDecorator> Event \"Ad_Shown\" already holds "
                               "\"memory_is_low\"; its value is kept"));
}

TEST_F(MemoryInfoDecoratorTest, WithoutAMemorySnapshotNothingIsAdded) {
    auto event = analytics_test::MakeEvent("Ad_Shown", {"MemoryInfo"});
    decorator.DecorateEvent(event);
    EXPECT_TRUE(event->Payload.empty());
}

}  // namespace
