/*
 * Runs the thermal collector against a fake platform plug-in and checks which state names reach
 * the reporter, and when. A status travels from Change through the listener the collector
 * registered, waits for the next ten-second check and then appears as text in the reporter's list.
 * The fake registers itself under the proxy's class name, so it has to exist before a test enables
 * the metric. Other cases cover removal of the listener, old API levels, plug-in errors and
 * changes from a second thread.
 */
#include "sdk/analytics/telemetry/collectors/thermal_state_collector.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/platform_info.h"
#include "engine/platform/platform_plugins.h"
#include "tests/sdk/analytics/telemetry/collectors/collector_test_support.h"

namespace {

using bfn::Metric;
using engine::LogLevel;

// The phone's thermal plug-in: keeps the listener the app adds.
class FakeThermalPlugin {
public:
    FakeThermalPlugin() {
        engine::PluginClass definition;
        // Runs once for each plug-in object made, which is what `created` counts.
        definition.Constructor([this](const engine::PluginArgs&) {
            ++created;
            auto object = std::make_shared<engine::PluginObject>(bfn::ThermalStatusAndroidProxy::ClassName);
            object->Method("addStatusListener", [this](const engine::PluginArgs& args) -> engine::PluginValue {
                // The listener is set on the thread that enables the collector and read in Change,
                // possibly on another, so each access takes the lock.
                std::lock_guard lock(mutex);
                listener = std::get<engine::PluginObjectPtr>(args.at(0));
                return {};
            });
            object->Method("removeStatusListener", [this](const engine::PluginArgs&) -> engine::PluginValue {
                std::lock_guard lock(mutex);
                listener = nullptr;
                return {};
            });
            object->Method("getThermalStatus", [](const engine::PluginArgs&) -> engine::PluginValue { return 1; });
            return object;
        });
        engine::PlatformPlugins::RegisterClass(bfn::ThermalStatusAndroidProxy::ClassName, std::move(definition));
    }
    // What the platform does on a change of status, from the calling thread.
    void Change(std::int32_t status) {
        engine::PluginObjectPtr target;
        {
            // Only the pointer copy happens under the lock. The shared pointer keeps the listener
            // alive for the call even if it is removed meanwhile, and the callback runs with the
            // mutex free, so it could call back into the plug-in without a deadlock.
            std::lock_guard lock(mutex);
            target = listener;
        }
        if (target) target->Call("onThermalStatusChanged", {status});
    }
    bool Listening() {
        std::lock_guard lock(mutex);
        return listener != nullptr;
    }

    int created = 0;

private:
    std::mutex mutex;
    engine::PluginObjectPtr listener;
};

class ThermalStateCollectorTest : public collector_test::CollectorTest {
protected:
    void SetUp() override {
        // The level is global state. 30 lies above the 29 that thermal status needs, and one test
        // lowers it to 28.
        engine::PlatformInfo::androidApiLevel = 30;
        collector = std::make_shared<bfn::ThermalStateCollector>(reporter, lifecycle, logger);
    }
    void Enable() { collector->Setup({Metric::ThermalState}); }
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& report : reporter->reports)
            if (report.text) states.push_back(*report.text);
        return states;
    }

    // Declared before the collector so that it is destroyed after it: the plug-in methods reach
    // this object through captured pointers.
    FakeThermalPlugin plugin;
    std::shared_ptr<bfn::ThermalStateCollector> collector;
};

struct StatusCase {
    std::int32_t status;
    const char* state;
};
std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.status << "->" << c.state; }

class ThermalStateMappingTest : public ThermalStateCollectorTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ThermalStateMappingTest, ReportsTheMappedStateAtTheNextCheck) {
    Enable();
    // From another reported state: a first status that maps to the starting
    // Unknown is no change.
    plugin.Change(std::string(GetParam().state) == "Fair" ? 0 : 1);
    StepSeconds(10.0, 0.5);
    // Drops the report of the priming status, so that what follows comes from the status under
    // test alone.
    reporter->reports.clear();
    plugin.Change(GetParam().status);
    // Stops half a second short of the ten-second check; the single step after it completes the
    // period.
    StepSeconds(9.5, 0.5);
    EXPECT_TRUE(reporter->reports.empty()) << "not before the check";
    StepSeconds(0.5, 0.5);
    EXPECT_EQ(States(), (std::vector<std::string>{GetParam().state}));
    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_EQ(reporter->reports[0].metric, Metric::ThermalState);
}

