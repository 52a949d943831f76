/*
 * Plays app launches, frames and breaks against bfn::SessionService and checks the session events
 * it sends, the durations it reports and the file it keeps. Time comes from a manual clock and
 * lifecycle signals are raised by hand, so every break length is exact. Launch builds a service
 * over whatever the session file holds, and Initialize then decides whether the stored session
 * resumes or a new one starts. Later updates and pauses move the same record on, and the sink
 * captures the events in order.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "sdk/analytics/pipeline/session_info_data.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/core/data/persistent_data_source.h"
#include "tests/sdk/analytics/pipeline/session_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using session_test::CapturingSink;
using session_test::ManualUtcClock;
using session_test::ScriptedLifecycleEvents;

// The members are public because the scripts in SessionCase are plain lambdas that work on the
// fixture from outside.
class SessionFixture : public lexiburst::test::EngineTest {
public:
    // A new source for each use, so that a launch depends on the file and not on a record held by
    // an earlier source.
    std::shared_ptr<bfn::PersistentDataSource<bfn::SessionInfoData>> NewDataSource() {
        return std::make_shared<bfn::PersistentDataSource<bfn::SessionInfoData>>(
            bfn::SessionConstants::SessionInfoDataPath(), bfn::SessionConstants::DefaultSessionInfoData());
    }

    // A new service over the file as it stands, as at a launch.
    bfn::SessionService& Launch() {
        // The service is null until this runs, so a test has to launch before it touches service.
        service = std::make_unique<bfn::SessionService>(NewDataSource(), utc, lifecycle, analytics);
        return *service;
    }

    // A record of an earlier run: session `id`, started `startedAgo` and
    // last seen `seenAgo` seconds before the clock's now.
    void StoreEarlierSession(std::int32_t id, double startedAgo, double seenAgo, float totalBreak = 0,
                             float lifetime = 0) {
        auto record = std::make_shared<bfn::SessionInfoData>();
        record->SetSessionId(id);
        // The times are taken from the clock's present value, so any advance of the clock has to
        // come before or after with that in mind. A negative "ago" gives a time in the future.
        record->SetSessionStartTime(utc.now.AddSeconds(-startedAgo));
        record->SetSessionLastTime(utc.now.AddSeconds(-seenAgo));
        record->SetSessionTotalBreakDurationInSeconds(totalBreak);
        record->SetLifetimeSessionDurationInSeconds(lifetime);
        // A fatal assertion needs a function returning void. It ends this helper, not the calling
        // test.
        ASSERT_FALSE(NewDataSource()->Save(record).IsError());
    }

    std::string SessionFile() {
        // The placeholder makes a missing file show up as a readable mismatch in the text
        // comparison.
        return engine::Storage::ReadFile(dataDir() / bfn::SessionConstants::SessionInfoDataPath()).value_or("<no file>");
    }

    // The clock moves first, so the update handler already sees the time at the end of the frame.
    void Frame(float dt) {
        utc.Advance(dt);
        lifecycle.update.Raise(dt);
    }
    // No update is raised while away, as for an app in the background; the break is the clock's
    // advance between the two signals.
    void GoAway(double seconds) {
        lifecycle.pause.Raise(true);
        utc.Advance(seconds);
        lifecycle.pause.Raise(false);
    }

    ManualUtcClock utc;
    ScriptedLifecycleEvents lifecycle;
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    std::shared_ptr<bfn::Analytics> analytics = session_test::MakeCapturingAnalytics(sink);
    // Declared last and so destroyed first, while the clock, the lifecycle and the analytics it
    // was built with still exist.
    std::unique_ptr<bfn::SessionService> service;

protected:
    void SetUp() override { analytics->Init(); }
};

// The entry under `key` in the event's Data, else in its Payload.
bfn::AnalyticsValue ValueOf(const bfn::AnalyticsEventProxy& event, const std::string& key) {
    // Data wins where both hold the key.
    if (const auto* value = event.Data.Find(key)) return *value;
    if (const auto* value = event.Payload.Find(key)) return *value;
    // A missing key gives a value that fails the comparison and names itself in the output, so no
    // null pointer is followed.
    return bfn::AnalyticsValue(std::string("<missing>"));
}

// The entries are the ones a case cares about; others on the event are not compared.
struct ExpectedEvent {
    std::string name;
    std::vector<std::pair<std::string, bfn::AnalyticsValue>> entries;
};

// The script must call Launch, since the test reads service afterwards. sessionId is the id once
// the script has ended.
struct SessionCase {
    std::string name;
    std::function<void(SessionFixture&)> script;
    std::vector<ExpectedEvent> expected;
    std::int32_t sessionId;
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class SessionServiceTest : public SessionFixture, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionServiceTest, SendsTheSessionEvents) {
    GetParam().script(*this);
    const auto& expected = GetParam().expected;
    // Fatal, because the loop indexes the captured events by the expected ones. The names are
    // printed to show which event is extra or missing.
    ASSERT_EQ(sink->events.size(), expected.size()) << ::testing::PrintToString(sink->Names());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sink->events[i].Name, expected[i].name) << "event " << i;
        for (const auto& [key, value] : expected[i].entries)
            EXPECT_EQ(ValueOf(sink->events[i], key), value) << expected[i].name << " " << key;
    }
    EXPECT_EQ(service->SessionId(), GetParam().sessionId);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionServiceTest,
    ::testing::Values(
        SessionCase{"FirstRunStartsSessionOneFresh",
                    [](SessionFixture& f) { f.Launch().Initialize(); },
                    {{"Session_Start",
                      {{"state", "fresh"}, {"count", std::int32_t{1}}, {"argument_value", "1"},
                       {"argument_type", "count"}}}},
                    1},
        SessionCase{"RelaunchWithinTimeoutResumesFresh",
                    [](SessionFixture& f) {
                        // Last seen 120 s ago, inside the 300 s limit: session 4 goes on, and the
                        // time away is reported as its break.
                        f.StoreEarlierSession(4, 600, 120);
                        f.Launch().Initialize();
                    },
                    {{"Session_Resume", {{"state", "fresh"}, {"break_length", 120.0f}, {"argument_value", "4"}}}},
                    4},
        SessionCase{"ReturnAfterExactlyTheTimeoutResumes",
                    [](SessionFixture& f) {
                        f.Launch().Initialize();
                        // The limit itself still belongs to the session; the next case goes 1 ms
                        // beyond it.
                        f.GoAway(300);
                    },
                    {{"Session_Start", {{"state", "fresh"}}},
                     {"Session_Resume", {{"state", "background"}, {"break_length", 300.0f}, {"argument_value", "1"}}}},
                    1},
        SessionCase{"ReturnJustPastTheTimeoutEndsAndStartsAgain",
                    [](SessionFixture& f) {
                        f.Launch().Initialize();
                        f.GoAway(20);  // a break of 20 s inside the session
                        f.utc.Advance(40);
                        // The step of 1.0 is enough to make the service note the last seen time,
                        // which it takes from the clock: 20 + 40 = 60 s after the start.
                        f.lifecycle.update.Raise(1.0f);  // last seen 60 s after the start
                        // The session ends as of its last seen time, not the return: 10:15:30 plus
                        // 60 s is 10:16:30. Its length leaves out the earlier break, 60 - 20 = 40
                        // s, while "time" keeps the full 60 s in milliseconds.
                        f.GoAway(300.001);
                    },
                    {{"Session_Start", {{"state", "fresh"}, {"count", std::int32_t{1}}}},
                     {"Session_Resume", {{"break_length", 20.0f}}},
                     {"Session_End",
                      {{"count", std::int32_t{1}},
                       {"time", 60000.0f},
                       {"session_length", 40.0f},
                       {"customTimestamp", "2026-03-05T10:16:30.0000000Z"},
                       {"argument_value", "1"}}},
                     {"Session_Start", {{"state", "background"}, {"count", std::int32_t{2}}, {"argument_value", "2"}}}},
                    2},
        SessionCase{"ClockSetBackGivesANegativeBreak",
                    [](SessionFixture& f) {
                        // Last seen 50 s in the future, as after the clock was set back. The break
                        // is 0 - 50 = -50 s and is kept negative, both in the event and in the
                        // total.
                        f.StoreEarlierSession(2, 100, -50);
                        f.Launch().Initialize();
                        // Durations count in steps of 100 ns, so dividing by 1e7 gives seconds.
                        EXPECT_FLOAT_EQ(f.service->SessionTotalBreakDuration().count() / 1e7f, -50.0f);
                    },
                    {{"Session_Resume", {{"break_length", -50.0f}}}},
                    2},
        SessionCase{"ReturnWithoutAPauseDoesNothing",
                    [](SessionFixture& f) {
                        f.Launch().Initialize();
                        // Far beyond the limit, yet the return signal alone must not resume or end
                        // anything, as no pause came before it.
                        f.utc.Advance(1000);
                        f.lifecycle.pause.Raise(false);
                    },
                    {{"Session_Start", {{"count", std::int32_t{1}}}}},
                    1}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

class SessionServiceTimesTest : public SessionFixture {};

TEST_F(SessionServiceTimesTest, QuarterSecondFramesRewriteTheLastSeenTimeEveryFourthFrame) {
    Launch().Initialize();
    for (int frame = 1; frame <= 8; ++frame) {
        Frame(0.25f);
        const double seen = service->SessionDuration().count() / 1e7;
        // Frame times add up until they make a second. Frames 1 to 3 leave the duration at 0,
        // frame 4 brings it to 1.0, and it stays there until frame 8. A quarter is exact in
        // binary, so the sums carry no rounding error.
        EXPECT_DOUBLE_EQ(seen, frame < 4 ? 0.0 : frame < 8 ? 1.0 : 2.0) << "after frame " << frame;
    }
}

TEST_F(SessionServiceTimesTest, LifetimeDurationIncludesTheRunningSession) {
    StoreEarlierSession(3, 1000, 400, 0, 100);
    Launch().Initialize();  // 400 s away: session 3 ends (600 s), session 4 starts
    // Session 3 lasted 1000 - 400 = 600 s, which with the stored 100 makes 700; session 4 has
    // added nothing yet.
    EXPECT_DOUBLE_EQ(service->LifetimeSessionDuration().count() / 1e7, 700.0);
    // Session 4 runs for 30 s, and the lifetime figure includes it before it ends: 700 + 30 = 730.
    Frame(30);
    EXPECT_EQ(service->SessionId(), 4);
    EXPECT_DOUBLE_EQ(service->SessionDuration().count() / 1e7, 30.0);
    EXPECT_DOUBLE_EQ(service->LifetimeSessionDuration().count() / 1e7, 730.0);
}

TEST_F(SessionServiceTimesTest, WritesTheSessionFileAsItStands) {
    Launch().Initialize();
    Frame(1);
    GoAway(12.5);
    Frame(1);
    // Last seen is 1 + 12.5 + 1 = 14.5 s after the start. The lifetime fields stay at 0.0 while
    // the first session is still running. The text is compared whole, so key order, indentation
    // and the short form of the fractions count as well.
    EXPECT_EQ(SessionFile(), R"({
  "session_id": 1,
  "session_start_time": "2026-03-05T10:15:30Z",
  "session_last_time": "2026-03-05T10:15:44.5Z",
  "session_total_break_duration_in_seconds": 12.5,
  "lifetime_session_duration_in_seconds": 0.0,
  "lifetime_session_break_duration_in_seconds": 0.0
})");
}

struct StoredFileCase {
    std::string name;
    std::string text;  // empty: no file at all
};

void PrintTo(const StoredFileCase& c, std::ostream* os) { *os << c.name; }

class SessionStoredFileTest : public SessionFixture, public ::testing::WithParamInterface<StoredFileCase> {};

TEST_P(SessionStoredFileTest, StartsAtSessionOne) {
    // The "Missing" case writes nothing, so the launch finds no file.
    if (!GetParam().text.empty()) {
        const auto path = dataDir() / bfn::SessionConstants::SessionInfoDataPath();
        // No service has saved anything yet, so the folder is made first.
        std::filesystem::create_directories(path.parent_path());
        engine::Storage::WriteFile(path, GetParam().text);
    }
    Launch().Initialize();
    // A single Session_Start: none of these files may lead to a Session_End or a resume.
    EXPECT_EQ(sink->Names(), std::vector<std::string>{"Session_Start"});
    EXPECT_EQ(service->SessionId(), 1);
}

// The last case is well-formed JSON, but with session id 0 and times in the year 1. It must be
// taken as no session yet, not as a session left ages ago that has to be ended.
INSTANTIATE_TEST_SUITE_P(
    SessionFiles, SessionStoredFileTest,
    ::testing::Values(StoredFileCase{"Missing", ""}, StoredFileCase{"Unreadable", "{ not json"},
                      StoredFileCase{"SavedBeforeAnySession",
                                     R"({"session_id":0,"session_start_time":"0001-01-01T00:00:00",)"
                                     R"("session_last_time":"0001-01-01T00:00:00",)"
                                     R"("session_total_break_duration_in_seconds":0.0,)"
                                     R"("lifetime_session_duration_in_seconds":0.0,)"
                                     R"("lifetime_session_break_duration_in_seconds":0.0})"}),
    [](const ::testing::TestParamInfo<StoredFileCase>& info) { return info.param.name; });

}  // namespace
