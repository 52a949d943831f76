/*
 * Describes how the saved revenue record maps to JSON and builds the first record of an install
 * from older stored settings. DefaultData creates an empty record and passes it to
 * MigrateFromPlatform, which fills it field by field.
 */
#include "sdk/ads/core/revenue/revenue_threshold_data.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/math/decimal_json.h"
#include "engine/storage/stored_settings.h"

namespace bfn {

const engine::JsonFieldTable<RevenueThresholdData>& RevenueThresholdData::JsonFields() {
    // These keys name fields in files already on devices; renaming one would lose that part of the
    // saved progress.
    static const auto table = engine::MakeJsonFields<RevenueThresholdData>(
        engine::JsonField("is_event_logged", &RevenueThresholdData::IsEventLogged),
        engine::JsonField("cumulative_revenue", &RevenueThresholdData::CumulativeRevenue),
        engine::JsonField("threshold_steps", &RevenueThresholdData::ThresholdSteps),
        engine::JsonField("reached_thresholds_count", &RevenueThresholdData::ReachedThresholdsCount));
    return table;
}

std::shared_ptr<RevenueThresholdData> RevenueThresholdConstants::DefaultData() {
    auto data = std::make_shared<RevenueThresholdData>();
    MigrateFromPlatform(*data);
    return data;
}

// Reads the settings without removing them and does not save the record; saving is left to the
// data source's user.
void RevenueThresholdConstants::MigrateFromPlatform(RevenueThresholdData& data) {
    try {
        data.IsEventLogged = engine::StoredSettings::GetInt("BFN_AppsFlyer_CustomClientRevenueThresholdReached", 0) == 1;
        const std::string revenueText = engine::StoredSettings::GetString("BFN_AppsFlyer_CumulativeRevenue", "0.0");
        const auto revenue = engine::Decimal::Parse(revenueText);
        // The throw lands in the catch below, so a bad total also skips the two reads after it:
        // the count stays 0 and the steps stay unset, while IsEventLogged keeps its value.
        if (!revenue) throw std::invalid_argument("Stored cumulative revenue is not a number: \"" + revenueText + "\"");
        data.CumulativeRevenue = *revenue;
        data.ReachedThresholdsCount = engine::StoredSettings::GetInt("BFN_AppsFlyer_ReachedThresholdsCount", 0);
        const std::string stepsText = engine::StoredSettings::GetString("BFN_AppsFlyer_SavedRevenueThresholds", "");
        if (auto steps = engine::FromJsonText<std::vector<engine::Decimal>>(stepsText)) data.ThresholdSteps = std::move(*steps);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

}  // namespace bfn
