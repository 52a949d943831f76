/*
 * Answers whether a device is on the packaged debug list and describes the list's two levels to
 * the JSON code.
 */
#include "debug/state/idfvs_container.h"

#include <algorithm>

#include "engine/json/json.h"

namespace lexiburst {

bool OfflineDebugIDFVsContainer::Contains(const std::string& value) const {
    // The search stops at the first group that holds the value, so a repeat in a later group
    // changes nothing.
    return std::any_of(containers.begin(), containers.end(), [&value](const IDFVsContainer& group) {
        return std::find(group.values.begin(), group.values.end(), value) != group.values.end();
    });
}

const engine::JsonFieldTable<IDFVsContainer>& IDFVsContainer::JsonFields() {
    // Built once, on the first call, and returned by reference afterwards. The quoted names are
    // the JSON keys.
    static const auto table = engine::MakeJsonFields<IDFVsContainer>(engine::JsonField("name", &IDFVsContainer::name),
                                                                      engine::JsonField("values", &IDFVsContainer::values));
    return table;
}

const engine::JsonFieldTable<OfflineDebugIDFVsContainer>& OfflineDebugIDFVsContainer::JsonFields() {
    static const auto table = engine::MakeJsonFields<OfflineDebugIDFVsContainer>(
        engine::JsonField("containers", &OfflineDebugIDFVsContainer::containers));
    return table;
}

}  // namespace lexiburst
