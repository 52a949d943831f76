/*
 * Checks which handlers stand on the analytics pipeline after bring-up and what two of them do to
 * a payload. The registry test goes through a full host bring-up, while the content-data test uses
 * the shorter StartPipeline and reads what the capturing sink received. The empty-field decorator
 * is called directly on an event, because no bring-up step registers it.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "host_bridge/analytics/add_analytics_decorators_cmd.h"
#include "host_bridge/analytics/analytics_content_data_pre_processor.h"
#include "host_bridge/analytics/game_end_decorator.h"
#include "host_bridge/analytics/remove_empty_fields_decorator.h"
#include "tests/host_bridge/analytics/game_analytics_test_support.h"

namespace lexiburst {
namespace {

using engine::Json;

class AddAnalyticsDecoratorsCmdTest : public test::GameAnalyticsTest {
protected:
    // The class names under each category of a registry.
    template <typename Handler>
    static Json Classes(const bfn::HandlerRegistry<Handler>& registry) {
        // Starting from an object makes an empty registry compare as {} and not as null; the array
        // below does the same for a category without handlers.
        Json out = Json::object();
        for (const auto& [category, list] : registry) {
            Json names = Json::array();
            // The handler is dereferenced inside typeid so that the concrete class is named, not
            // the interface the list is typed on.
            for (const auto& handler : *list) names.push_back(bfn::SimpleTypeName(typeid(*handler)));
            out[category] = names;
        }
        return out;
    }
};

TEST_F(AddAnalyticsDecoratorsCmdTest, TheHostsBringUpPutsThePreprocessorOnEveryEventAndTheDecoratorOnGameEnd) {
    BringUpHost();
    EXPECT_EQ(Classes(analytics->Preprocessors()), Json({{"Global", {"AnalyticsContentDataPreProcessor"}}}));
    EXPECT_EQ(Classes(analytics->Decorators()), Json({{"GameEnd", {"GameEndDecorator"}}}))
        << "the empty-field decorator is registered by nothing";
}

TEST_F(AddAnalyticsDecoratorsCmdTest, WithoutAnalyticsThereIsNothingToAddTo) {
    // A plain return is half of the check: an exception would fail the test, and the two counts
    // then show that nothing was logged either.
    AddAnalyticsDecoratorsCmd::Execute(nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(AddAnalyticsDecoratorsCmdTest, ContentDataIsSpreadIntoThePayloadAndTheEventsOwnKeysWin) {
    struct Case {
        const char* what;
        bfn::AnalyticsValue carried;  // under "AnalyticsContentData"
        Json expected;                // the payload delivered
    };
    // In the second case the event holds level 3 and the content holds level 9: 3 stays, and slot
    // 2 is still added. No expected payload contains the carrier key, so it is gone even when its
    // value was plain text.
    const std::vector<Case> cases = {
        {"entries follow the event's own",
         bfn::AnalyticsContentData(bfn::AnalyticsDictionary{{"screen", "shop"}, {"slot", 2}}),
         {{"level", 3}, {"screen", "shop"}, {"slot", 2}}},
        {"the event's value wins", bfn::AnalyticsContentData(bfn::AnalyticsDictionary{{"level", 9}, {"slot", 2}}),
         {{"level", 3}, {"slot", 2}}},
        {"not content data: dropped", bfn::AnalyticsValue("screen=shop"), {{"level", 3}}},
        {"empty content adds nothing", bfn::AnalyticsContentData(), {{"level", 3}}},
    };
    StartPipeline();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink outlives each case, so without this the count of 1 and the index 0 below would
        // refer to earlier deliveries.
        sink->events.clear();
        auto event = analytics_test::MakeEvent("Shop_Opened", {"Global"});
        event->Payload.Set("level", 3);
        event->Payload.Set(bfn::AnalyticsContentData::Key, c.carried);
        analytics->SendEvent(event);
        ASSERT_EQ(sink->events.size(), 1u);
        EXPECT_EQ(bfn::ToJson(sink->events[0].Payload), c.expected);
    }
}

TEST_F(AddAnalyticsDecoratorsCmdTest, TheEmptyFieldDecoratorDropsAbsentValuesAndEmptyTextsOnly) {
    auto event = analytics_test::MakeEvent("Any", {"Global"});
    // Zero, false, a single space and an empty content object are values like any other here; only
    // the absent value and the zero-length text go.
    event->Payload = {{"none", bfn::AnalyticsValue()}, {"blank", ""},          {"text", "x"},
                      {"zero", 0},                    {"no", false},         {"space", " "},
                      {"content", bfn::AnalyticsContentData()}};
    RemoveEmptyFieldsDecorator().DecorateEvent(event);
    std::vector<std::string> kept;
    for (const auto& [key, value] : event->Payload) kept.push_back(key);
    EXPECT_EQ(kept, (std::vector<std::string>{"text", "zero", "no", "space", "content"}));
}

}  // namespace
}  // namespace lexiburst
