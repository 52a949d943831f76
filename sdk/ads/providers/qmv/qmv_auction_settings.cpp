/*
 * Reads the auction's deployment values from a packaged JSON resource into a settings object,
 * using a field table that ties JSON names to members. A failed read is logged and never thrown,
 * so the caller gets a settings object either way.
 */
#include "sdk/ads/providers/qmv/qmv_auction_settings.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "sdk/core/logging/log.h"

namespace bfn::ads::qmv {

QmvAuctionSettings QmvAuctionSettings::Packaged() {
    QmvAuctionSettings settings;
    try {
        const auto json = engine::Resources::LoadJson(PackagedResource);
        if (json) {
            engine::FromJson(*json, settings);
            return settings;
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    // Reached both when the resource gives nothing and after an exception, so a thrown error is
    // logged twice: once with its details and once with the resource's name.
    bfn::Log::Error(std::string("[BFNSDK][Ads] The auction settings \"") + PackagedResource + "\" could not be read");
    return settings;
}

const engine::JsonFieldTable<QmvAuctionSettings>& QmvAuctionSettings::JsonFields() {
    using T = QmvAuctionSettings;
    static const auto table = engine::MakeJsonFields<T>(
        engine::JsonField("production_auction_domain", &T::ProductionAuctionDomain),
        engine::JsonField("staging_auction_url", &T::StagingAuctionUrl),
        engine::JsonField("token_timeout_seconds", &T::TokenTimeoutSeconds));
    return table;
}

}  // namespace bfn::ads::qmv
