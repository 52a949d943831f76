/*
 * Builds the JSON bid request for Meta's bidder and keeps the test mode switch in the stored
 * settings. The request is assembled from nested objects, each filled before it is moved into its
 * parent, with the device, terms and impression parts coming from the shared qmv helpers.
 */
#include "sdk/ads/providers/meta/meta_ad_provider.h"

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/storage/stored_settings.h"
#include "sdk/ads/providers/qmv/open_rtb_parts.h"
#include "sdk/core/logging/log.h"

namespace bfn {

// With nothing stored the default 0 applies, so test mode is off.
bool MetaAdProvider::TestMode() const { return engine::StoredSettings::GetInt(TestModeKey, 0) == 1; }

void MetaAdProvider::SetTestMode(bool testMode) { engine::StoredSettings::SetInt(TestModeKey, testMode ? 1 : 0); }

engine::Json MetaAdProvider::CreateBiddingRequest(const std::string& auctionId, const std::string& token,
                                                  const std::string& adUnitId, float cpmFloor,
                                                  const std::string& advertisingId) {
    // Only a warning: the request is still built with the zero id.
    if (advertisingId == ZeroAdvertisingId) bfn::Log::Warning("[BFNSDK][Ads][Meta] IDFA is zero. Bidder may not bid");
    // Meta knows the app by the unit id's first part.
    const std::string platformId = adUnitId.substr(0, adUnitId.find('_'));

    engine::Json request = engine::EmptyJsonObject();
    request["id"] = auctionId;
    engine::Json user = engine::EmptyJsonObject();
    user["buyeruid"] = token;
    request["user"] = std::move(user);
    engine::Json ext = engine::EmptyJsonObject();
    ext["platformid"] = platformId;
    request["ext"] = std::move(ext);
    request["device"] = ads::qmv::BidRequestDevice(advertisingId);
    engine::Json publisher = engine::EmptyJsonObject();
    publisher["id"] = platformId;
    engine::Json app = engine::EmptyJsonObject();
    app["publisher"] = std::move(publisher);
    app["ver"] = engine::Application::version;
    app["bundle"] = engine::Application::identifier;
    request["app"] = std::move(app);
    // Test mode is read for each request, so a change applies from the next one.
    ads::qmv::AddBidRequestTerms(request, TestMode());
    request["imp"] = engine::Json::array({ads::qmv::BidRequestImpression(adUnitId, cpmFloor)});
    return request;
}

}  // namespace bfn
