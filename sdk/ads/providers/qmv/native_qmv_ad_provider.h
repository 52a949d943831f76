#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/json/json_fwd.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/providers/native/native_ad_provider.h"
#include "sdk/ads/providers/qmv/bidding_server_response.h"
#include "sdk/ads/providers/qmv/qmv_auction_settings.h"

namespace bfn {

// The base of the networks whose interstitials are sold in the publisher's
// own auction: the plug-in makes a bidding token for the unit, one POST to
// the auction carries a bid request around it, and the winning bid's payload
// goes back to the plug-in, which loads the ad from it. Showing and the
// plug-in's messages are the native base's. Main thread only: token answers
// arrive through the base's dispatch, which runs there.
class NativeQmvAdProvider : public NativeAdProvider {
public:
    // The launch argument that sends the auction elsewhere, honoured only
    // while the host is in debug mode.
    static constexpr const char* QmvUrlArgument = "qmvurl";
    static constexpr const char* AuctionPath = "/qmv/auction";

    NativeQmvAdProvider();

    engine::Event<const BiddingTokenInfo&> TokenCollected;
    engine::Event<const ErrorInfo&> TokenFailedToCollect;

    // The bidder's key in the auction request.
    virtual std::string QmvName() const = 0;
    // The bidder's own request, as its network expects it.
    virtual engine::Json CreateBiddingRequest(const std::string& auctionId, const std::string& token,
                                              const std::string& adUnitId, float cpmFloor,
                                              const std::string& advertisingId) = 0;

    // Starts the auction and returns at once; its outcome comes as events.
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    // The auction itself.
    engine::Task<> RequestInterstitialAsync(std::string adUnitId, float cpmFloor);
    // Loads a payload won elsewhere, without an auction.
    void RequestInterstitial(const std::string& adUnitId, const std::string& bidPayload);

    // The auction's base address for this request: the environment's, or
    // the "qmvurl" argument's in debug mode.
    std::string GetServerUrl();

    // The packaged values unless a test or host gives others.
    ads::qmv::QmvAuctionSettings AuctionSettings = ads::qmv::QmvAuctionSettings::Packaged();

    // The base's dispatch, then the two token answers.
    void ProcessCallback(const std::string& json) override;
    // The base's conversions, with the revenue of the unit's accepted bid
    // and the auction id the client made for it.
    AdInfo ConvertAdInfo(const engine::Json& payload) override;
    ErrorInfo ConvertErrorInfo(const engine::Json& payload) override;

protected:

    // How one token request ended.
    struct TokenAnswer {
        enum class Kind { Token, Error, TimedOut, Superseded };
        Kind kind = Kind::Superseded;
        BiddingTokenInfo token;
        ErrorInfo error;
    };

    // Registers a new pending request for the unit (ending the one it
    // replaces) and asks the plug-in for a token.
    engine::Task<TokenAnswer> RequestBiddingToken(const std::string& adUnitId);

    struct PendingTokenRequest {
        engine::TaskCompletionSource<TokenAnswer> completion;
        engine::CancellationTokenSource timeout;
    };

    std::map<std::string, std::shared_ptr<PendingTokenRequest>> tokenRequests;
    std::map<std::string, ads::qmv::BiddingServerResponse> bidResponses;
    std::map<std::string, std::string> auctionIds;

private:
    engine::Task<> RunAuction(std::string adUnitId, float cpmFloor);
    void OnTokenCollected(const engine::Json& message);
    void OnTokenCollectionFailed(const engine::Json& message);
    // Ends the unit's pending request with the answer, once.
    void CompleteTokenRequest(const std::string& adUnitId, TokenAnswer answer);
    void RaiseFailedToLoad(const ErrorInfo& error);

    bool qmvUrlWarned = false;
};

}  // namespace bfn
