/*
 * Checks the waypoint lists that the path builders make from a start and a target, then that
 * builders can be read from records and from the packaged database. The points are compared
 * exactly, with inputs small enough to work out by hand. The builders share one midpoint rule:
 * take a fraction of the way, then shift it sideways by a share of the horizontal distance to the
 * target.
 */
#include "presentation/tile_visuals/fly_path_builders.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/visual_data/visual_data_reader.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Points = std::vector<engine::Vector3>;

class FlyPathBuildersTest : public test::EngineTest {};

TEST_F(FlyPathBuildersTest, TheSimpleBuilderBowsAwayFromTheTargetOrTowardsItWhenFlipped) {
    SimpleFlyPathBuilderSo builder;
    const FlyPathBuildContext context{{0, 0, 0}, {4, 2, 0}};
    // Halfway is (2, 1, 0). The sideways shift is half of the horizontal distance 4, so the
    // midpoint moves from x = 2 to x = 0, and to x = 4 when flipped.
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{0, 0, 0}, {0, 1, 0}, {4, 2, 0}}));
    builder.flipMidpointDirection = true;
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{0, 0, 0}, {4, 1, 0}, {4, 2, 0}}));
    builder.useMidpoint = false;
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{0, 0, 0}, {4, 2, 0}}));
}

TEST_F(FlyPathBuildersTest, ATargetToTheLeftMirrorsTheBow) {
    struct Case {
        float targetX;
        bool flip;
        float midpointX;
    };
    SimpleFlyPathBuilderSo builder;
    // With a scale of 1 the shift equals the full horizontal distance. For a target at x = 4 the
    // midpoint is 2 - 4 = -2, or 2 + 4 = 6 flipped; at x = -4 the signs turn round. A target
    // straight above has no distance to scale, so there is no bow.
    builder.midpointTargetDeltaScale = 1.0f;
    for (const Case& c : {Case{4, false, -2}, Case{-4, false, 2}, Case{4, true, 6}, Case{-4, true, -6},
                          Case{0, false, 0}}) {
        SCOPED_TRACE(c.targetX);
        builder.flipMidpointDirection = c.flip;
        const Points points = builder.BuildWaypoints({{0, 0, 0}, {c.targetX, 2, 4}});
        ASSERT_EQ(points.size(), 3u);
        // Height and depth stay at half of 2 and 4: the shift touches x alone.
        EXPECT_EQ(points[1], (engine::Vector3{c.midpointX, 1, 2}));
    }
}

TEST_F(FlyPathBuildersTest, TheMidpointFractionIsClampedIntoTheWay) {
    // A shift scale of 0 leaves only the fraction, so 1.5 lands on the target and -1 on the start.
    EXPECT_EQ(FlyPathBuilderSo::Midpoint({0, 0, 0}, {4, 2, 0}, 1.5f, 0.0f, false), (engine::Vector3{4, 2, 0}));
    EXPECT_EQ(FlyPathBuilderSo::Midpoint({0, 0, 0}, {4, 2, 0}, -1.0f, 0.0f, false), (engine::Vector3{0, 0, 0}));
}

TEST_F(FlyPathBuildersTest, DropThenFlyFallsStraightDownFirst) {
    DropThenFlyPathBuilderSo builder;
    builder.dropDistance = 2.0f;
    const FlyPathBuildContext context{{1, 5, 2}, {5, 9, 0}};
    // The drop changes y alone, from 5 to 3.
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{1, 5, 2}, {1, 3, 2}, {5, 9, 0}}));
    builder.useMidpointAfterDrop = true;
    // The midpoint is measured from the end of the drop, not from the start: halfway from (1, 3,
    // 2) to (5, 9, 0) is (3, 6, 1), and the shift of 2 brings x to 1.
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{1, 5, 2}, {1, 3, 2}, {1, 6, 1}, {5, 9, 0}}));
}

