/*
 * Turns a reported attribution into the record that is stored, decides whether two records name
 * the same source, and maps the record to JSON.
 */
#include "sdk/analytics/attribution/attribution_data.h"

#include "engine/json/json.h"
#include "engine/text/invariant_text.h"
#include "sdk/analytics/attribution/adjust_api.h"
#include "sdk/analytics/pipeline/ordered_dictionary_json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

std::shared_ptr<AttributionData> AttributionData::FromAttribution(const AdjustAttribution& attribution) {
    auto data = std::make_shared<AttributionData>();
    data->MediaSource = attribution.Network;
    data->Campaign = attribution.Campaign;
    // Network and campaign are stored twice: above as the members that SameSource compares, and
    // here among the raw fields. The order of these calls is the order the fields keep.
    RawFields raw;
    raw.Set("TrackerToken", attribution.TrackerToken);
    raw.Set("TrackerName", attribution.TrackerName);
    raw.Set("Network", attribution.Network);
    raw.Set("Campaign", attribution.Campaign);
    raw.Set("Adgroup", attribution.Adgroup);
    raw.Set("Creative", attribution.Creative);
    raw.Set("ClickLabel", attribution.ClickLabel);
    raw.Set("CostType", attribution.CostType);
    // A cost of 0.25 becomes text, while a missing cost stays absent instead of turning into "0".
    // The explicit optional is needed because a plain string and `std::nullopt` have no common
    // type.
    raw.Set("CostAmount", attribution.CostAmount ? std::optional<std::string>(engine::FormatInvariant(*attribution.CostAmount))
                                                 : std::nullopt);
    raw.Set("CostCurrency", attribution.CostCurrency);
    raw.Set("FbInstallReferrer", attribution.FbInstallReferrer);
    data->Raw = std::move(raw);
    return data;
}

bool AttributionData::SameSource(const AttributionData& other) const {
    // Records that differ only in Creative count as the same source. An absent campaign and an
    // empty one do not.
    return MediaSource == other.MediaSource && Campaign == other.Campaign;
}

const engine::JsonFieldTable<AttributionData>& AttributionData::JsonFields() {
    static const auto table = engine::MakeJsonFields<AttributionData>(BFN_JSON_FIELD(AttributionData, MediaSource),
                                                                      BFN_JSON_FIELD(AttributionData, Campaign),
                                                                      BFN_JSON_FIELD(AttributionData, Raw));
    return table;
}

}  // namespace bfn
