#pragma once

#include <map>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/ads/providers/http/request_message.h"

namespace bfn::ads::qmv {

// The body of one POST to the auction: the bidder's own request under the
// bidder's name. A provider sends one bidder per auction.
struct BiddingServerRequest : http::RequestMessage {
    std::map<std::string, engine::Json> BidderData;

    static const engine::JsonFieldTable<BiddingServerRequest>& JsonFields();
};

}  // namespace bfn::ads::qmv
