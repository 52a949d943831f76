#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace bfn::ads::qmv {

// Where the auction runs and how long a bidding token may take. Deployment
// values, packaged with the app rather than written into the code.
struct QmvAuctionSettings {
    static constexpr const char* PackagedResource = "Ads/QmvAuction";

    // Appended to "https://" and the app's id for the production auction.
    std::string ProductionAuctionDomain;
    // The whole base address of the staging auction.
    std::string StagingAuctionUrl;
    // Engine real time a plug-in has to hand out a bidding token.
    float TokenTimeoutSeconds = 30.0f;

    // The packaged values; the defaults above (no address) when the resource
    // is missing or unreadable, which is logged.
    static QmvAuctionSettings Packaged();

    static const engine::JsonFieldTable<QmvAuctionSettings>& JsonFields();
};

}  // namespace bfn::ads::qmv
