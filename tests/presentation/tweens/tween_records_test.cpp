/*
 * Feeds JSON text to the visual data reader and checks the typed tween records that come out. The
 * $type name picks the record class, and the tests cast the shared base pointers back to that
 * class before they read fields. One test covers values that are given or left to their defaults,
 * the other malformed vectors, which cost only their own record.
 */
#include <memory>

#include <gtest/gtest.h>

#include "presentation/tweens/tween_records.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector3;

class TweenRecordsTest : public test::EngineTest {};

// Enums are stored as plain integers, so the numbers in this text fix the enumerator values:
// reordering an enum would silently change what existing data means. Axes left out of a vector
// read as 0, as {"y": 180} becoming (0, 180, 0) shows.
TEST_F(TweenRecordsTest, RecordsReadTheirKindAndFieldsAndKeepDefaultsForTheRest) {
    const auto result = VisualDataReader::ReadDatabaseText("tweens.json", R"({
        "visualDatabaseID": "Tweens",
        "visualDataModels": [
            {"$type": "RotateTweenData", "visualID": "turn", "duration": 0.3, "easeType": 0,
             "endValue": {"y": 180}, "mode": 1, "loopCount": -1, "loopType": 2, "updateType": 1},
            {"$type": "WaypointPathTweenData", "visualID": "path", "waypoints": [{"x": 1}, {"x": 2, "y": 3}]},
            {"$type": "ArcPathTweenData", "visualID": "arc"}
        ]})");
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.database);
    const auto& records = result.database->visualDataModels;
    ASSERT_EQ(records.size(), 3u);

    const auto turn = std::dynamic_pointer_cast<RotateTweenData>(records[0]);
    ASSERT_TRUE(turn);
    EXPECT_FLOAT_EQ(turn->duration, 0.3f);
    EXPECT_EQ(turn->easeType, EaseUtils::EaseType::Linear);
    EXPECT_EQ(turn->endValue, (Vector3{0, 180, 0}));
    EXPECT_EQ(turn->mode, engine::RotateMode::FastBeyond360);
    EXPECT_EQ(turn->loopCount, -1);
    EXPECT_EQ(turn->loopType, engine::LoopType::Incremental);
    EXPECT_EQ(turn->updateType, engine::UpdateType::Late);
    EXPECT_FALSE(turn->isSpeedBased);

    const auto path = std::dynamic_pointer_cast<WaypointPathTweenData>(records[1]);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->waypoints, (std::vector<Vector3>{{1, 0, 0}, {2, 3, 0}}));
    EXPECT_EQ(path->pathType, engine::PathType::CatmullRom);
    EXPECT_EQ(path->pathMode, engine::PathMode::TopDown2D);
    EXPECT_EQ(path->resolution, 2);
    EXPECT_EQ(path->duration, 1.0f);
    // The default ease overshoots, which is why tests that expect positions partway along a path
    // set a linear ease first.
    EXPECT_EQ(path->easeType, EaseUtils::EaseType::OutBack);

    const auto arc = std::dynamic_pointer_cast<ArcPathTweenData>(records[2]);
    ASSERT_TRUE(arc);
    // The arc defaults feed the geometry in the path player tests: a width of 500 dampened by 0.8
    // gives the 100 used there, and 750 is the length at which the width is no longer reduced.
    EXPECT_EQ(arc->speed, 1500.0f);
    EXPECT_EQ(arc->arcWidth, 500.0f);
    EXPECT_EQ(arc->arcWeight, 0.5f);
    EXPECT_TRUE(arc->scaleArcWidthAsAxesAlign);
    EXPECT_EQ(arc->axisAlignDampeningFactor, 0.8f);
    EXPECT_EQ(arc->axisAlignDampeningThreshold, 500.0f);
    EXPECT_TRUE(arc->scaleArcWidthWithDistance);
    EXPECT_EQ(arc->distanceThreshold, 750.0f);
    EXPECT_TRUE(std::dynamic_pointer_cast<PathTweenData>(records[2])) << "an arc is a path record";
}

// A vector must be an object with numeric axes. An array and a text axis each drop their record
// and add one error, while the database is still returned with the valid record at index 0.
TEST_F(TweenRecordsTest, AVectorOfTheWrongShapeLeavesTheRecordOutWithAnError) {
    const auto result = VisualDataReader::ReadDatabaseText("tweens.json", R"({
        "visualDatabaseID": "Tweens",
        "visualDataModels": [
            {"$type": "MoveTweenData", "visualID": "bad", "endValue": [1, 2, 3]},
            {"$type": "MoveTweenData", "visualID": "badAxis", "endValue": {"x": "far"}},
            {"$type": "ScaleTweenData", "visualID": "good"}
        ]})");
    ASSERT_TRUE(result.database);
    ASSERT_EQ(result.database->visualDataModels.size(), 1u);
    EXPECT_EQ(result.errors.size(), 2u);
    const auto good = std::dynamic_pointer_cast<ScaleTweenData>(result.database->visualDataModels[0]);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->targetScale, Vector3::one());
}

}  // namespace
}  // namespace lexiburst
