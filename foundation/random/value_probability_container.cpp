/*
 * Ties an integer entry's weight and value to the JSON keys "probability" and "value" through one
 * table, built on first call and shared afterwards.
 */
#include "foundation/random/value_probability_container.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<IntProbabilityContainer>& IntProbabilityContainer::JsonFields() {
    static const auto table = engine::MakeJsonFields<IntProbabilityContainer>(
        engine::JsonField("probability", &IntProbabilityContainer::probability),
        engine::JsonField("value", &IntProbabilityContainer::value));
    return table;
}

}  // namespace lexiburst
