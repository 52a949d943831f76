/*
 * Runs the Android trace reporter against a fake wrapper class, so that the calls crossing the
 * plug-in bridge can be compared as text. Enabling the reporter obtains an object from the
 * registered class, and the fake's methods append to the fixture's call list. The count of open
 * handles tells whether the reporter still holds that object. A test that wants a working plug-in
 * has to register the wrapper before enabling the reporter, since that is when the class and its
 * methods are looked up.
 */
#include "sdk/analytics/telemetry/android_trace_reporter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using engine::PlatformPlugins;
using engine::PluginArgs;
using engine::PluginValue;

// The L suffix keeps the two integer widths apart: a 64-bit 5 gives 5L and a 32-bit 5 gives 5, so
// a test sees which type crossed the bridge. A value of another kind becomes a question mark.
std::string Describe(const PluginValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* l = std::get_if<std::int64_t>(&value)) return std::to_string(*l) + "L";
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    return "?";
}

// The phone's trace plug-in as a fake: every call as "method(arg,...)".
class AndroidTraceReporterTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { engine::Application::platform = engine::RuntimePlatform::Android; }

    // Passing a shorter list makes an object that lacks a method, which is how a failed method
    // lookup is provoked.
    void RegisterWrapper(std::vector<std::string> methods = {"setEnabled", "startTrace", "stopTrace", "setAttribute",
                                                             "setMetric"}) {
        engine::PluginClass wrapper;
        wrapper.StaticMethod("getInstance", [this, methods](const PluginArgs&) -> PluginValue {
            calls.push_back("getInstance()");
            auto instance = std::make_shared<engine::PluginObject>(bfn::AndroidTraceReporter::WrapperClassName);
            for (const auto& method : methods) {
                // The name is captured by value because the lambda runs after the loop variable
                // and the parameter are gone.
                instance->Method(method, [this, method](const PluginArgs& args) -> PluginValue {
                    std::string call = method + "(";
                    for (std::size_t i = 0; i < args.size(); ++i) call += (i ? "," : "") + Describe(args[i]);
                    calls.push_back(call + ")");
                    return std::monostate{};
                });
            }
            return instance;
        });
        PlatformPlugins::RegisterClass(bfn::AndroidTraceReporter::WrapperClassName, std::move(wrapper));
    }

    std::vector<std::string> calls;
    bfn::AndroidTraceReporter reporter;
};

TEST_F(AndroidTraceReporterTest, EnablingObtainsThePlugInOnceAndDisablingReleasesIt) {
    RegisterWrapper();
    reporter.StartTrace("early");
    EXPECT_TRUE(calls.empty()) << "no object, no call";

    reporter.SetEnabled(true);
    // The second enabling passes setEnabled(true) on again but reuses the object, so getInstance()
    // appears once in the list.
    reporter.SetEnabled(true);
    reporter.StartTrace("[BFN] Game Resume Time");
    reporter.SetAttribute("[BFN] Game Resume Time", "scene", "menu");
    // 5000000000 does not fit in 32 bits, so the expected 5000000000L shows that the value passed
    // uncut as a 64-bit integer.
    reporter.SetMetric("[BFN] Game Resume Time", "frames", 5000000000);
    reporter.StopTrace("[BFN] Game Resume Time");
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 1);
    reporter.SetEnabled(false);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
    reporter.StopTrace("late");

    EXPECT_EQ(calls, (std::vector<std::string>{"getInstance()", "setEnabled(true)", "setEnabled(true)",
                                               "startTrace([BFN] Game Resume Time)",
                                               "setAttribute([BFN] Game Resume Time,scene,menu)",
                                               "setMetric([BFN] Game Resume Time,frames,5000000000L)",
                                               "stopTrace([BFN] Game Resume Time)", "setEnabled(false)"}));

    calls.clear();
    reporter.SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"getInstance()", "setEnabled(true)"})) << "a new object per enabling";
    reporter.SetEnabled(false);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(AndroidTraceReporterTest, WithoutThePlugInEnablingLogsBothErrorsAndThrows) {
    // The missing class is logged first, yet the method lookup still runs on the null object and
    // logs its own error before the exception leaves.
    EXPECT_THROW(reporter.SetEnabled(true), engine::PluginError);
    EXPECT_EQ(log().Messages(LogLevel::Exception),
              (std::vector<std::string>{
                  "[BFNSDK][Telemetry] TraceReporter initialization error: plug-in class not found: "
                  "com.brightfen.telemetry.AndroidPerformanceWrapper",
                  "[BFNSDK][Telemetry] TraceReporter retrieving native methods error: plug-in call on a null object"}));
    // After the failed enabling these two calls must return quietly; an exception from either
    // would fail the test.
    reporter.StartTrace("t");
    reporter.SetEnabled(false);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST_F(AndroidTraceReporterTest, AnObjectMissingAMethodIsLetGo) {
    RegisterWrapper({"setEnabled", "startTrace", "stopTrace", "setAttribute"});
    EXPECT_THROW(reporter.SetEnabled(true), engine::PluginError);
    EXPECT_EQ(
        log().Messages(LogLevel::Exception),
        (std::vector<std::string>{"[BFNSDK][Telemetry] TraceReporter retrieving native methods error: plug-in "
                                  "method not found: com.brightfen.telemetry.AndroidPerformanceWrapper.setMetric"}));
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
    reporter.StartTrace("t");
    // The methods are looked up before the first call, so one missing name keeps even
    // setEnabled(true) from reaching the object.
    EXPECT_EQ(calls, (std::vector<std::string>{"getInstance()"}));
}

}  // namespace
