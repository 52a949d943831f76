/*
 * Maps BidderData to the "bidder_data" member of the auction body through a table built on first
 * use and then shared.
 */
#include "sdk/ads/providers/qmv/bidding_server_request.h"

#include "engine/json/json_fields.h"

namespace bfn::ads::qmv {

const engine::JsonFieldTable<BiddingServerRequest>& BiddingServerRequest::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<BiddingServerRequest>(engine::JsonField("bidder_data", &BiddingServerRequest::BidderData));
    return table;
}

}  // namespace bfn::ads::qmv
