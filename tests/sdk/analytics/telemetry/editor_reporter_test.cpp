/*
 * Exercises the reporter that keeps active traces in memory and checks trace, attribute and metric
 * names. Each case makes calls on a fresh reporter and compares the lines in the captured log, in
 * some cases together with the set of active traces. The reporter must be switched on first, since
 * a disabled one ignores trace calls without a warning or error, and attributes and metrics need a
 * trace that is already active.
 */
#include "sdk/analytics/telemetry/editor_reporter.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using telemetry_test::Line;

class EditorReporterTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<bfn::ILogger<>> logger = telemetry_test::VerboseTelemetryLogger();
};

struct NameCase {
    const char* name;
    // One call on the prepared reporter. The type-erased function lets start, attribute and metric
    // cases share one table.
    std::function<void(bfn::EditorReporter&)> call;
    // The rule's error and the operation's, or none for an accepted name.
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its output
// instead of the raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class EditorReporterNameTest : public EditorReporterTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EditorReporterNameTest, NamesAreCheckedByTheTraceServiceRules) {
    bfn::EditorReporter reporter(logger);
    reporter.SetEnabled(true);
    // Gives the attribute and metric cases an active trace to refer to. Without it they would draw
    // a warning, and the last check allows none.
    reporter.StartTrace("load");
    GetParam().call(reporter);
    std::vector<std::string> expected;
    for (const auto& error : GetParam().errors) expected.push_back(Line(error));
    // The whole list is compared, so order counts: the broken rule first, then the rejected
    // operation. For an accepted name the list must be empty.
    EXPECT_EQ(log().Messages(LogLevel::Error), expected);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

// Pairs on either side of the two length limits: 100 characters for trace and metric names, 32 for
// attribute names.
const std::string k100(100, 'a');
const std::string k101(101, 'a');
const std::string k32(32, 'b');
const std::string k33(33, 'b');

// The rules differ by kind. Punctuation passes in a trace name and a hyphen passes in an attribute
// value, while a hyphen in an attribute name is refused. The rule's line says "Name" even when it
// is a value that is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorReporterNameTest,
    ::testing::Values(
        NameCase{"TraceOf100", [](auto& r) { r.StartTrace(k100); }, {}},
        NameCase{"TraceOf101",
                 [](auto& r) { r.StartTrace(k101); },
                 {"Name length cannot exceed 100 characters", "Invalid trace name: " + k101}},
        NameCase{"TraceLeadingBlank",
                 [](auto& r) { r.StartTrace(" load"); },
                 {"Name cannot start or end with spaces", "Invalid trace name:  load"}},
        NameCase{"TraceTrailingBlank",
                 [](auto& r) { r.StartTrace("load "); },
                 {"Name cannot start or end with spaces", "Invalid trace name: load "}},
        NameCase{"TraceLeadingUnderscore",
                 [](auto& r) { r.StartTrace("_load"); },
                 {"Name cannot start with underscore", "Invalid trace name: _load"}},
        NameCase{"TraceWithPunctuation", [](auto& r) { r.StartTrace("[BFN] 1+ Load Time"); }, {}},
        NameCase{"AttributeOf32", [](auto& r) { r.SetAttribute("load", k32, "menu"); }, {}},
        NameCase{"AttributeOf33",
                 [](auto& r) { r.SetAttribute("load", k33, "menu"); },
                 {"Name length cannot exceed 32 characters", "Invalid attribute name '" + k33 + "'."}},
        NameCase{"AttributeWithHyphen",
                 [](auto& r) { r.SetAttribute("load", "scene-name", "menu"); },
                 {"Name Must be alphanumeric or contain only '_'", "Invalid attribute name 'scene-name'."}},
        NameCase{"AttributeLeadingUnderscore",
                 [](auto& r) { r.SetAttribute("load", "_scene", "menu"); },
                 {"Name cannot start with underscore", "Invalid attribute name '_scene'."}},
        NameCase{"AttributeValueLeadingBlank",
                 [](auto& r) { r.SetAttribute("load", "scene", " menu"); },
                 {"Name cannot start or end with spaces", "Invalid attribute value ' menu'."}},
        NameCase{"AttributeValueWithHyphen", [](auto& r) { r.SetAttribute("load", "scene", "main-menu"); }, {}},
        NameCase{"MetricLeadingUnderscore",
                 [](auto& r) { r.SetMetric("load", "_frames", 1); },
                 {"Name cannot start with underscore", "Invalid metric name '_frames'."}},
        NameCase{"MetricOf101",
                 [](auto& r) { r.SetMetric("load", k101, 1); },
                 {"Name length cannot exceed 100 characters", "Invalid metric name '" + k101 + "'."}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(EditorReporterTest, ActiveTracesAreKeptOnceAndWarnedAbout) {
    bfn::EditorReporter reporter(logger);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Editor Reporter initialized")));
    reporter.SetEnabled(true);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Editor Reporter SetEnabled(True)")));

    reporter.StartTrace("load");
    // The second start only draws a warning. The set still holds one entry, so a single stop
    // empties it.
    reporter.StartTrace("load");
    EXPECT_EQ(reporter.ActiveTraces(), (std::set<std::string>{"load"}));
    // `resume` was never started, so this call and the next each draw their own warning.
    reporter.SetAttribute("resume", "scene", "menu");
    reporter.SetMetric("resume", "frames", 3);
    reporter.StopTrace("load");
    // The trace went with the first stop, which makes this the fourth warning.
    reporter.StopTrace("load");
    EXPECT_TRUE(reporter.ActiveTraces().empty());
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              (std::vector<std::string>{Line("Trace with name 'load' is already active."),
                                        Line("Cannot set attribute. No active trace with name 'resume'."),
                                        Line("Cannot set metric. No active trace with name 'resume'."),
                                        Line("No active trace with name 'load' to stop.")}));
}

TEST_F(EditorReporterTest, WhileDisabledNothingIsCheckedOrKept) {
    bfn::EditorReporter reporter(logger);
    // On an enabled reporter this name would log errors and the stop below a warning. The zero
    // count at the end shows that neither call is looked at here.
    reporter.StartTrace("_bad");
    reporter.StopTrace("never");
    reporter.SetEnabled(true);
    reporter.SetEnabled(false);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Editor Reporter SetEnabled(False)")));
    // Having been on for a moment changes nothing: even a valid name is not kept once the reporter
    // is off again.
    reporter.StartTrace("load");
    EXPECT_FALSE(reporter.Enabled());
    EXPECT_TRUE(reporter.ActiveTraces().empty());
    EXPECT_EQ(log().Count(LogLevel::Error) + log().Count(LogLevel::Warning), 0u);
}

}  // namespace
