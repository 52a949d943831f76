/*
 * Turns a start and a target into the list of points a flight passes through, with three shapes
 * that share one formula for the bow point. Each builder puts the start first and the target last
 * and adds its own points between. The simple and the dropping shape give the same points for the
 * same input, while the third draws random offsets at every build. The field tables at the end tie
 * each record's members to their JSON keys.
 */
#include "presentation/tile_visuals/fly_path_builders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/json/json_fields.h"

namespace lexiburst {

// From (0, 0) to (4, 2) with t 0.5 and scale 0.5 the straight point is (2, 1); the push of 0.5 * 4
// to the left makes it (0, 1), and flipped it is (4, 1). With no horizontal distance the push is
// zero, so the point stays on the line, flipped or not.
engine::Vector3 FlyPathBuilderSo::Midpoint(engine::Vector3 a, engine::Vector3 b, float t, float targetDeltaScale,
                                           bool flipDirection) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = b.x - a.x;
    float side = dx < 0.0f ? -1.0f : 1.0f;
    if (flipDirection) side = -side;
    return {a.x + dx * t - targetDeltaScale * std::abs(dx) * side, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

std::vector<engine::Vector3> SimpleFlyPathBuilderSo::BuildWaypoints(const FlyPathBuildContext& context) const {
    if (!useMidpoint) return {context.Start, context.Target};
    return {context.Start,
            Midpoint(context.Start, context.Target, midpointT, midpointTargetDeltaScale, flipMidpointDirection),
            context.Target};
}

std::vector<engine::Vector3> DropThenFlyPathBuilderSo::BuildWaypoints(const FlyPathBuildContext& context) const {
    // Only y changes, so the first leg is vertical; a negative distance would make it rise.
    const engine::Vector3 drop{context.Start.x, context.Start.y - dropDistance, context.Start.z};
    if (!useMidpointAfterDrop) return {context.Start, drop, context.Target};
    return {context.Start, drop,
            Midpoint(drop, context.Target, midpointT, midpointTargetDeltaScale, flipMidpointDirection),
            context.Target};
}

std::vector<engine::Vector3> AdditionalWaypointsPathBuilderSo::BuildWaypoints(
    const FlyPathBuildContext& context) const {
    const engine::Vector3 start = context.Start;
    const engine::Vector3 target = context.Target;
    const auto midpoint = [&] {
        return Midpoint(start, target, midpointT, midpointTargetDeltaScale, flipMidpointDirection);
    };
    // One draw is shared by the whole build, so all offsets marked randomDirection flip together.
    // With syncing off nothing is drawn and the direction stays 1, which leaves those offsets
    // unmirrored.
    const float direction = syncAdditionalWaypointDirections && engine::Random::value() <= 0.5f ? -1.0f : 1.0f;
    // A copy, as the method is const and the authored order must survive. The stable sort keeps
    // waypoints of equal pathTime in that order.
    auto offsets = additionalWaypoints;
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const AdditionalWaypointOffset& a, const AdditionalWaypointOffset& b) {
                         return a.pathTime < b.pathTime;
                     });

    std::vector<engine::Vector3> points{start};
    // Counting an unwanted midpoint as already placed switches off both places that would add it.
    bool midpointPlaced = !useMidpoint;
    for (const AdditionalWaypointOffset& offset : offsets) {
        // Slots the midpoint in by its own t, ahead of a waypoint at the same time: midpointT 0.5
        // with waypoints at 0.25, 0.5 and 0.75 gives 0.25, midpoint, 0.5, 0.75.
        if (!midpointPlaced && midpointT <= offset.pathTime) {
            points.push_back(midpoint());
            midpointPlaced = true;
        }
        const float ox = engine::Random::Range(offset.offsetMin.x, offset.offsetMax.x);
        const float oy = engine::Random::Range(offset.offsetMin.y, offset.offsetMax.y);
        const float h = offset.randomDirection ? direction : 1.0f;
        // Mirroring negates x and y together. From (0, 0) to (10, 0) at pathTime 0.3, an offset of
        // (1, 2) gives (4, 2), or (2, -2) when mirrored. The time is not clamped, so a value
        // outside 0 to 1 lands beyond the ends.
        points.push_back(start + (target - start) * offset.pathTime + engine::Vector3{h * ox, h * oy, 0.0f});
    }
    // Reached when there are no extra waypoints or all of them come earlier than the midpoint.
    if (!midpointPlaced) points.push_back(midpoint());
    points.push_back(target);
    return points;
}

const engine::JsonFieldTable<SimpleFlyPathBuilderSo>& SimpleFlyPathBuilderSo::JsonFields() {
    using D = SimpleFlyPathBuilderSo;
    using engine::JsonField;
    // Built once, on the first call, and shared from then on. The base model's fields are passed
    // in first, and the quoted keys are what the data must use, so renaming a member does not
    // change the format.
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("useMidpoint", &D::useMidpoint), JsonField("midpointT", &D::midpointT),
        JsonField("midpointTargetDeltaScale", &D::midpointTargetDeltaScale),
        JsonField("flipMidpointDirection", &D::flipMidpointDirection));
    return table;
}

const engine::JsonFieldTable<DropThenFlyPathBuilderSo>& DropThenFlyPathBuilderSo::JsonFields() {
    using D = DropThenFlyPathBuilderSo;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("dropDistance", &D::dropDistance),
        JsonField("useMidpointAfterDrop", &D::useMidpointAfterDrop), JsonField("midpointT", &D::midpointT),
        JsonField("midpointTargetDeltaScale", &D::midpointTargetDeltaScale),
        JsonField("flipMidpointDirection", &D::flipMidpointDirection));
    return table;
}

const engine::JsonFieldTable<AdditionalWaypointOffset>& AdditionalWaypointOffset::JsonFields() {
    using D = AdditionalWaypointOffset;
    using engine::JsonField;
    // No base fields here, as an offset is a plain value inside its builder's list and not a
    // visual model.
    static const auto table = engine::MakeJsonFields<D>(
        JsonField("pathTime", &D::pathTime), JsonField("randomDirection", &D::randomDirection),
        JsonField("offsetMin", &D::offsetMin), JsonField("offsetMax", &D::offsetMax));
    return table;
}

const engine::JsonFieldTable<AdditionalWaypointsPathBuilderSo>& AdditionalWaypointsPathBuilderSo::JsonFields() {
    using D = AdditionalWaypointsPathBuilderSo;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("useMidpoint", &D::useMidpoint), JsonField("midpointT", &D::midpointT),
        JsonField("midpointTargetDeltaScale", &D::midpointTargetDeltaScale),
        JsonField("flipMidpointDirection", &D::flipMidpointDirection),
        JsonField("syncAdditionalWaypointDirections", &D::syncAdditionalWaypointDirections),
        JsonField("additionalWaypoints", &D::additionalWaypoints));
    return table;
}

}  // namespace lexiburst
