#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/pipeline/ordered_dictionary.h"

namespace bfn {

struct AdjustAttribution;

// Where this install came from, as last stored: the network and campaign
// that decide whether attribution changed, and every field the service
// reported, under "TrackerToken", "TrackerName", "Network", "Campaign",
// "Adgroup", "Creative", "ClickLabel", "CostType", "CostAmount",
// "CostCurrency" and "FbInstallReferrer" in that order (a field the service
// left out is kept as an absent value). Kept as "media_source", "campaign"
// and "raw"; an absent member is not written.
struct AttributionData {
    using RawFields = OrderedDictionary<std::string, std::optional<std::string>>;

    std::optional<std::string> MediaSource;
    std::optional<std::string> Campaign;
    std::optional<RawFields> Raw;

    // The record of a reported attribution; the cost amount in its shortest
    // invariant text ("0.25").
    static std::shared_ptr<AttributionData> FromAttribution(const AdjustAttribution& attribution);

    // Whether network and campaign are those of the other record, compared
    // ordinally (two absent values are equal); the other fields do not count.
    bool SameSource(const AttributionData& other) const;

    static const engine::JsonFieldTable<AttributionData>& JsonFields();
};

}  // namespace bfn
