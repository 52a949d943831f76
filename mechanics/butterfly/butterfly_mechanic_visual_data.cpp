/*
 * Maps JSON keys to the numbers, ranges and the flag of a butterfly's flight, landing and shadow,
 * on top of the fields its base type reads. The tween records have no entry in the table, so a
 * record read through it leaves them as they were.
 */
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ButterflyMechanicVisualData>& ButterflyMechanicVisualData::JsonFields() {
    using M = ButterflyMechanicVisualData;
    using engine::JsonField;
    // Built on the first call and shared by later ones. A new setting needs its own entry here, or
    // it keeps its default.
    static const auto table = engine::MakeJsonFields<M>(
        MechanicsVisualData::JsonFields(), JsonField("landingRotationRange", &M::landingRotationRange),
        JsonField("moveScale", &M::moveScale), JsonField("acceleration", &M::acceleration),
        JsonField("maxSpeed", &M::maxSpeed), JsonField("rotationSpeedMin", &M::rotationSpeedMin),
        JsonField("rotationSpeedMax", &M::rotationSpeedMax),
        JsonField("finalApproachDistance", &M::finalApproachDistance),
        JsonField("landingDistance", &M::landingDistance), JsonField("landingSpeed", &M::landingSpeed),
        JsonField("headingBlendSpeed", &M::headingBlendSpeed),
        JsonField("blendToTargetInsteadOfHeading", &M::blendToTargetInsteadOfHeading),
        JsonField("minShadowDistance", &M::minShadowDistance),
        JsonField("maxShadowDistance", &M::maxShadowDistance),
        JsonField("minShadowOpacity", &M::minShadowOpacity), JsonField("maxShadowOpacity", &M::maxShadowOpacity),
        JsonField("rotationSpeed", &M::rotationSpeed));
    return table;
}

}  // namespace lexiburst
