/*
 * Maps the auction answer's JSON members to struct fields. The tables nest: the response lists
 * bids, and a bid holds its rendering data. Each is a function-local static, built on the first
 * call and returned by reference.
 */
#include "sdk/ads/providers/qmv/bidding_server_response.h"

#include "engine/json/json_fields.h"

namespace bfn::ads::qmv {

const engine::JsonFieldTable<SdkRenderingData>& SdkRenderingData::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<SdkRenderingData>(engine::JsonField("bid_payload", &SdkRenderingData::BidPayload));
    return table;
}

const engine::JsonFieldTable<BidData>& BidData::JsonFields() {
    using T = BidData;
    // The keys are the server's names and differ from the fields, for example "cur" for Currency,
    // so a renamed field must keep its key.
    static const auto table = engine::MakeJsonFields<T>(
        engine::JsonField("name", &T::Name), engine::JsonField("price", &T::Price),
        engine::JsonField("cur", &T::Currency), engine::JsonField("is_bidder", &T::IsBidder),
        engine::JsonField("adunit_id", &T::AdUnitId), engine::JsonField("sdk_rendering_data", &T::SdkRenderingData));
    return table;
}

const engine::JsonFieldTable<BiddingServerResponse>& BiddingServerResponse::JsonFields() {
    using T = BiddingServerResponse;
    static const auto table = engine::MakeJsonFields<T>(engine::JsonField("auction_id", &T::AuctionId),
                                                        engine::JsonField("notification_data", &T::NotificationData),
                                                        engine::JsonField("bids", &T::Bids));
    return table;
}

const engine::JsonFieldTable<BiddingServerErrorResponse>& BiddingServerErrorResponse::JsonFields() {
    // With no fields listed, no member of an error body is mapped.
    static const auto table = engine::MakeJsonFields<BiddingServerErrorResponse>();
    return table;
}

}  // namespace bfn::ads::qmv
