/*
 * Checks how a floor provider moves its price as a unit loads or fails. FloorsAlong plays a string
 * of outcomes against a provider and records the floor after each, which the table compares with
 * the expected sequence. Settings and base floor are put in before the first reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/core/selection/cpm_floor_provider.h"

namespace {

using bfn::CpmRange;
using bfn::CpmWaterfall;

CpmWaterfall Lines(std::vector<bfn::WaterfallLine> lines) { return CpmWaterfall{std::move(lines)}; }

// What a slot unit asks after each load ('L') or failure ('F').
std::vector<float> FloorsAlong(bfn::CpmFloorSettings settings, float base, const std::string& outcomes) {
    bfn::CustomAdSlotLayoutCpmFloorProvider provider(nullptr);
    provider.SetSettings(std::move(settings));
    provider.SetBaseCpmFloor(base);
    // The floor before the first outcome is recorded too, so the result has one entry more than
    // `outcomes`.
    std::vector<float> floors = {provider.CpmFloor()};
    for (const char outcome : outcomes) {
        if (outcome == 'L') provider.OnLoaded();
        else provider.OnFailedToLoad();
        floors.push_back(provider.CpmFloor());
    }
    return floors;
}

TEST(CpmFloorProviderTest, FloorsFollowTheUnitsLoadsAndFailures) {
    bfn::CpmFloorSettings range;
    range.Range = CpmRange{0.5f, 1.0f, 2.0f, 0.25f};
    bfn::CpmFloorSettings waterfall;
    waterfall.Waterfall = Lines({{"fixed", 5.0f}, {"multiplier", 1.5f}, {"fixed", 20.0f}});
    bfn::CpmFloorSettings both = range;
    both.Waterfall = waterfall.Waterfall;
    bfn::CpmFloorSettings noLines;
    noLines.Waterfall = Lines({});
    struct Case {
        const char* name;
        bfn::CpmFloorSettings settings;
        float base;
        std::string outcomes;
        std::vector<float> floors;
    };
    // In "range" each load adds 0.25 to the multiplier: 10, 12.5, 15, up to 20, where the fifth
    // load changes nothing and one failure leads straight back to 17.5. In "waterfall" the prices
    // are 20, 15 (10 * 1.5) and 5; failures walk down and wrap to 20.
    const std::vector<Case> cases = {
        {"range", range, 10.0f, "LLLLLF", {10, 12.5f, 15, 17.5f, 20, 20, 17.5f}},
        {"range down", range, 10.0f, "FFFL", {10, 7.5f, 5, 5, 7.5f}},
        {"waterfall", waterfall, 10.0f, "FFFFL", {20, 15, 5, 20, 15, 20}},
        {"waterfall wins", both, 10.0f, "F", {20, 15}},
        {"fixed", {}, 4.0f, "LF", {4, 4, 4}},
        {"root without settings", {}, -1.0f, "", {-1}},
        {"waterfall without lines", noLines, 3.0f, "FF", {3, 3, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(FloorsAlong(c.settings, c.base, c.outcomes), c.floors) << c.name;
}

TEST(CpmFloorProviderTest, AWaterfallWithoutLinesKeepsItsLine) {
    bfn::CustomAdSlotLayoutCpmFloorProvider provider(nullptr);
    bfn::CpmFloorSettings settings;
    settings.Waterfall = Lines({});
    provider.SetSettings(settings);
    provider.OnFailedToLoad();
    // There is no line to move on to, so a failure must leave the index at 0.
    EXPECT_EQ(provider.WaterfallLine(), 0);
}

TEST(CpmFloorProviderTest, ASimpleProviderReadsItsFunctionEachTime) {
    float value = 1.0f;
    // The lambda captures `value` by reference. A provider that kept its first result would fail
    // the second check.
    bfn::SimpleCpmFloorProvider provider([&] { return value; });
    EXPECT_FLOAT_EQ(provider.CpmFloor(), 1.0f);
    value = 3.0f;
    EXPECT_FLOAT_EQ(provider.CpmFloor(), 3.0f);
}

}  // namespace
