/*
 * Plays leaving and returning to the app against a fake Android plug-in that tells how long ago
 * the activity started. A return is measured after its frame has ended and then sent as an event
 * followed by a trace, so the tests step two frames before they look at the reporter. Returns from
 * an ad, and those where focus went long before the pause, are left out. After five reports the
 * collector switches the plug-in off.
 */
#include "sdk/analytics/telemetry/collectors/resume_time_collector.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;
using engine::LogLevel;

class ResumeTimeCollectorTest : public collector_test::CollectorTest {
protected:
    void SetUp() override {
        engine::Application::platform = engine::RuntimePlatform::Android;
        engine::PluginClass definition;
        definition.Constructor([this](const engine::PluginArgs&) {
            auto object = std::make_shared<engine::PluginObject>(bfn::ResumeTimeAndroidProxy::ClassName);
            object->Method("setEnabled", [this](const engine::PluginArgs& args) -> engine::PluginValue {
                pluginEnabled = std::get<bool>(args.at(0));
                return {};
            });
            // The lambda reads the fixture's field at the time of the call, so a test can change
            // sinceStart after the object exists.
            object->Method("getTimeSinceActivityStarted",
                           [this](const engine::PluginArgs&) -> engine::PluginValue { return sinceStart; });
            return object;
        });
        // The class is registered before the collector is set up, because enabling the metric
        // already calls setEnabled on an object made from it.
        engine::PlatformPlugins::RegisterClass(bfn::ResumeTimeAndroidProxy::ClassName, std::move(definition));
        collector = std::make_shared<bfn::ResumeTimeCollector>(reporter, lifecycle, ads, logger);
        collector->Setup({Metric::ResumeTime});
    }

    // Focus goes, `gap` seconds later the app is paused, and it comes back.
    void LeaveAndReturn(double gap = 0.0) {
        engine::Application::SetFocused(false);
        if (gap > 0) StepSeconds(gap, 0.5);
        engine::Application::SetPaused(true);
        StepFrame();
        engine::Application::SetPaused(false);
        engine::Application::SetFocused(true);
    }

    std::shared_ptr<telemetry_test::QuietAdsHelper> ads = std::make_shared<telemetry_test::QuietAdsHelper>();
    std::shared_ptr<bfn::ResumeTimeCollector> collector;
    bool pluginEnabled = false;
    std::int32_t sinceStart = 420;
};

TEST_F(ResumeTimeCollectorTest, ANormalReturnReportsAfterTheEndOfTheFrameFiveTimesAtMost) {
    EXPECT_TRUE(pluginEnabled);
    LeaveAndReturn();
    EXPECT_TRUE(reporter->reports.empty()) << "measured once the frame has ended";
    StepFrames(2);
    ASSERT_EQ(reporter->reports.size(), 2u);
    EXPECT_FALSE(reporter->reports[0].trace) << "the event goes first";
    EXPECT_EQ(reporter->reports[0].value, 420.0f);
    EXPECT_TRUE(reporter->reports[1].trace);
    EXPECT_EQ(reporter->reports[1].metric, Metric::ResumeTime);

    // These six returns make seven in all. Four of them report, which brings the total to the
    // limit of five, and the last two add nothing.
    for (int i = 0; i < 6; ++i) {
        LeaveAndReturn();
        StepFrames(2);
    }
    EXPECT_EQ(reporter->Values(Metric::ResumeTime).size(), 5u);
    EXPECT_FALSE(pluginEnabled) << "the plug-in is switched off after the fifth report";
}

TEST_F(ResumeTimeCollectorTest, AReturnFromAnAdIsNotMeasured) {
    // An announced ad marks the next return as its own, and that return clears the mark, so the
    // one after it is measured again. Further down the ad's end is raised before leaving, which
    // clears the mark early.
    ads->willBeShown.Raise();
    LeaveAndReturn();
    StepFrames(2);
    EXPECT_TRUE(reporter->reports.empty());

    LeaveAndReturn();  // the ad's flag went with its return
    StepFrames(2);
    EXPECT_EQ(reporter->Values(Metric::ResumeTime).size(), 1u);

    ads->willBeShown.Raise();
    ads->wasShown.Raise();
    LeaveAndReturn();
    StepFrames(2);
    EXPECT_EQ(reporter->Values(Metric::ResumeTime).size(), 2u) << "an ad that ended before the pause";
}

TEST_F(ResumeTimeCollectorTest, FocusLostWellBeforeThePauseSuppressesThatResumeOnly) {
    // Two seconds between losing focus and the pause are too many and the resume is skipped; the
    // half second further down is short enough to be measured.
    LeaveAndReturn(2.0);
    StepFrames(2);
    EXPECT_TRUE(reporter->reports.empty());

    LeaveAndReturn(0.5);
    StepFrames(2);
    EXPECT_EQ(reporter->Values(Metric::ResumeTime).size(), 1u);
}

TEST_F(ResumeTimeCollectorTest, AnUnknownResumeTimeReportsNothingAndDoesNotCount) {
    sinceStart = -1;
    // Six tries are one more than the limit of five, so if unknown times counted, the plug-in
    // would be switched off by the end.
    for (int i = 0; i < 6; ++i) {
        LeaveAndReturn();
        StepFrames(2);
    }
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_EQ(collector->ReportsCounter(), 0);
    EXPECT_TRUE(pluginEnabled);
}

TEST_F(ResumeTimeCollectorTest, OffAndroidThereIsNoPluginObjectAndNothingIsReported) {
    // Switches the collector off while the platform is still Android and the class is registered,
    // so that the Setup below enables it afresh on the other platform.
    collector->Setup({});
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    // With the class gone, the empty exception log at the end shows that the collector did not try
    // to reach the plug-in.
    engine::PlatformPlugins::UnregisterClass(bfn::ResumeTimeAndroidProxy::ClassName);
    collector->Setup({Metric::ResumeTime});
    LeaveAndReturn();
    StepFrames(2);
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

}  // namespace
