/*
 * Checks the builder that collects analytics handlers by kind and category and turns them into a
 * pipeline. Tests register handlers through the general methods, the defaults or the per-category
 * shortcuts, then read the registries back either from the builder or from the pipeline it built.
 * The shortcuts are covered by one table of member pointers, which drives a parameterised test and
 * is itself held against the list of categories.
 */
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_categories.h"
#include "sdk/analytics/sinks/adjust_analytics_sink.h"
#include "sdk/analytics/sinks/analytics_builder.h"
#include "sdk/analytics/sinks/analytics_tracker_decorator.h"
#include "sdk/analytics/sinks/appsflyer_analytics_sink.h"
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"
#include "sdk/analytics/sinks/firebase_analytics_sink.h"
#include "sdk/analytics/sinks/game_round_id_decorator.h"
#include "sdk/analytics/sinks/memory_info_decorator.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using analytics_test::FakeProxy;
using B = bfn::AnalyticsBuilder;

// Fixture with a builder over a fake proxy, and readers that flatten a registry into names so that
// contents and order can be compared in one expectation.
class AnalyticsBuilderTest : public lexiburst::test::EngineTest {
protected:
    // Returns the categories in the registry's iteration order, which the expectations rely on: a
    // category registered first is listed first.
    template <typename Handler>
    static std::vector<std::string> Categories(const bfn::HandlerRegistry<Handler>& registry) {
        std::vector<std::string> names;
        for (const auto& [category, list] : registry) names.push_back(category);
        return names;
    }
    // The class names of one category's handlers, in order.
    template <typename Handler>
    static std::vector<std::string> Classes(const bfn::HandlerRegistry<Handler>& registry, const std::string& category) {
        std::vector<std::string> names;
        // A missing category yields an empty list instead of a failure. The registry holds
        // pointers to lists, hence the double dereference; typeid on the dereferenced handler
        // gives its dynamic class, not the interface.
        if (const auto* list = registry.Find(category))
            for (const auto& handler : **list) names.push_back(bfn::SimpleTypeName(typeid(*handler)));
        return names;
    }
    // Build hands back a more general pointer, so it is cast down to reach the registries. The
    // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::shared_ptr<bfn::Analytics> Built(const B& from) {
        auto analytics = std::dynamic_pointer_cast<bfn::Analytics>(from.Build());
        EXPECT_TRUE(analytics);
        return analytics;
    }

    // Has to stand before the builder, whose initialiser reads it.
    std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
    B builder{proxy};
    analytics_test::Journal journal;
};

// Building does not initialise the pipeline: that remains a separate step for the caller.
TEST_F(AnalyticsBuilderTest, AFreshBuilderBuildsAPipelineWithFourEmptyRegistriesNotYetInitialised) {
    const auto analytics = Built(builder);
    EXPECT_TRUE(analytics->Decorators().empty());
    EXPECT_TRUE(analytics->Postprocessors().empty());
    EXPECT_TRUE(analytics->Preprocessors().empty());
    EXPECT_TRUE(analytics->Sinks().empty());
    EXPECT_FALSE(analytics->IsInitialized());
}

// Both decorator calls aim at "Global" with a handler of the same class. The first one stays and
// the second is ignored, so the list has size 1 and its front is `first`. The rule is per
// category, which is why the same sink object can sit under "Global" and "Ads" at once.
TEST_F(AnalyticsBuilderTest, OneHandlerPerClassAndCategoryWhileOneObjectMaySitInSeveral) {
    const auto first = std::make_shared<bfn::AnalyticsTrackerDecorator>(proxy);
    const auto sink = std::make_shared<analytics_test::RecordingSink>(journal, analytics_test::HandlerSetup{"sink"});
    B& chained = builder.WithGlobalDecorators({first})
                     .WithDecorators({std::make_shared<bfn::AnalyticsTrackerDecorator>(proxy)}, {"Global"})
                     .WithSinks({sink}, {"Global", "Ads"});
    // Chaining works on the builder itself, not on a copy, so what the chain registers is there
    // when `builder` is built below.
    EXPECT_EQ(&chained, &builder);

    const auto analytics = Built(builder);
    ASSERT_EQ(analytics->Decorators().at("Global")->size(), 1u);
    EXPECT_EQ(analytics->Decorators().at("Global")->front(), first);
    EXPECT_EQ(Categories(analytics->Sinks()), (std::vector<std::string>{"Global", "Ads"}));
    EXPECT_EQ(*analytics->Sinks().at("Global"), bfn::HandlerList<bfn::IAnalyticsSink>{sink});
    EXPECT_EQ(*analytics->Sinks().at("Ads"), bfn::HandlerList<bfn::IAnalyticsSink>{sink});
}

