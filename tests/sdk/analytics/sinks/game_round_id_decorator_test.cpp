/*
 * Checks that GameRoundIdDecorator gives a new id to a round at Game_Start, writes it into the
 * payload of events up to and including Game_End, and then forgets it. The id lives in the
 * HostAnalyticsData behind the proxy, which is how a round survives a restart. Since ids differ
 * from run to run, RoundLabels turns them into letters that a test can compare. The parameterized
 * suite uses a fake proxy, while the restart test builds real proxies over the same stored file.
 */
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/sinks/game_round_id_decorator.h"
#include "sdk/analytics/sinks/host_analytics_data.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/core/data/persistent_data_source.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;

// The round id each event left with, as a label: "-" for none, then "A",
// "B", ... for each new id in the order they appeared.
class RoundLabels {
public:
    std::string Of(const bfn::AnalyticsEvent& event) {
        const auto* value = event.Payload.Find("game_round_id");
        if (!value) return "-";
        const auto* id = value->As<std::string>();
        // An entry that is not text gets its own mark, so it cannot pass for a missing id or for a
        // round.
        if (!id) return "?";
        // Requires lower-case hex in groups of 8, 4, 4, 4 and 12 over the whole text. It is EXPECT
        // because ASSERT works only in functions returning void; a badly formed id is reported and
        // still gets its label.
        EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
            << *id;
        return Label(*id);
    }
    std::string Label(const std::string& id) {
        // The stored data holds an empty id when no round is open, so this matches the mark for an
        // event without one.
        if (id.empty()) return "-";
        // The size is read before the insertion, so the first id gets 'A' + 0 and the second 'B'.
        // For a known id emplace inserts nothing and the earlier letter comes back.
        const auto [it, added] = _labels.emplace(id, std::string(1, static_cast<char>('A' + _labels.size())));
        return it->second;
    }

private:
    std::map<std::string, std::string> _labels;
};

