#pragma once

#include <string>
#include <vector>

#include "engine/json/json_codec.h"

namespace bfn {

// One analytics event as the pipeline routes it: its name, its categories in
// routing order, and its descriptive data and parameters, each kept in the
// order the sender put them.
struct AnalyticsEvent {
    std::string Name;
    std::vector<std::string> Categories;
    engine::Json Data = engine::EmptyJsonObject();
    engine::Json Payload = engine::EmptyJsonObject();
};

}  // namespace bfn