// Pins the standard wiring, including the order of handlers within "Global", then repeats the call
// to show that it is idempotent.
TEST_F(AnalyticsBuilderTest, TheDefaultsAreTheStandardWiringAndASecondCallAddsNothing) {
    builder.WithDefaults();
    // Reads the builder's registries anew on each run, so the same expectations serve before and
    // after the second WithDefaults.
    const auto check = [&] {
        EXPECT_EQ(Categories(builder.Decorators()), (std::vector<std::string>{"Global", "MemoryInfo"}));
        EXPECT_EQ(Classes(builder.Decorators(), "Global"),
                  (std::vector<std::string>{"AnalyticsTrackerDecorator", "GameRoundIdDecorator"}));
        EXPECT_EQ(Classes(builder.Decorators(), "MemoryInfo"), std::vector<std::string>{"MemoryInfoDecorator"});
        EXPECT_EQ(Categories(builder.Sinks()), std::vector<std::string>{"Global"});
        EXPECT_EQ(Classes(builder.Sinks(), "Global"),
                  (std::vector<std::string>{"BrightfenAnalyticsSink", "AppsFlyerAnalyticsSink", "FirebaseAnalyticsSink",
                                            "AdjustAnalyticsSink"}));
        EXPECT_TRUE(builder.Preprocessors().empty());
        EXPECT_TRUE(builder.Postprocessors().empty());
    };
    check();
    // Class names alone could not tell a kept handler from a new one of the same class, so the
    // object itself is remembered and compared after the second call.
    const auto firstTracker = builder.Decorators().at("Global")->front();
    builder.WithDefaults();
    check();
    EXPECT_EQ(builder.Decorators().at("Global")->front(), firstTracker);
}

// The built pipeline gets its own registries, but their entries point to the lists the builder
// holds. An existing category is therefore shared, while a new one is not carried over.
TEST_F(AnalyticsBuilderTest, BuildCopiesTheRegistriesOverTheSameLists) {
    builder.WithGlobalSinks({std::make_shared<analytics_test::RecordingSink>(journal, analytics_test::HandlerSetup{"a"})});
    const auto analytics = Built(builder);
    // Compares the two list pointers, not the contents; equal contents in separate lists would
    // fail here.
    EXPECT_EQ(analytics->Sinks().at("Global"), builder.Sinks().at("Global")) << "the same list object";

    // A category added afterwards belongs to the builder's registry only.
    builder.WithAdsSinks({std::make_shared<analytics_test::RecordingSink>(journal, analytics_test::HandlerSetup{"b"})});
    EXPECT_EQ(Categories(analytics->Sinks()), std::vector<std::string>{"Global"});
}

// Each category's four shortcuts, spelled as the category is.
struct ShortcutRow {
    std::string category;
    // Pointers to the builder's member functions, so that one test body can call a different
    // shortcut for each row with `(builder.*row.member)(handlers)`.
    B& (B::*preprocessors)(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&);
    B& (B::*postprocessors)(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&);
    B& (B::*decorators)(const bfn::HandlerList<bfn::IAnalyticsDecorator>&);
    B& (B::*sinks)(const bfn::HandlerList<bfn::IAnalyticsSink>&);
};

// Lets gtest print a row by its category; without it a failing row would be shown as raw bytes. It
// must stay in the namespace of ShortcutRow to be found by argument-dependent lookup.
void PrintTo(const ShortcutRow& row, std::ostream* os) { *os << row.category; }

// Makes a row from one token, used both as the category text and inside the four method names.
// SHORTCUTS(Ads) gives "Ads", &B::WithAdsPreprocessors, &B::WithAdsPostprocessors,
// &B::WithAdsDecorators and &B::WithAdsSinks. A token without all four methods does not compile.
#define SHORTCUTS(category)                                                                            \
    ShortcutRow {                                                                                      \
        #category, &B::With##category##Preprocessors, &B::With##category##Postprocessors,             \
            &B::With##category##Decorators, &B::With##category##Sinks                                  \
    }

// The order matters: TheShortcutTableCoversEveryCategoryOnce compares this table with
// AnalyticsCategories::All position by position, so a new category needs its row at the same
// index.
const std::vector<ShortcutRow> Shortcuts = {
    SHORTCUTS(GameEnd),
    SHORTCUTS(GamePlayCore),
    SHORTCUTS(Global),
    SHORTCUTS(Game_Resume),
    SHORTCUTS(Game_Start),
    SHORTCUTS(Game_Suspend),
    SHORTCUTS(Player_Progression),
    SHORTCUTS(CoreEvent),
    SHORTCUTS(Game_Center),
    SHORTCUTS(App_Start),
    SHORTCUTS(GamePlayOther),
    SHORTCUTS(Level_Progression),
    SHORTCUTS(Powerups_Transaction),
    SHORTCUTS(Reward_Received),
    SHORTCUTS(User_Funnel),
    SHORTCUTS(Screen_Interaction),
    SHORTCUTS(Ui),
    SHORTCUTS(Screen_Shown),
    SHORTCUTS(Session_End),
    SHORTCUTS(SessionState),
    SHORTCUTS(Session_Resume),
    SHORTCUTS(Session_Start),
    SHORTCUTS(LAT_NOT_LAT),
    SHORTCUTS(Init_Call_Completed),
    SHORTCUTS(Install_Init_Call_Completed),
    SHORTCUTS(MemoryInfo),
    SHORTCUTS(client_ad_revenue),
    SHORTCUTS(TimeFramed),
    SHORTCUTS(ccrtcumulative),
    SHORTCUTS(CustomClientRevenueThresholdReached),
    SHORTCUTS(Ads),
    SHORTCUTS(PushNotification),
};

