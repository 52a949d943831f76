/*
 * Builds JSON fragments for an OpenRTB bid request. The device and impression functions each
 * return a new object for the caller to place, while the terms function writes straight into the
 * caller's request, so when it is called decides where its members land.
 */
#include "sdk/ads/providers/qmv/open_rtb_parts.h"

#include "engine/json/json.h"
#include "sdk/core/device/operating_system_provider.h"

namespace bfn::ads::qmv {

namespace {

// The search resumes at the index of the erased mark, because the rest of the text has moved
// there: "iOS iOS 17" becomes "iOS 17", then "17".
std::string WithoutIosMarks(std::string text) {
    static constexpr std::string_view mark = "iOS ";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

}  // namespace

engine::Json BidRequestDevice(const std::string& advertisingId) {
    engine::Json device = engine::EmptyJsonObject();
    device["ifa"] = advertisingId;
    device["lmt"] = 0;
    device["dnt"] = 0;
    device["os"] = "android";
    device["osv"] = WithoutIosMarks(OperatingSystemDescription());
    return device;
}

engine::Json BidRequestImpression(const std::string& adUnitId, float cpmFloor) {
    engine::Json banner = engine::EmptyJsonObject();
    banner["w"] = 0;
    banner["h"] = 0;
    engine::Json impression = engine::EmptyJsonObject();
    impression["id"] = "wont-affect-bidding-but-cant-be-null";
    impression["instl"] = 1;
    impression["tagid"] = adUnitId;
    // The floor goes through the float codec under the SDK's writer profile instead of being
    // assigned directly as a number.
    engine::JsonWriteContext context(engine::JsonWriterProfile::Sdk(false));
    impression["bidfloor"] = engine::JsonCodec<float>::Write(cpmFloor, context);
    impression["secure"] = 1;
    impression["banner"] = std::move(banner);
    return impression;
}

void AddBidRequestTerms(engine::Json& request, bool test) {
    engine::Json regs = engine::EmptyJsonObject();
    regs["coppa"] = 0;
    request["regs"] = std::move(regs);
    request["test"] = test ? 1 : 0;
    request["at"] = 2;
    request["tmax"] = 2000;
    request["cur"] = engine::Json::array({"USD"});
}

}  // namespace bfn::ads::qmv
