/*
 * Maps the JSON keys of the path tween records to their members. Each table starts from its base's
 * table, so a waypoint or arc record also takes in the common tween fields through the path base.
 * The tables are function-local statics, which puts a base table in place before the one built on
 * it, whatever order the source files initialise in.
 */
#include "presentation/tweens/tween_records.h"

#include "engine/json/json.h"

// The path tweens' field tables, apart from the other tweens' so that neither
// file compiles them all.

namespace lexiburst {

// Adds no field, but gives the derived records a table typed for this struct to build on.
const engine::JsonFieldTable<PathTweenData>& PathTweenData::JsonFields() {
    static const auto table = engine::MakeJsonFields<PathTweenData>(BaseTweenData::JsonFields());
    return table;
}

const engine::JsonFieldTable<ArcPathTweenData>& ArcPathTweenData::JsonFields() {
    using D = ArcPathTweenData;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A field added to the struct has to be listed here too before text can set it.
    static const auto table = engine::MakeJsonFields<D>(
        PathTweenData::JsonFields(), engine::JsonField("fromIsRelative", &D::fromIsRelative),
        engine::JsonField("moveFromCurrent", &D::moveFromCurrent),
        engine::JsonField("moveFromValues", &D::moveFromValues),
        engine::JsonField("moveToCurrent", &D::moveToCurrent), engine::JsonField("toIsRelative", &D::toIsRelative),
        engine::JsonField("moveToValues", &D::moveToValues), engine::JsonField("speed", &D::speed),
        engine::JsonField("lookAt", &D::lookAt), engine::JsonField("lookAhead", &D::lookAhead),
        engine::JsonField("forwardDirection", &D::forwardDirection), engine::JsonField("arcWidth", &D::arcWidth),
        engine::JsonField("arcWeight", &D::arcWeight),
        engine::JsonField("scaleArcWidthAsAxesAlign", &D::scaleArcWidthAsAxesAlign),
        engine::JsonField("axisAlignDampeningFactor", &D::axisAlignDampeningFactor),
        engine::JsonField("axisAlignDampeningThreshold", &D::axisAlignDampeningThreshold),
        engine::JsonField("scaleArcWidthWithDistance", &D::scaleArcWidthWithDistance),
        engine::JsonField("distanceThreshold", &D::distanceThreshold),
        engine::JsonField("flipArcDirection", &D::flipArcDirection));
    return table;
}

const engine::JsonFieldTable<WaypointPathTweenData>& WaypointPathTweenData::JsonFields() {
    using D = WaypointPathTweenData;
    // The look-at fields appear here as well as in the arc table because each record declares its
    // own; the path base has none.
    static const auto table = engine::MakeJsonFields<D>(
        PathTweenData::JsonFields(), engine::JsonField("waypoints", &D::waypoints),
        engine::JsonField("pathType", &D::pathType), engine::JsonField("pathMode", &D::pathMode),
        engine::JsonField("resolution", &D::resolution), engine::JsonField("closePath", &D::closePath),
        engine::JsonField("lookAt", &D::lookAt), engine::JsonField("lookAhead", &D::lookAhead),
        engine::JsonField("forwardDirection", &D::forwardDirection));
    return table;
}

}  // namespace lexiburst
