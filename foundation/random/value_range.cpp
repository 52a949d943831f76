/*
 * Ties the bounds of the integer and float ranges to the JSON keys "min" and "max", with one table
 * per type, built on first call.
 */
#include "foundation/random/value_range.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<IntRange>& IntRange::JsonFields() {
    // &IntRange::min has the base class's member type, so IntRange is named explicitly.
    static const auto table = engine::MakeJsonFields<IntRange>(engine::JsonField("min", &IntRange::min),
                                                              engine::JsonField("max", &IntRange::max));
    return table;
}

const engine::JsonFieldTable<FloatRange>& FloatRange::JsonFields() {
    static const auto table = engine::MakeJsonFields<FloatRange>(engine::JsonField("min", &FloatRange::min),
                                                                engine::JsonField("max", &FloatRange::max));
    return table;
}

}  // namespace lexiburst
