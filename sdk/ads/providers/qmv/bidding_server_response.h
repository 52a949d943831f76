#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace bfn::ads::qmv {

// What the bidder's network SDK loads the won ad from; opaque to us.
struct SdkRenderingData {
    std::string BidPayload;

    static const engine::JsonFieldTable<SdkRenderingData>& JsonFields();
};

// One bid of an auction's answer.
struct BidData {
    std::string Name;
    // A CPM, in the bid's currency.
    float Price = 0.0f;
    std::string Currency;
    bool IsBidder = false;
    std::string AdUnitId;
    bfn::ads::qmv::SdkRenderingData SdkRenderingData;

    static const engine::JsonFieldTable<BidData>& JsonFields();
};

// The auction's answer; only the first bid is ever used.
struct BiddingServerResponse {
    // The server's own id of the auction: read, not used (the client's id
    // names the ad in its events).
    std::string AuctionId;
    std::string NotificationData;
    std::vector<BidData> Bids;

    static const engine::JsonFieldTable<BiddingServerResponse>& JsonFields();
};

// The body of a refused auction: nothing in it is read.
struct BiddingServerErrorResponse {
    static const engine::JsonFieldTable<BiddingServerErrorResponse>& JsonFields();
};

}  // namespace bfn::ads::qmv
