/*
 * Runs events through the analytics pipeline with recording handlers and compares their shared
 * journal with the expected order. Handlers are registered by category before Init, and each event
 * then passes preprocessors, decorators, sinks and postprocessors. A Game_End event is followed by
 * a counted milestone event that goes to the sinks alone. A throwing sink leaves the others
 * served, while a throw in another stage ends the event. Further tests cover counting, start-up,
 * registries and typed sends.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_categories.h"
#include "sdk/analytics/pipeline/analytics_exceptions.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;
using analytics_test::Journal;
using analytics_test::MakeEvent;
using analytics_test::OtherRecordingSink;
using analytics_test::RecordingDecorator;
using analytics_test::RecordingPostprocessor;
using analytics_test::RecordingPreprocessor;
using analytics_test::RecordingSink;
using analytics_test::SinkClearingPreprocessor;
using engine::LogLevel;

class AnalyticsTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    std::shared_ptr<bfn::Analytics> analytics = analytics_test::MakeAnalytics(proxy);
    Journal journal;

    // Builds a handler that writes into the fixture's journal under its label. With `throws` set
    // it fails when it is used, which lets a case choose the stage that breaks.
    template <typename T>
    std::shared_ptr<T> Make(std::string label, bool throws = false) {
        return std::make_shared<T>(journal, analytics_test::HandlerSetup{std::move(label), throws});
    }

    int Count(const std::string& name) {
        // The return value is ignored and the count starts at 0, so an event that was never
        // counted reads as 0.
        std::int32_t count = 0;
        analytics->EventCounter()->TryGetEventCount(name, count);
        return count;
    }
};

// `events` is a function, so the events are built inside the running test and not when the cases
// are registered. `exceptionsLogged` stays 0 unless a case expects failures.
struct PipelineCase {
    std::string name;
    std::function<void(AnalyticsTest&, bfn::Analytics&)> arrange;
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> (*events)();
    Journal expected;
    int exceptionsLogged = 0;
};

void PrintTo(const PipelineCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsPipelineTest : public AnalyticsTest, public ::testing::WithParamInterface<PipelineCase> {
public:
    // Public for the cases' arrangements.
    template <typename T>
    std::shared_ptr<T> Handler(std::string label, bool throws = false) {
        return Make<T>(std::move(label), throws);
    }
    Journal& JournalOf() { return journal; }
};

// One event that carries two categories, which is not the same as two events: it passes each stage
// once, for the handlers of both categories.
std::vector<std::shared_ptr<bfn::AnalyticsEvent>> GameEndInGlobalAndAds() {
    return {MakeEvent("Game_End", {"Global", "Ads"})};
}

std::vector<std::shared_ptr<bfn::AnalyticsEvent>> GameEndThenOther() {
    return {MakeEvent("Game_End", {"Global"}), MakeEvent("Other", {"Global"})};
}

std::vector<std::shared_ptr<bfn::AnalyticsEvent>> OtherInGlobalAndAds() { return {MakeEvent("Other", {"Global", "Ads"})}; }

// Registers each kind of handler under Global and under Ads. `throwing` is the label of the
// handler that shall fail, and an empty text matches none.
void AllKindsInTwoCategories(AnalyticsTest& t, bfn::Analytics& a, const std::string& throwing) {
    // The downcast holds because the cases that call this run only in AnalyticsPipelineTest, which
    // passes itself.
    auto& self = static_cast<AnalyticsPipelineTest&>(t);
    a.AddPreprocessors({self.Handler<RecordingPreprocessor>("pre1", throwing == "pre1")}, {"Global"});
    a.AddPreprocessors({self.Handler<RecordingPreprocessor>("pre2")}, {"Ads"});
    a.AddDecorators({self.Handler<RecordingDecorator>("dec1", throwing == "dec1")}, {"Global"});
    a.AddDecorators({self.Handler<RecordingDecorator>("dec2")}, {"Ads"});
    a.AddSinks({self.Handler<RecordingSink>("sink1", throwing == "sink1")}, {"Global"});
    // Needs a class of its own, since a category keeps just one sink of each class. A second
    // RecordingSink under Global would be dropped, while the one under Ads below is kept.
    a.AddSinks({self.Handler<OtherRecordingSink>("sink1b")}, {"Global"});
    a.AddSinks({self.Handler<RecordingSink>("sink2")}, {"Ads"});
    a.AddPostprocessors({self.Handler<RecordingPostprocessor>("post1", throwing == "post1")}, {"Global"});
    a.AddPostprocessors({self.Handler<RecordingPostprocessor>("post2")}, {"Ads"});
}

TEST_P(AnalyticsPipelineTest, RunsTheStagesInOrderAndStopsWhereAHandlerFails) {
    const auto& c = GetParam();
    // Has to come before Init, because adding handlers afterwards throws.
    c.arrange(*this, *analytics);
    analytics->Init();
    // A handler's exception is logged inside the pipeline and does not reach this loop, so the
    // remaining events are still sent.
    for (const auto& event : c.events()) analytics->SendEvent(event);
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(log().Messages(LogLevel::Exception).size(), static_cast<std::size_t>(c.exceptionsLogged));
}

// The journals read stage by stage and, within a stage, category by category: pre1 and pre2 both
// run before dec1. The milestone Game_End_1 carries the count of the first Game_End and appears at
// sinks only. When dec1 throws, even dec2 is skipped, and neither the sinks nor the milestone
// follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsPipelineTest,
    ::testing::Values(
        PipelineCase{"StagesThenMilestoneAcrossTwoCategories",
                     [](AnalyticsTest& t, bfn::Analytics& a) { AllKindsInTwoCategories(t, a, ""); },
                     GameEndInGlobalAndAds,
                     {"pre1:Game_End", "pre2:Game_End", "dec1:Game_End", "dec2:Game_End", "sink1:Game_End",
                      "sink1b:Game_End", "sink2:Game_End", "post1:Game_End", "post2:Game_End", "sink1:Game_End_1",
                      "sink1b:Game_End_1", "sink2:Game_End_1"}},
        PipelineCase{"AThrowingPreprocessorEndsTheEvent",
                     [](AnalyticsTest& t, bfn::Analytics& a) { AllKindsInTwoCategories(t, a, "pre1"); },
                     GameEndInGlobalAndAds, {"pre1:Game_End"}, 1},
        PipelineCase{"AThrowingDecoratorSkipsDeliveryAndMilestone",
                     [](AnalyticsTest& t, bfn::Analytics& a) { AllKindsInTwoCategories(t, a, "dec1"); },
                     GameEndInGlobalAndAds, {"pre1:Game_End", "pre2:Game_End", "dec1:Game_End"}, 1},
        PipelineCase{"AThrowingPostprocessorSkipsTheRestAndTheMilestone",
                     [](AnalyticsTest& t, bfn::Analytics& a) { AllKindsInTwoCategories(t, a, "post1"); },
                     GameEndInGlobalAndAds,
                     {"pre1:Game_End", "pre2:Game_End", "dec1:Game_End", "dec2:Game_End", "sink1:Game_End",
                      "sink1b:Game_End", "sink2:Game_End", "post1:Game_End"},
                     1},
        PipelineCase{"AThrowingSinkLeavesTheLaterSinksServed",
                     [](AnalyticsTest& t, bfn::Analytics& a) { AllKindsInTwoCategories(t, a, "sink1"); },
                     GameEndInGlobalAndAds,
                     {"pre1:Game_End", "pre2:Game_End", "dec1:Game_End", "dec2:Game_End", "sink1:Game_End",
                      "sink1b:Game_End", "sink2:Game_End", "post1:Game_End", "post2:Game_End", "sink1:Game_End_1",
                      "sink1b:Game_End_1", "sink2:Game_End_1"},
                     3},  // its start, the event and the milestone
        PipelineCase{"ClearedSinksKeepTheEventAndItsMilestoneFromEverySink",
                     [](AnalyticsTest& t, bfn::Analytics& a) {
                         // The preprocessor takes the sinks away for Game_End only. The
                         // postprocessor still runs, the milestone finds no sink either, and the
                         // next event, Other, reaches the sink again, so the clearing lasts for
                         // one event.
                         auto& self = static_cast<AnalyticsPipelineTest&>(t);
                         a.AddPreprocessors({std::make_shared<SinkClearingPreprocessor>(self.JournalOf(), "Game_End")},
                                            {"Global"});
                         a.AddSinks({self.Handler<RecordingSink>("sink")}, {"Global"});
                         a.AddPostprocessors({self.Handler<RecordingPostprocessor>("post")}, {"Global"});
                     },
                     GameEndThenOther,
                     {"clear:Game_End", "post:Game_End", "clear:Other", "sink:Other", "post:Other"}},
        PipelineCase{"TwoObjectsOfOneClassKeepTheFirst",
                     [](AnalyticsTest& t, bfn::Analytics& a) {
                         // The rule holds within one call and across calls: "second" is dropped
                         // beside "first", and "third" is dropped when it is added later. The
                         // event's Ads category has no handler and adds nothing.
                         auto& self = static_cast<AnalyticsPipelineTest&>(t);
                         a.AddSinks({self.Handler<RecordingSink>("first"), self.Handler<RecordingSink>("second")},
                                    {"Global"});
                         a.AddSinks({self.Handler<RecordingSink>("third")}, {"Global"});
                     },
                     OtherInGlobalAndAds, {"first:Other"}},
        PipelineCase{"OneObjectUnderTwoCategoriesReceivesTheEventTwice",
                     [](AnalyticsTest& t, bfn::Analytics& a) {
                         // Categories are not merged for delivery: the same object is called once
                         // for Global and once for Ads.
                         auto& self = static_cast<AnalyticsPipelineTest&>(t);
                         a.AddSinks({self.Handler<RecordingSink>("both")}, {"Global", "Ads"});
                     },
                     OtherInGlobalAndAds, {"both:Other", "both:Other"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnalyticsTest, AnEventWithoutHandlersIsCountedAndItsMilestoneFindsNoSink) {
    analytics->AddSinks({Make<RecordingSink>("sink")}, {"Global"});
    analytics->Init();
    analytics->SendEvent(MakeEvent("Game_End", {"Nowhere"}));
    EXPECT_TRUE(journal.empty());
    // Counting does not depend on delivery, so the event counts although no handler is registered
    // for its category.
    EXPECT_EQ(Count("Game_End"), 1);
    EXPECT_TRUE(log().Messages(LogLevel::Exception).empty());
}

TEST_F(AnalyticsTest, AnEventBeforeInitIsLoggedAndNotCounted) {
    analytics->AddSinks({Make<RecordingSink>("sink")}, {"Global"});
    analytics->SendEvent(MakeEvent("Game_End", {"Global"}));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "NotInitializedException"));
    analytics->Init();
    // Init does not make up for an event that came too early: it was neither queued nor counted.
    EXPECT_EQ(Count("Game_End"), 0);
}

TEST_F(AnalyticsTest, AddingAfterInitThrows) {
    analytics->Init();
    // The four kinds of handler share the rule: once the pipeline has started, its set of handlers
    // is closed.
    EXPECT_THROW(analytics->AddSinks({Make<RecordingSink>("sink")}, {"Global"}), bfn::AlreadyInitializedException);
    EXPECT_THROW(analytics->AddDecorators({Make<RecordingDecorator>("d")}, {"Global"}), bfn::AlreadyInitializedException);
    EXPECT_THROW(analytics->AddPreprocessors({Make<RecordingPreprocessor>("p")}, {"Global"}),
                 bfn::AlreadyInitializedException);
    EXPECT_THROW(analytics->AddPostprocessors({Make<RecordingPostprocessor>("q")}, {"Global"}),
                 bfn::AlreadyInitializedException);
}

TEST_F(AnalyticsTest, InitStartsEachSinkOnceAndAFailingStartStopsNoOther) {
    const auto failing = Make<RecordingSink>("failing", true);
    const auto other = Make<OtherRecordingSink>("other");
    // Both sinks stand under two categories and Init is called twice, yet each sink must be
    // started exactly once. Starts go by object, not by category entry.
    analytics->AddSinks({failing, other}, {"Global", "Ads"});
    analytics->Init();
    analytics->Init();
    EXPECT_EQ(failing->initializations, 1);
    EXPECT_EQ(other->initializations, 1);
    // One sink that cannot start does not hold up the pipeline; the failure is just logged.
    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "failing cannot start"));
}

TEST_F(AnalyticsTest, RegistriesAreKeptAsGivenAndGrowInCategoryOrder) {
    auto sinks = std::make_shared<bfn::HandlerRegistry<bfn::IAnalyticsSink>>();
    // The registry is passed in by shared pointer and the pipeline adds to that same object, so
    // the test can read the result directly. The other registries are left null, since only sinks
    // are added here.
    bfn::Analytics pipeline(proxy, nullptr, nullptr, nullptr, sinks);
    pipeline.AddSinks({Make<RecordingSink>("s")}, {"Ads", "Global"});
    std::vector<std::string> categories;
    for (const auto& [category, list] : *sinks) categories.push_back(category);
    EXPECT_EQ(categories, (std::vector<std::string>{"Ads", "Global"}));
    // A null handler is refused when it is added, so it cannot surface later during delivery.
    EXPECT_THROW(pipeline.AddSinks({nullptr}, {"Global"}), std::invalid_argument);
}

TEST_F(AnalyticsTest, TheCounterIsOnePerProcessAndDisabledWhileUpdating) {
    // Raised after the pipeline was built and still effective, so the flag is not fixed at
    // construction.
    proxy->updatingUser = true;
    const auto counter = analytics->EventCounter();
    // A second pipeline with a proxy of its own gets the very same counter object, so counts are
    // shared between pipelines.
    EXPECT_EQ(analytics_test::MakeAnalytics(std::make_shared<FakeProxy>())->EventCounter(), counter);
    EXPECT_FALSE(std::static_pointer_cast<bfn::EventCounter>(counter)->Enabled());
}

TEST_F(AnalyticsTest, TheCategoryTableNamesThirtyTwoDistinctCategories) {
    // The set folds duplicates, so a name entered twice in the table cannot count towards the 32.
    std::set<std::string_view> names(bfn::AnalyticsCategories::All.begin(), bfn::AnalyticsCategories::All.end());
    EXPECT_EQ(names.size(), 32u);
    EXPECT_TRUE(names.contains("Global"));
    EXPECT_TRUE(names.contains("CustomClientRevenueThresholdReached"));
}

TEST_F(AnalyticsTest, TypedSendsBuildTheirEventsByTheCataloguesRule) {
    std::shared_ptr<bfn::AnalyticsEvent> seen;
    // A local class cannot use the test's variables directly, so it gets the address of `seen` and
    // stores the event there. Sharing ownership keeps the event alive for the checks after the
    // send.
    struct Keeper : bfn::IAnalyticsSink {
        std::shared_ptr<bfn::AnalyticsEvent>* target;
        explicit Keeper(std::shared_ptr<bfn::AnalyticsEvent>* t) : target(t) {}
        void Initialize() override {}
        void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { *target = event; }
    };
    analytics->AddSinks({std::make_shared<Keeper>(&seen)}, {"Global"});
    analytics->Init();
    // The typed send supplies the event name and the categories itself; the sink sees the event
    // because Global is among them.
    analytics->SendWordGame_ScreenInteractionEvent(bfn::AnalyticsContentData(), "Game_Screen", std::nullopt, "x");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Name, "Screen_Interaction");
    EXPECT_EQ(seen->Categories, (std::vector<std::string>{"Screen_Interaction", "Ui", "Global"}));
    // The argument type was given as nullopt and still appears, as a JSON null, so the key is not
    // left out.
    EXPECT_EQ(bfn::ToJson(seen->Data).dump(), R"({"screen_name":"Game_Screen","argument_type":null,"argument_value":"x"})");
    // The content data travels in the payload under its own key, apart from the plain fields in
    // Data, and is present even when it is empty.
    EXPECT_EQ(bfn::ToJson(seen->Payload).dump(), R"({"AnalyticsContentData":{}})");
}

}  // namespace
