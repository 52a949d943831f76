#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One named group of devices that run in debug mode. The name only labels
// the group for whoever keeps the list.
struct IDFVsContainer {
    std::string name;
    std::vector<std::string> values;

    static const engine::JsonFieldTable<IDFVsContainer>& JsonFields();
};

// The packaged list of debug devices ("OfflineDebug/OfflineDebugIDFVsContainer"):
// its devices are in debug mode without asking any server.
struct OfflineDebugIDFVsContainer {
    std::vector<IDFVsContainer> containers;

    // Whether any group lists `value`, compared byte for byte (letter case
    // counts). A group without values, or a list without groups, lists nothing.
    bool Contains(const std::string& value) const;

    static const engine::JsonFieldTable<OfflineDebugIDFVsContainer>& JsonFields();
};

}  // namespace lexiburst