#undef SHORTCUTS

// WithParamInterface is added to the existing fixture because TestWithParam would bring in a
// second ::testing::Test base.
class AnalyticsBuilderShortcutTest : public AnalyticsBuilderTest, public ::testing::WithParamInterface<ShortcutRow> {};

// Calls a row's four shortcuts, each on a fresh builder. One builder for all four would hide a
// shortcut that lands in the wrong kind of registry; here the other three registries must remain
// empty.
TEST_P(AnalyticsBuilderShortcutTest, EachShortcutRegistersUnderExactlyItsCategoryAndKind) {
    const ShortcutRow& row = GetParam();
    const std::vector<std::string> only{row.category};
    // All four handlers can share one name, since this test looks at the registries and never
    // reads the journal.
    const analytics_test::HandlerSetup setup{"h"};
    const auto preprocessor = std::make_shared<analytics_test::RecordingPreprocessor>(journal, setup);
    const auto postprocessor = std::make_shared<analytics_test::RecordingPostprocessor>(journal, setup);
    const auto decorator = std::make_shared<analytics_test::RecordingDecorator>(journal, setup);
    const auto sink = std::make_shared<analytics_test::RecordingSink>(journal, setup);

    B preprocessors(proxy);
    // The returned reference must be the builder the shortcut was called on, as chaining requires.
    EXPECT_EQ(&(preprocessors.*row.preprocessors)({preprocessor}), &preprocessors);
    EXPECT_EQ(Categories(preprocessors.Preprocessors()), only);
    EXPECT_EQ(Classes(preprocessors.Preprocessors(), row.category), std::vector<std::string>{"RecordingPreprocessor"});
    EXPECT_TRUE(preprocessors.Postprocessors().empty() && preprocessors.Decorators().empty() &&
                preprocessors.Sinks().empty());

    B postprocessors(proxy);
    (postprocessors.*row.postprocessors)({postprocessor});
    EXPECT_EQ(Categories(postprocessors.Postprocessors()), only);
    EXPECT_TRUE(postprocessors.Preprocessors().empty() && postprocessors.Decorators().empty() &&
                postprocessors.Sinks().empty());

    B decorators(proxy);
    (decorators.*row.decorators)({decorator});
    EXPECT_EQ(Categories(decorators.Decorators()), only);
    EXPECT_TRUE(decorators.Preprocessors().empty() && decorators.Postprocessors().empty() && decorators.Sinks().empty());

    B sinks(proxy);
    (sinks.*row.sinks)({sink});
    EXPECT_EQ(Categories(sinks.Sinks()), only);
    EXPECT_TRUE(sinks.Preprocessors().empty() && sinks.Postprocessors().empty() && sinks.Decorators().empty());
}

// The category doubles as the test's name suffix. gtest wants these unique and made of letters,
// digits and underscores, which the categories in the table satisfy.
INSTANTIATE_TEST_SUITE_P(AnalyticsBuilderTest, AnalyticsBuilderShortcutTest, ::testing::ValuesIn(Shortcuts),
                         [](const ::testing::TestParamInfo<ShortcutRow>& info) { return info.param.category; });

// Guards the table itself: a category without a row would otherwise go untested in silence. The
// sizes are asserted first because the loop indexes both lists with one counter.
TEST_F(AnalyticsBuilderTest, TheShortcutTableCoversEveryCategoryOnce) {
    ASSERT_EQ(Shortcuts.size(), bfn::AnalyticsCategories::All.size());
    for (std::size_t i = 0; i < Shortcuts.size(); ++i) EXPECT_EQ(Shortcuts[i].category, bfn::AnalyticsCategories::All[i]);
}

// Chains shortcuts whose categories are spelled unusually. The two decorator calls also show that
// categories are kept in the order of registration, client_ad_revenue before MemoryInfo.
TEST_F(AnalyticsBuilderTest, AShortcutEqualsTheGeneralOperationWithItsOneCategory) {
    const analytics_test::HandlerSetup setup{"h"};
    builder.Withclient_ad_revenueDecorators({std::make_shared<analytics_test::RecordingDecorator>(journal, setup)})
        .WithLAT_NOT_LATPreprocessors({std::make_shared<analytics_test::RecordingPreprocessor>(journal, setup)})
        .WithGame_ResumeSinks({std::make_shared<analytics_test::RecordingSink>(journal, setup)})
        .WithMemoryInfoDecorators({std::make_shared<analytics_test::RecordingDecorator>(journal, setup)});
    EXPECT_EQ(Categories(builder.Decorators()), (std::vector<std::string>{"client_ad_revenue", "MemoryInfo"}));
    EXPECT_EQ(Categories(builder.Preprocessors()), std::vector<std::string>{"LAT_NOT_LAT"});
    EXPECT_EQ(Categories(builder.Sinks()), std::vector<std::string>{"Game_Resume"});
}

}  // namespace