TEST_F(FlyPathBuildersTest, AdditionalWaypointsComeInPathOrderWithTheMidpointInItsPlace) {
    AdditionalWaypointsPathBuilderSo builder;
    // Equal minimum and maximum offsets leave the random draw no room, so the points are exact.
    // The late point is 80 percent of the way plus (0, -1), which is (8, 7); the early one is 20
    // percent plus (1, 0), which is (3, 2).
    AdditionalWaypointOffset late{0.8f, false, {0, -1}, {0, -1}};
    AdditionalWaypointOffset early{0.2f, false, {1, 0}, {1, 0}};
    // Given out of order on purpose; the path must sort them by path time.
    builder.additionalWaypoints = {late, early};
    const FlyPathBuildContext context{{0, 0, 0}, {10, 10, 0}};
    EXPECT_EQ(builder.BuildWaypoints(context),
              (Points{{0, 0, 0}, {3, 2, 0}, {0, 5, 0}, {8, 7, 0}, {10, 10, 0}}));

    builder.useMidpoint = false;
    EXPECT_EQ(builder.BuildWaypoints(context), (Points{{0, 0, 0}, {3, 2, 0}, {8, 7, 0}, {10, 10, 0}}));

    builder.useMidpoint = true;
    // The midpoint is placed by its fraction, not by its coordinates: at 0.9 it follows the point
    // at 0.8, although its shifted x of 4 lies behind that point's 8.
    builder.midpointT = 0.9f;
    EXPECT_EQ(builder.BuildWaypoints(context),
              (Points{{0, 0, 0}, {3, 2, 0}, {8, 7, 0}, {4, 9, 0}, {10, 10, 0}}))
        << "a midpoint past every offset comes just before the target";
}

TEST_F(FlyPathBuildersTest, OffsetsStayInTheirRangeAndSyncedDirectionsFlipTogether) {
    AdditionalWaypointsPathBuilderSo builder;
    builder.useMidpoint = false;
    builder.syncAdditionalWaypointDirections = true;
    AdditionalWaypointOffset offset{0.5f, true, {1, 1}, {2, 2}};
    builder.additionalWaypoints = {offset, offset};
    bool sawBothSides[2] = {false, false};
    for (int draw = 0; draw < 64; ++draw) {
        // Start and target coincide at the origin, so the points in between are the bare offsets
        // and their signs show the drawn direction.
        const Points points = builder.BuildWaypoints({{0, 0, 0}, {0, 0, 0}});
        ASSERT_EQ(points.size(), 4u);
        const float a = points[1].x;
        const float b = points[2].x;
        EXPECT_EQ(a < 0, b < 0) << "one direction per build";
        EXPECT_GE(std::abs(a), 1.0f);
        EXPECT_LE(std::abs(a), 2.0f);
        sawBothSides[a < 0 ? 0 : 1] = true;
    }
    // One build shows only one side; 64 of them make it next to certain that both turn up when the
    // direction is really drawn.
    EXPECT_TRUE(sawBothSides[0] && sawBothSides[1]);
}

TEST_F(FlyPathBuildersTest, BuildersReadFromTheirAuthoredRecords) {
    const auto result = VisualDataReader::ReadRecordText("scatter.json", R"({"$type": "AdditionalWaypointsPathBuilderSo",
        "visualID": "Scatter", "midpointT": 0.25, "additionalWaypoints": [{"pathTime": 0.5, "randomDirection": true,
        "offsetMin": {"x": 1, "y": 2}, "offsetMax": {"x": 3, "y": 4}}]})");
    EXPECT_TRUE(result.errors.empty());
    const auto builder = std::dynamic_pointer_cast<AdditionalWaypointsPathBuilderSo>(result.record);
    // The cast gives null when the record was read as another type, so the test must stop here
    // before using it.
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->visualID, "Scatter");
    EXPECT_FLOAT_EQ(builder->midpointT, 0.25f);
    // The record does not mention this field, so it keeps the builder's default.
    EXPECT_TRUE(builder->useMidpoint);
    ASSERT_EQ(builder->additionalWaypoints.size(), 1u);
    EXPECT_TRUE(builder->additionalWaypoints[0].randomDirection);
    EXPECT_EQ(builder->additionalWaypoints[0].offsetMax, (engine::Vector2{3, 4}));
}

TEST_F(FlyPathBuildersTest, ThePackagedDatabaseHoldsOneBuilderOfEachKind) {
    const auto result = VisualDataReader::ReadDatabase("VisualData/fly_path_database");
    EXPECT_TRUE(result.errors.empty());
    ASSERT_TRUE(result.database);
    // The cast is null for an entry of the wrong kind as well as for a null one, so a single check
    // covers presence and type.
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleFlyPathBuilderSo>(result.database->GetVisualData("FlyPathSimple")));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<DropThenFlyPathBuilderSo>(result.database->GetVisualData("FlyPathDropThenFly")));
    EXPECT_TRUE(std::dynamic_pointer_cast<AdditionalWaypointsPathBuilderSo>(
        result.database->GetVisualData("FlyPathAdditionalWaypoints")));
}

}  // namespace
}  // namespace lexiburst
