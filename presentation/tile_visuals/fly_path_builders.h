#pragma once

#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/math/vector_json.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// Where a flight starts and ends, in world units.
struct FlyPathBuildContext {
    engine::Vector3 Start;
    engine::Vector3 Target;
};

// An authored shape of flight: the waypoints from a start to a target,
// start first and target last. Fetched by visual id like any other look.
struct FlyPathBuilderSo : VisualDataModel {
    virtual std::vector<engine::Vector3> BuildWaypoints(const FlyPathBuildContext& context) const = 0;

    // The bow point between a and b at fraction t of the way: sideways by
    // targetDeltaScale times the horizontal distance, away from b (a b
    // straight above or below counts as lying to the right), or towards it
    // when flipped.
    static engine::Vector3 Midpoint(engine::Vector3 a, engine::Vector3 b, float t, float targetDeltaScale,
                                    bool flipDirection);
};

// Start, an optional bow point, target.
struct SimpleFlyPathBuilderSo : FlyPathBuilderSo {
    bool useMidpoint = true;
    float midpointT = 0.5f;
    float midpointTargetDeltaScale = 0.5f;
    bool flipMidpointDirection = false;

    std::vector<engine::Vector3> BuildWaypoints(const FlyPathBuildContext& context) const override;

    static const engine::JsonFieldTable<SimpleFlyPathBuilderSo>& JsonFields();
};

// Drops straight down first, then flies to the target.
struct DropThenFlyPathBuilderSo : FlyPathBuilderSo {
    float dropDistance = 1.0f;
    bool useMidpointAfterDrop = false;
    float midpointT = 0.5f;
    float midpointTargetDeltaScale = 0.5f;
    bool flipMidpointDirection = false;

    std::vector<engine::Vector3> BuildWaypoints(const FlyPathBuildContext& context) const override;

    static const engine::JsonFieldTable<DropThenFlyPathBuilderSo>& JsonFields();
};

// A point along start to target, pushed aside by a random offset.
struct AdditionalWaypointOffset {
    // 0 … 1 along start to target.
    float pathTime = 0.0f;
    // The offset may come mirrored, as one draw per build decides.
    bool randomDirection = false;
    engine::Vector2 offsetMin;
    engine::Vector2 offsetMax;

    static const engine::JsonFieldTable<AdditionalWaypointOffset>& JsonFields();
};

// The simple shape with extra points scattered along the way.
struct AdditionalWaypointsPathBuilderSo : FlyPathBuilderSo {
    bool useMidpoint = true;
    float midpointT = 0.5f;
    float midpointTargetDeltaScale = 0.5f;
    bool flipMidpointDirection = false;
    bool syncAdditionalWaypointDirections = false;
    std::vector<AdditionalWaypointOffset> additionalWaypoints;

    std::vector<engine::Vector3> BuildWaypoints(const FlyPathBuildContext& context) const override;

    static const engine::JsonFieldTable<AdditionalWaypointsPathBuilderSo>& JsonFields();
};

}  // namespace lexiburst
