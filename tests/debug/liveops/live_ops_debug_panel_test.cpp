/*
 * Checks the two text builders behind the live ops debug panel by calling them with fixed inputs
 * and comparing their exact output, with no scene and no frames. Current time is passed in as a
 * number, so nothing depends on the clock. Events and shop are parsed from short JSON texts, which
 * means the record parsing is exercised along with the line building.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/liveops/live_ops_debug_panel.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/modules/events/events_records.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace {

using bfn::liveops::EventsCurrentResponse;
using bfn::liveops::JSON;
using bfn::liveops::Shop;

TEST(LiveOpsDebugPanelTest, TimeLeftReadsInItsTwoLargestUnits) {
    struct Case {
        std::optional<std::int64_t> endAt;
        const char* expected;
    };
    const std::int64_t now = 1'000'000;
    // Time is cut off, not rounded: 5h 30m and 20 seconds reads "5h 30m", and three days and 59
    // seconds reads "3d 00h". An end equal to now already counts as ended.
    const std::vector<Case> cases = {
        {std::nullopt, "no end"},         {now, "ended"},
        {now - 5, "ended"},               {now + 59, "0m 59s"},
        {now + 3600, "1h 00m"},           {now + 5 * 3600 + 30 * 60 + 20, "5h 30m"},
        {now + 86400 + 4 * 3600, "1d 04h"}, {now + 3 * 86400 + 59, "3d 00h"},
    };
    for (const Case& c : cases) EXPECT_EQ(lexiburst::TimeLeftText(c.endAt, now), c.expected);
}

TEST(LiveOpsDebugPanelTest, LinesListEventsOnboardingAndSections) {
    // With now at 60, an end of 7260 leaves 7200 seconds, hence "2h 00m". The "quiz" activity is
    // in the data but not in the expected line.
    const auto events = std::make_shared<EventsCurrentResponse>(JSON::Deserialize<EventsCurrentResponse>(
        R"({"events":[{"type_key":"race_week","end_at":7260,"activities":[{"type":"race"},{"type":"quiz"},{"type":"objective"}]},
            {"type_key":"empty"}],"onboarding_events":[{"type_key":"intro","position":2}]})"));
    const auto shop = std::make_shared<Shop>(JSON::Deserialize<Shop>(
        R"({"id":3,"sections":{"gems":{"items":[{"offer":{"price_type":"store_product","price":{"store_product_id":"g1"}}}]},
            "coins":{"items":[]}}})"));
    EXPECT_EQ(lexiburst::LiveOpsDebugLines(events, shop, 60),
              (std::vector<std::string>{"Events: 2", "  race_week [race, objective] 2h 00m", "  empty [no activities] no end",
                                        "Onboarding events: 1", "  intro at 2", "Catalogue 3: 2 sections", "  gems: 1 item",
                                        "    store: g1", "  coins: 0 items"}));
    // Null events and a null shop still give the heading lines.
    EXPECT_EQ(lexiburst::LiveOpsDebugLines(nullptr, nullptr, 0),
              (std::vector<std::string>{"Events: 0", "Onboarding events: 0", "Catalogue: none"}));
}

}  // namespace
