#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace bfn {

// A multiplier over the base floor that climbs after loads and falls after
// failures, kept within [Min, Max].
struct CpmRange {
    float Min = 0.0f;
    float Initial = 0.0f;
    float Max = 0.0f;
    float Step = 0.0f;
    static const engine::JsonFieldTable<CpmRange>& JsonFields();
};

// One price of a waterfall: "fixed" adds Value, "multiplier" adds Value x
// base; any other type adds nothing.
struct WaterfallLine {
    std::string Type;
    float Value = 0.0f;
    static const engine::JsonFieldTable<WaterfallLine>& JsonFields();
};

struct CpmWaterfall {
    std::vector<WaterfallLine> Lines;
    static const engine::JsonFieldTable<CpmWaterfall>& JsonFields();
};

// How a slot unit's floor is derived; the waterfall wins over the range.
struct CpmFloorSettings {
    std::optional<CpmRange> Range;
    std::optional<CpmWaterfall> Waterfall;
    static const engine::JsonFieldTable<CpmFloorSettings>& JsonFields();
};

}  // namespace bfn