INSTANTIATE_TEST_SUITE_P(Statuses, ThermalStateMappingTest,
                         ::testing::Values(StatusCase{0, "Nominal"}, StatusCase{1, "Fair"}, StatusCase{2, "Serious"},
                                           StatusCase{3, "Critical"}, StatusCase{4, "Critical"},
                                           StatusCase{5, "Critical"}, StatusCase{6, "Unknown"},
                                           StatusCase{-7, "Unknown"}),
                         [](const auto& info) {
                             const std::int32_t status = info.param.status;
                             // Test names may hold only letters, digits and underscores, so -7
                             // becomes "Minus7_Unknown". The status in front also keeps the three
                             // Critical cases apart.
                             return (status < 0 ? "Minus" + std::to_string(-status) : std::to_string(status)) + "_" +
                                    info.param.state;
                         });

TEST_F(ThermalStateCollectorTest, OneReportOfTheLatestStatePerCheckAndNoneWithoutAChange) {
    Enable();
    plugin.Change(6);  // unknown, as it starts
    StepSeconds(10.0, 0.5);
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_EQ(plugin.created, 1);
    EXPECT_TRUE(plugin.Listening());
    // Fair is overwritten by Serious before the check runs, so only the later state is reported.
    plugin.Change(1);
    plugin.Change(2);
    StepSeconds(10.0, 0.5);
    plugin.Change(2);  // no change
    StepSeconds(20.0, 0.5);
    plugin.Change(3);
    plugin.Change(2);  // back to what was reported, within the period
    StepSeconds(10.0, 0.5);
    // The first entry comes from statuses 1 then 2, the second from 3 then 2. Passing through
    // Critical counts as a change even though the state returns to Serious, whereas repeating
    // status 2 does not.
    EXPECT_EQ(States(), (std::vector<std::string>{"Serious", "Serious"}));
}

TEST_F(ThermalStateCollectorTest, SwitchingOffRemovesTheListenerAndBelowApiLevel29NothingIsAsked) {
    Enable();
    collector->Setup({});
    EXPECT_FALSE(plugin.Listening());

    engine::PlatformInfo::androidApiLevel = 28;
    // Built after the level drops; `created` staying at 1 shows that this collector asked for no
    // plug-in object.
    auto older = std::make_shared<bfn::ThermalStateCollector>(reporter, lifecycle, logger);
    older->Setup({Metric::ThermalState});
    EXPECT_EQ(plugin.created, 1) << "no plug-in object below API level 29";
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(ThermalStateCollectorTest, AMissingPluginMethodFailsTheEnablingWithBothLines) {
    // This class builds an object without methods and takes the place of the fixture's fake under
    // the same name.
    engine::PluginClass broken;
    broken.Constructor([](const engine::PluginArgs&) {
        return std::make_shared<engine::PluginObject>(bfn::ThermalStatusAndroidProxy::ClassName);
    });
    engine::PlatformPlugins::RegisterClass(bfn::ThermalStatusAndroidProxy::ClassName, std::move(broken));
    EXPECT_THROW(Enable(), engine::PluginError);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception,
                                        "[BFNSDK][Telemetry] ThermalStatus retrieving native methods error: "));

    // With no class registered the object itself cannot be made. A different line is logged, while
    // the exception type stays the same.
    engine::PlatformPlugins::UnregisterClass(bfn::ThermalStatusAndroidProxy::ClassName);
    EXPECT_THROW(Enable(), engine::PluginError);
    EXPECT_TRUE(
        log().ContainsSubstring(LogLevel::Exception, "[BFNSDK][Telemetry] ThermalStatus initialization error: "));
}

// The platform calls the listener on a thread of its own while the main
// thread runs its checks: the thread sanitizer build watches this one.
TEST_F(ThermalStateCollectorTest, ChangesFromAPluginThreadMeetTheMainThreadsChecksCleanly) {
    Enable();
    std::atomic<bool> stop{false};
    std::thread platform([&] {
        for (int i = 0; !stop.load(); ++i) plugin.Change(i % 4);
    });
    StepSeconds(60.0, 0.5);
    stop = true;
    platform.join();
    // The thread may have ended on any status. Going to 0 first makes the following 1 a change
    // even if it ended on Fair, so the last report must be Fair.
    plugin.Change(0);
    plugin.Change(1);
    StepSeconds(10.0, 0.5);
    ASSERT_FALSE(States().empty());
    EXPECT_EQ(States().back(), "Fair");
    // Seventy simulated seconds hold seven ten-second checks.
    EXPECT_LE(States().size(), 7u) << "at most one report per check";
}

}  // namespace
