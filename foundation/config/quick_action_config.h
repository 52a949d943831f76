#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One home-screen quick action of the launcher icon.
struct QuickActionDefinition {
    std::string id;
    std::string title;
    std::string subtitle;
    int iconType = 0;

    static const engine::JsonFieldTable<QuickActionDefinition>& JsonFields();
};

// The packaged set of quick actions and the icons they use. The icon
// objects are resource references, kept by their resource paths.
struct QuickActionConfig {
    std::vector<QuickActionDefinition> quickActions;
    std::vector<std::string> androidIconObjects;
    std::vector<std::string> androidIconAssets;

    static const engine::JsonFieldTable<QuickActionConfig>& JsonFields();
};

}  // namespace lexiburst
