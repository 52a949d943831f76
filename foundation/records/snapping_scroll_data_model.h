#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// Settings of a scroll view that snaps to its items.
struct SnappingScrollDataModel {
    bool enabled = false;
    float scrollDelay = 0.0f;  // seconds
    std::int32_t maxMagnitudeForSnap = 0;
    float snapSpeed = 0.0f;

    static const engine::JsonFieldTable<SnappingScrollDataModel>& JsonFields();
};

}  // namespace lexiburst
