/*
 * Builds the bid request that enters Liftoff in an auction. The shared qmv helpers fill in the
 * device, the terms and the impression, and this code adds the application's identity and the
 * bidder token. AppId asks for the ads config anew on each request and keeps no copy.
 */
#include "sdk/ads/providers/liftoff/liftoff_ad_provider.h"

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/providers/qmv/open_rtb_parts.h"
#include "sdk/core/logging/log.h"

namespace bfn {

std::optional<std::string> LiftoffAdProvider::AppId() const {
    const auto config = AdsConfig();
    // A gap at any level, from the config itself down to its Liftoff section, gives none.
    if (!config || !config->MediationSettings || !config->MediationSettings->Liftoff) return std::nullopt;
    return config->MediationSettings->Liftoff->AndroidAppId;
}

engine::Json LiftoffAdProvider::CreateBiddingRequest(const std::string& auctionId, const std::string& token,
                                                     const std::string& adUnitId, float cpmFloor,
                                                     const std::string& advertisingId) {
    const std::optional<std::string> appId = AppId();
    // Nothing stops here: the request is still built, with a null app id for none and an empty
    // text for an empty one.
    if (!appId || appId->empty())
        bfn::Log::Warning("[BFNSDK][Ads][Liftoff] Liftoff App Id was not set. Bidder will not receive any bids.");

    engine::Json request = engine::EmptyJsonObject();
    request["id"] = auctionId;
    request["device"] = ads::qmv::BidRequestDevice(advertisingId);
    engine::Json app = engine::EmptyJsonObject();
    app["id"] = appId ? engine::Json(*appId) : engine::Json(nullptr);
    app["ver"] = engine::Application::version;
    app["bundle"] = engine::Application::identifier;
    request["app"] = std::move(app);
    ads::qmv::AddBidRequestTerms(request, false);

    engine::Json impression = ads::qmv::BidRequestImpression(adUnitId, cpmFloor);
    engine::Json vungle = engine::EmptyJsonObject();
    // Ends up at imp[0].ext.vungle.bid_token in the finished request.
    vungle["bid_token"] = token;
    engine::Json ext = engine::EmptyJsonObject();
    ext["vungle"] = std::move(vungle);
    impression["ext"] = std::move(ext);
    request["imp"] = engine::Json::array({std::move(impression)});
    return request;
}

}  // namespace bfn
