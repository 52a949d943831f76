/*
 * Checks which event names the AppsFlyer sink passes on and how it reads its allow-list from the
 * configuration. The recording proxy turns calls into text, and tests compare the whole list, so
 * an unwanted call fails as surely as an absent one. The configuration has to be set before the
 * sink starts, because Initialize is what fills EventWhitelist.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/sinks/appsflyer_analytics_sink.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::AppsFlyerAnalyticsSink;
using Names = std::vector<std::string>;

class AppsFlyerAnalyticsSinkTest : public lexiburst::test::EngineTest {
protected:
    // Initialize runs here, so a change to the configuration afterwards has no effect until the
    // sink is initialised again.
    std::unique_ptr<AppsFlyerAnalyticsSink> StartedSink() {
        auto sink = std::make_unique<AppsFlyerAnalyticsSink>(proxy);
        sink->Initialize();
        return sink;
    }
    void Send(AppsFlyerAnalyticsSink& sink, const std::string& name) {
        auto event = std::make_shared<bfn::AnalyticsEvent>();
        event->Name = name;
        sink.SendEvent(event);
    }

    std::shared_ptr<vendor_test::RecordingProxy> proxy = std::make_shared<vendor_test::RecordingProxy>();
};

struct NormaliseCase {
    std::string name;
    std::string sent;
    std::string lookedUp;             // the allow-list entry that lets it pass
    std::optional<std::string> passed;  // none: nothing reaches AppsFlyer
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.name; }

class AppsFlyerAnalyticsSinkNameTest : public AppsFlyerAnalyticsSinkTest,
                                       public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(AppsFlyerAnalyticsSinkNameTest, TheNormalisedNameIsLookedUpInLowerCaseAndPassedAsItIs) {
    proxy->config->allowlist = Names{GetParam().lookedUp};
    auto sink = StartedSink();
    Send(*sink, GetParam().sent);
    // Starting the sink already records one call, so this entry is expected even where the event
    // is dropped.
    Names expected{"InitAppsFlyer"};
    if (GetParam().passed) expected.push_back("SendAppsFlyerEvent(" + *GetParam().passed + ")");
    EXPECT_EQ(proxy->calls, expected);
}

// " Player's Turn " shows the steps together: the end blanks and the apostrophe go, the inner
// blank becomes an underscore, and "players_turn" is looked up while "Players_Turn" is sent. The
// list entries themselves are not lowered, which is why "Level_Up" as an entry matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppsFlyerAnalyticsSinkNameTest,
    ::testing::Values(NormaliseCase{"UnderscoresAndBlanksAtTheEnds", "_Level Up_", "level_up", "Level_Up"},
                      NormaliseCase{"ApostrophesGo", " Player's Turn ", "players_turn", "Players_Turn"},
                      NormaliseCase{"MixedEnds", "_ _purchase_ _", "purchase", "purchase"},
                      NormaliseCase{"InnerUnderscoresStay", "ad__shown", "ad__shown", "ad__shown"},
                      NormaliseCase{"OnlyTrimmedCharactersIsNothing", "_ _", "", std::nullopt},
                      NormaliseCase{"AnEntryNotInLowerCaseNeverMatches", "Level Up", "Level_Up", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(AppsFlyerAnalyticsSinkTest, WithNeitherKeyNoEventPasses) {
    auto sink = StartedSink();
    EXPECT_TRUE(sink->EventWhitelist.empty());
    Send(*sink, "level_up");
    EXPECT_EQ(proxy->calls, (Names{"InitAppsFlyer"}));
}

TEST_F(AppsFlyerAnalyticsSinkTest, TheTextListIsSplitAtCommasWithoutTrimming) {
    proxy->config->whitelist = "a, b,level_up";
    auto sink = StartedSink();
    EXPECT_EQ(sink->EventWhitelist, (std::set<std::string>{"a", " b", "level_up"}));
    // The list holds " b" with its blank, so plain "b" is dropped and only the second event shows
    // up in the calls.
    Send(*sink, "b");
    Send(*sink, "Level Up");
    EXPECT_EQ(proxy->calls, (Names{"InitAppsFlyer", "SendAppsFlyerEvent(Level_Up)"}));
}

TEST_F(AppsFlyerAnalyticsSinkTest, TheArrayListWinsOverTheTextAndIsTakenExactly) {
    proxy->config->allowlist = Names{"game_end", "level_up"};
    proxy->config->whitelist = "purchase";
    auto sink = StartedSink();
    EXPECT_EQ(sink->EventWhitelist, (std::set<std::string>{"game_end", "level_up"}));

    proxy->config->allowlist = Names{"purchase"};
    sink->Initialize();  // each start reads the configuration again
    // The new list replaces the old one; entries from the first start do not linger.
    EXPECT_EQ(sink->EventWhitelist, (std::set<std::string>{"purchase"}));
}

TEST_F(AppsFlyerAnalyticsSinkTest, AnEmptyTextListAllowsNothing) {
    proxy->config->whitelist = "";
    auto sink = StartedSink();
    EXPECT_TRUE(sink->EventWhitelist.empty());
}

TEST_F(AppsFlyerAnalyticsSinkTest, AppsFlyerStartsOnceForEveryInstance) {
    auto first = StartedSink();
    auto second = StartedSink();
    // This is the third Initialize over two sinks sharing one proxy, and still one start call is
    // recorded.
    first->Initialize();
    EXPECT_EQ(proxy->calls, (Names{"InitAppsFlyer"}));
}

}  // namespace