struct RoundCase {
    std::string name;
    std::vector<std::string> events;
    // One label per entry of events, in the same order.
    std::vector<std::string> carried;
    // The label of the id left in the stored data after the last event; "-" means the round was
    // closed.
    std::string storedAfterwards;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class GameRoundIdDecoratorRoundTest : public lexiburst::test::EngineTest,
                                      public ::testing::WithParamInterface<RoundCase> {};

TEST_P(GameRoundIdDecoratorRoundTest, EveryEventOfARoundCarriesItsId) {
    const RoundCase& c = GetParam();
    auto proxy = std::make_shared<FakeProxy>();
    // Needed for a round to exist at all: without this data the decorator keeps no id.
    proxy->analyticsData = bfn::HostAnalyticsData::Default();
    bfn::GameRoundIdDecorator decorator(proxy);
    RoundLabels labels;
    std::vector<std::string> carried;
    for (const auto& name : c.events) {
        auto event = analytics_test::MakeEvent(name, {"Global"});
        decorator.DecorateEvent(event);
        carried.push_back(labels.Of(*event));
    }
    EXPECT_EQ(carried, c.carried);
    // Uses the same labels as the loop, so a stored id that no event carried would get a fresh
    // letter and fail.
    EXPECT_EQ(labels.Label(proxy->analyticsData->GameRoundId()), c.storedAfterwards);
}

// In the first case Game_End still carries A and only the screen after it has none, so the id is
// cleared after the end event is decorated. In the second, a start without an end replaces A by B,
// and B stays stored.
INSTANTIATE_TEST_SUITE_P(
    GameRoundIdDecoratorTest, GameRoundIdDecoratorRoundTest,
    ::testing::Values(
        RoundCase{"StartOpensARoundThatTheEndStillCarries",
                  {"Game_Start", "Screen_Shown", "Currency_Transaction", "Game_End", "Screen_Shown"},
                  {"A", "A", "A", "A", "-"},
                  "-"},
        RoundCase{"ASecondStartGivesANewId",
                  {"Game_Start", "Screen_Shown", "Game_Start", "Screen_Shown"},
                  {"A", "A", "B", "B"},
                  "B"},
        RoundCase{"AnEndWithoutARoundAddsNothing", {"Game_End", "Screen_Shown"}, {"-", "-"}, "-"},
        RoundCase{"EventsBeforeAnyRoundCarryNoId", {"App_Start", "Game_Start"}, {"-", "A"}, "A"}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

class GameRoundIdDecoratorTest : public lexiburst::test::EngineTest {
protected:
    // The host's proxy over the data folder, as a fresh run finds it.
    std::shared_ptr<bfn::HostAnalyticsProxy> HostProxy() {
        // Each call makes a new proxy and a new persistent source on the same path, so a later
        // proxy knows only what an earlier one stored.
        return std::make_shared<bfn::HostAnalyticsProxy>(
            std::make_shared<analytics_sinks_test::FakeAppInfo>(), std::make_shared<analytics_sinks_test::FakeDevice>(),
            std::make_shared<analytics_sinks_test::FixedClock>(),
            std::make_shared<analytics_sinks_test::FixedSource<bfn::AnalyticsRemoteConfig>>(),
            std::make_shared<analytics_sinks_test::FixedSource<bfn::HostFirebaseConfig>>(),
            std::make_shared<bfn::PersistentDataSource<bfn::HostAnalyticsData>>(bfn::HostAnalyticsData::DataPath,
                                                                                bfn::HostAnalyticsData::Default()),
            nullptr, *bfn::LoggerFactory::Default());
    }

    std::string Carried(bfn::GameRoundIdDecorator& decorator, const std::string& name) {
        auto event = analytics_test::MakeEvent(name, {"Global"});
        decorator.DecorateEvent(event);
        return labels.Of(*event);
    }

    // Shared by all decorators of a test, so an "A" after the restart proves that it is the same
    // id, not merely some id.
    RoundLabels labels;
};

TEST_F(GameRoundIdDecoratorTest, ARestartInTheMiddleOfARoundKeepsTheStoredIdUntilTheEnd) {
    {
        // The block destroys the first decorator and its proxy before the second pair is built, as
        // a restart would.
        bfn::GameRoundIdDecorator decorator(HostProxy());
        EXPECT_EQ(Carried(decorator, "Game_Start"), "A");
        EXPECT_EQ(Carried(decorator, "Screen_Shown"), "A");
    }
    bfn::GameRoundIdDecorator restarted(HostProxy());
    // Not a Game_Start, so the id can only come from the stored data.
    EXPECT_EQ(Carried(restarted, "Game_Resume"), "A");
    EXPECT_EQ(Carried(restarted, "Game_End"), "A");
    EXPECT_EQ(Carried(restarted, "Screen_Shown"), "-");
    EXPECT_EQ(bfn::GameRoundIdDecorator(HostProxy()).GameRoundId(), "") << "the end is stored too";
}

TEST_F(GameRoundIdDecoratorTest, TheRoundsIdReplacesOneTheSenderGave) {
    auto proxy = std::make_shared<FakeProxy>();
    proxy->analyticsData = bfn::HostAnalyticsData::Default();
    bfn::GameRoundIdDecorator decorator(proxy);
    auto outside = analytics_test::MakeEvent("Currency_Transaction", {"CoreEvent", "Global"});
    outside->Payload.Set("game_round_id", "from-sender");
    decorator.DecorateEvent(outside);
    EXPECT_EQ(*outside->Payload.Find("game_round_id"), bfn::AnalyticsValue("from-sender")) << "no round: left alone";

    // Opens the round, so from here on the decorator has an id of its own to write.
    EXPECT_EQ(Carried(decorator, "Game_Start"), "A");
    auto inside = analytics_test::MakeEvent("Currency_Transaction", {"CoreEvent", "Global"});
    inside->Payload.Set("game_round_id", "from-sender");
    decorator.DecorateEvent(inside);
    // The sender's text is overwritten with the id in the stored data, so events of one round
    // cannot disagree.
    EXPECT_EQ(*inside->Payload.Find("game_round_id"), bfn::AnalyticsValue(proxy->analyticsData->GameRoundId()));
}

TEST_F(GameRoundIdDecoratorTest, WithoutStoredDataNoRoundIsKept) {
    auto proxy = std::make_shared<FakeProxy>();
    // analyticsData is left unset on this proxy. Start and end must both pass through without an
    // id and without failing.
    bfn::GameRoundIdDecorator decorator(proxy);
    EXPECT_EQ(Carried(decorator, "Game_Start"), "-");
    EXPECT_EQ(Carried(decorator, "Game_End"), "-");
}

}  // namespace
