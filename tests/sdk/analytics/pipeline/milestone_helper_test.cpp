/*
 * Sends events through a whole bfn::Analytics and checks which extra milestone events reach a
 * recording sink as the event counts grow. The fixture's FakeProxy supplies the remote config and
 * the updating-user flag, and the sink writes each delivery into the journal in order. Tests
 * change the proxy after Init but before the first event, so they rely on those settings being
 * read late. One test asks a MilestoneHelper directly, to count how often the config is read.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/milestone_helper.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;
using analytics_test::Journal;
using analytics_test::MakeEvent;
using analytics_test::RecordingSink;

class MilestoneHelperTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The sink listens to "Global", the category Send gives its events; with another one the
        // journal would stay empty.
        analytics->AddSinks({std::make_shared<RecordingSink>(journal, analytics_test::HandlerSetup{"sink"})}, {"Global"});
        analytics->Init();
    }

    void Send(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) analytics->SendEvent(MakeEvent(name, {"Global"}));
    }

    // The deliveries other than those under the event's own name.
    std::vector<std::string> MilestonesDelivered(const std::string& name) const {
        std::vector<std::string> names;
        // Journal entries are "sink:" plus the event name, and substr(5) drops those five
        // characters.
        for (const auto& entry : journal)
            if (entry != "sink:" + name) names.push_back(entry.substr(5));
        return names;
    }

    // Declared ahead of analytics, whose initializer uses it.
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<bfn::Analytics> analytics = analytics_test::MakeAnalytics(proxy);
    Journal journal;
};

TEST_F(MilestoneHelperTest, EachGameEndMilestoneDeliversOneMoreEventUpToTheLast) {
    // One send past the last milestone, 2000, shows that the list ends there. The journal then
    // holds 2001 plain events and 16 milestones, 2017 in all.
    Send("Game_End", 2001);
    std::vector<std::string> expected;
    for (int count : {1, 10, 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 750, 1000, 1500, 2000})
        expected.push_back("Game_End_" + std::to_string(count));
    EXPECT_EQ(MilestonesDelivered("Game_End"), expected);
    EXPECT_EQ(journal.size(), 2001u + expected.size());
}

TEST_F(MilestoneHelperTest, AdImpressionsReachTheSinksOnlyUnderTheirMilestoneNames) {
    Send("Ad_Impression", 4);
    EXPECT_TRUE(journal.empty());
    Send("Ad_Impression", 1);
    EXPECT_EQ(journal, (Journal{"sink:Ad_Impression5"}));
    // Counts 6 and 7 lie past the milestone at 5 and add nothing.
    Send("Ad_Impression", 2);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(MilestoneHelperTest, FormatsNameTheCountWhereTheyAsk) {
    // Seeded to 9, so a single send reaches 10. This name takes its number without an underscore,
    // unlike Game_End_10.
    analytics->EventCounter()->SetEventCount("Ad_Impression_Rewarded", 9);
    Send("Ad_Impression_Rewarded", 1);
    EXPECT_EQ(journal, (Journal{"sink:Ad_Impression_Rewarded", "sink:Ad_Impression_Rewarded10"}));
}

TEST_F(MilestoneHelperTest, ARemoteTableReplacesOnlyTheEventsItNames) {
    bfn::AnalyticsMilestoneTable table;
    table.Set("Game_End", {2, 3});
    proxy->config->milestones = table;
    Send("Game_End", 3);
    Send("Level_Progression", 1);
    // The first Game_End brings no Game_End_1, because {2, 3} replaces the built-in list instead
    // of adding to it. Level_Progression is not in the table and keeps its built-in milestone at
    // 1.
    EXPECT_EQ(journal, (Journal{"sink:Game_End", "sink:Game_End", "sink:Game_End_2", "sink:Game_End", "sink:Game_End_3",
                                "sink:Level_Progression", "sink:Level_Progression_1"}));
}

TEST_F(MilestoneHelperTest, TheServerTableIsAskedForUntilThereIsOneThenKept) {
    bfn::MilestoneHelper helper(*analytics, proxy);
    EXPECT_EQ(helper.GetMilestonesForEvent("Game_End")->front(), 1);
    EXPECT_EQ(helper.GetMilestonesForEvent("Unknown"), std::nullopt);
    // With no table yet, each lookup reads the config again. The next lookup finds one, which
    // makes three reads, and the later ones use the kept table.
    EXPECT_EQ(proxy->configReads, 2);

    bfn::AnalyticsMilestoneTable table;
    table.Set("Unknown", {});
    table.Set("Game_End", {7});
    proxy->config->milestones = table;
    EXPECT_EQ(helper.GetMilestonesForEvent("Game_End"), (std::vector<std::int32_t>{7}));
    // An empty list is the server's answer too.
    EXPECT_EQ(helper.GetMilestonesForEvent("Unknown"), std::vector<std::int32_t>{});
    // Taking the table away must not bring the built-in list back.
    proxy->config->milestones.reset();
    EXPECT_EQ(helper.GetMilestonesForEvent("Game_End"), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(proxy->configReads, 3);

    // A null config has to be survived too, with the built-in list of 16 as the answer.
    proxy->config = nullptr;
    bfn::MilestoneHelper withoutConfig(*analytics, proxy);
    EXPECT_EQ(withoutConfig.GetMilestonesForEvent("Level_Progression")->size(), 16u);
}

TEST_F(MilestoneHelperTest, AnUpdateStartFiresNoGameEndMilestones) {
    // Set before the first event. Ten sends would otherwise pass the milestones at 1 and 10.
    proxy->updatingUser = true;
    Send("Game_End", 10);
    EXPECT_TRUE(MilestonesDelivered("Game_End").empty());
}

}  // namespace
