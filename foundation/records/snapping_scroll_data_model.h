#pragma once

#include <cstdint>

#include "engine/json/json_fields.h"

namespace lexiburst {

// Settings of a scroll view that snaps to its items.
struct SnappingScrollDataModel {
    bool enabled = false;
    float scrollDelay = 0.0f;  // seconds
    std::int32_t maxMagnitudeForSnap = 0;
    float snapSpeed = 0.0f;

    static const engine::JsonFieldTable<SnappingScrollDataModel>& JsonFields() {
        using M = SnappingScrollDataModel;
        static const auto table = engine::MakeJsonFields<M>(
            engine::JsonField("enabled", &M::enabled), engine::JsonField("scrollDelay", &M::scrollDelay),
            engine::JsonField("maxMagnitudeForSnap", &M::maxMagnitudeForSnap),
            engine::JsonField("snapSpeed", &M::snapSpeed));
        return table;
    }
};

}  // namespace lexiburst
