/*
 * Checks the values that decorators add to events on their way through bfn::Analytics to a
 * capturing sink: the session number and the last shown screen. The session number depends on
 * SessionComposer, which is built before Analytics::Init and starts the session in its own
 * Initialize. The screen decorator remembers what earlier Screen_Shown events said, so the order
 * in which events are sent decides the result.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/analytics/pipeline/session_decorators.h"
#include "tests/sdk/analytics/pipeline/session_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using session_test::CapturingSink;

class SessionDecoratorsTest : public lexiburst::test::EngineTest {
protected:
    session_test::ManualUtcClock utc;
    session_test::ScriptedLifecycleEvents lifecycle;
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    std::shared_ptr<bfn::Analytics> analytics = session_test::MakeCapturingAnalytics(sink);
};

TEST_F(SessionDecoratorsTest, EveryEventCarriesTheSessionNumber) {
    // Built before Init and before the first event, so that even an event sent ahead of Initialize
    // carries a session_number, with the value 0.
    bfn::SessionComposer composer(lifecycle, analytics, utc);
    analytics->Init();
    analytics->SendHostAppFirstOpenEvent();  // before the session is decided: none yet
    // Starts session 1. The Session_Start sent from here already carries the new number.
    composer.Initialize();
    analytics->SendScreenShownEvent("menu", "Main");
    analytics->SendRemoteConfigSavedEvent("abc");

    // Fatal, because the loop below pairs events with expected numbers by index.
    ASSERT_EQ(sink->Names(), (std::vector<std::string>{"App_First_Open", "Session_Start", "Screen_Shown",
                                                      "Remote_Config_Saved"}));
    const std::vector<std::int32_t> expected{0, 1, 1, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto* number = sink->events[i].Data.Find("session_number");
        ASSERT_NE(number, nullptr) << sink->events[i].Name;
        EXPECT_EQ(*number, bfn::AnalyticsValue(expected[i])) << sink->events[i].Name;
    }
}

// One run of the screen decorator: the screens shown first, then the name a session event must
// carry. The case's name also ends up in the test's name, so it has to be unique and free of
// spaces.
struct ScreenCase {
    std::string name;
    // Sent before the session event: the screen names of "Screen_Shown"
    // events (none: sent without "screen_name").
    std::vector<std::optional<std::string>> shownScreens;
    std::optional<std::string> expected;  // none: an absent value
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class SessionDecoratorsScreenTest : public SessionDecoratorsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SessionDecoratorsScreenTest, SessionEventsNameTheLastShownScreen) {
    analytics->AddDecorators({std::make_shared<bfn::LastShownScreenDecorator>()}, {"Global"});
    analytics->Init();
    for (const auto& screen : GetParam().shownScreens) {
        // Built by hand because a case may need a Screen_Shown event with no screen_name entry at
        // all.
        auto event = std::make_shared<bfn::AnalyticsEvent>();
        event->Name = "Screen_Shown";
        event->Categories = {"CoreEvent", "Global"};
        if (screen) event->Data.Set("screen_name", *screen);
        analytics->SendEvent(event);
    }
    // The sender's own screen name is replaced.
    auto sessionEvent = std::make_shared<bfn::AnalyticsEvent>();
    sessionEvent->Name = "Session_Resume";
    sessionEvent->Categories = {"Session_Resume", "SessionState", "Global"};
    sessionEvent->Data.Set("screen_name", "Sender");
    analytics->SendEvent(sessionEvent);

    ASSERT_FALSE(sink->events.empty());
    const auto* screenName = sink->events.back().Data.Find("screen_name");
    // The entry must exist even where no screen is expected: the decorator then sets an absent
    // value and does not leave "Sender" in place.
    ASSERT_NE(screenName, nullptr);
    EXPECT_EQ(*screenName, bfn::AnalyticsValue(GetParam().expected));
    // Other events keep what they were sent with.
    for (std::size_t i = 0; i + 1 < sink->events.size(); ++i) {
        // The session event is last and the loop stops before it, so event i is the one sent for
        // shownScreens[i].
        const auto* shown = sink->events[i].Data.Find("screen_name");
        const auto& sent = GetParam().shownScreens[i];
        EXPECT_EQ(shown != nullptr, sent.has_value());
    }
}

// An unnamed screen still counts as the latest one. After "Main" and then a screen without a name,
// the result is absent, neither "Main" nor the "App_Start" used before any screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, SessionDecoratorsScreenTest,
    ::testing::Values(ScreenCase{"BeforeAnyScreenIsAppStart", {}, "App_Start"},
                      ScreenCase{"AfterAScreenIsThatScreen", {"Main"}, "Main"},
                      ScreenCase{"LatestScreenWins", {"Main", "Level"}, "Level"},
                      ScreenCase{"AfterAScreenWithoutNameIsAbsent", {"Main", std::nullopt}, std::nullopt},
                      ScreenCase{"NamedAgainAfterAnUnnamedScreen", {std::nullopt, "Shop"}, "Shop"}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
