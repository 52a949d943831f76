/*
 * Binds the floor settings structs to their JSON keys, one table per struct; the tables nest as
 * the structs do, from the settings down to the single waterfall line.
 */
#include "sdk/ads/core/selection/cpm_floor_settings.h"

#include "engine/json/json.h"

namespace bfn {

using engine::JsonField;
using engine::MakeJsonFields;

const engine::JsonFieldTable<CpmRange>& CpmRange::JsonFields() {
    using T = CpmRange;
    // A function-local static is built once, on the first call, even when threads race for it, and
    // the returned reference stays valid for later callers.
    static const auto table = MakeJsonFields<T>(JsonField("min", &T::Min), JsonField("initial", &T::Initial),
                                                JsonField("max", &T::Max), JsonField("step", &T::Step));
    return table;
}

const engine::JsonFieldTable<WaterfallLine>& WaterfallLine::JsonFields() {
    using T = WaterfallLine;
    static const auto table = MakeJsonFields<T>(JsonField("type", &T::Type), JsonField("value", &T::Value));
    return table;
}

const engine::JsonFieldTable<CpmWaterfall>& CpmWaterfall::JsonFields() {
    static const auto table = MakeJsonFields<CpmWaterfall>(JsonField("lines", &CpmWaterfall::Lines));
    return table;
}

const engine::JsonFieldTable<CpmFloorSettings>& CpmFloorSettings::JsonFields() {
    using T = CpmFloorSettings;
    static const auto table =
        MakeJsonFields<T>(JsonField("range", &T::Range), JsonField("waterfall", &T::Waterfall));
    return table;
}

}  // namespace bfn
