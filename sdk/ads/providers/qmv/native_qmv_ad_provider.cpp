/*
 * Runs an auction before an interstitial is loaded: it gets a bidding token from the plug-in,
 * posts it to the auction server and hands the winning payload back to the plug-in. The token
 * arrives as a message, so RequestBiddingToken parks a pending entry per ad unit that
 * CompleteTokenRequest, a newer request or the time-out resolves. The accepted bid and the auction
 * id are kept per ad unit, and the converters add them to later ad events. A failure on the way
 * ends in InterstitialAdFailedToLoad, while a superseded request or a destroyed provider ends
 * quietly.
 */
#include "sdk/ads/providers/qmv/native_qmv_ad_provider.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/net/uri.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/guid.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/providers/http/engine_http_client.h"
#include "sdk/ads/providers/qmv/bidding_server_request.h"
#include "sdk/core/http/http_method.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/platform/command_line.h"

namespace bfn {

namespace {

using ads::qmv::BiddingServerErrorResponse;
using ads::qmv::BiddingServerRequest;
using ads::qmv::BiddingServerResponse;

// The auction body's members that identify the user or the device: masked
// in the log, on top of the general secret names.
const std::vector<std::string>& AuctionSecretNames() {
    static const std::vector<std::string> names = {"bid_token", "buyeruid", "ifa"};
    return names;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A required text member of a plug-in message.
std::string RequiredText(const engine::Json& message, const char* member) {
    const auto it = message.find(member);
    // A token message that fails here never completes its request; the throw is logged in
    // ProcessCallback and the pending entry waits for its time-out.
    if (it == message.end() || !it->is_string())
        throw std::invalid_argument(std::string("The bidding token message has no text \"") + member + "\"");
    return it->get<std::string>();
}

}  // namespace

NativeQmvAdProvider::NativeQmvAdProvider() = default;

// A listener's throw stops here. If it escaped into RequestInterstitialAsync, RunAuction would
// take it for a failed auction and raise the event a second time.
void NativeQmvAdProvider::RaiseFailedToLoad(const ErrorInfo& error) {
    try {
        InterstitialAdFailedToLoad.Raise(error);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void NativeQmvAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                              std::shared_ptr<IAdUnitSettings> /*settings*/) {
    RunAuction(adUnitId, cpmFloor).Forget();
}

// The id is taken by value because the coroutine is not awaited and outlives the caller's string.
// Expected failures are reported further down in RequestInterstitialAsync; what arrives here as an
// exception becomes one failed-to-load event.
engine::Task<> NativeQmvAdProvider::RunAuction(std::string adUnitId, float cpmFloor) {
    const std::weak_ptr<void> alive = AliveToken();
    std::string failure;
    try {
        co_await RequestInterstitialAsync(adUnitId, cpmFloor);
        co_return;
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        // The text is copied because the exception object ends with the handler.
        failure = error.what();
    }
    // Logging above needs no provider, but raising the event does.
    if (alive.expired()) co_return;
    ErrorInfo error;
    error.AdUnit = adUnitId;
    error.Message = "Exception with message: " + Quoted(failure);
    RaiseFailedToLoad(error);
}

// A plain function, not a coroutine: the entry is stored and the plug-in asked before it returns,
// and a throw from the plug-in call leaves at once. At most one request per ad unit is pending.
engine::Task<NativeQmvAdProvider::TokenAnswer> NativeQmvAdProvider::RequestBiddingToken(const std::string& adUnitId) {
    auto pending = std::make_shared<PendingTokenRequest>();
    if (const auto it = tokenRequests.find(adUnitId); it != tokenRequests.end()) {
        // The newer request speaks for the unit from now on.
        const std::shared_ptr<PendingTokenRequest> replaced = it->second;
        // The old entry leaves the map before its waiter is woken, and the local shared pointer
        // keeps it alive until then. Its timer is cancelled so that it does not go on to time out.
        tokenRequests.erase(it);
        replaced->timeout.Cancel();
        replaced->completion.TrySetResult(TokenAnswer{});
    }
    // Stored before the plug-in is called, so that a token message arriving during the call finds
    // its request.
    tokenRequests[adUnitId] = pending;
    engine::Task<TokenAnswer> answer = pending->completion.GetTask();

    // Seconds become whole milliseconds, with negative settings clamped to zero: 1.5 gives 1500
    // and -1 gives 0.
    const int timeoutMs = static_cast<int>(std::lround(std::max(0.0f, AuctionSettings.TokenTimeoutSeconds) * 1000.0f));
    const std::weak_ptr<PendingTokenRequest> watched = pending;
    // The lambda captures nothing on purpose of lifetime: it is gone when this function returns,
    // while the coroutine still runs. Parameters are copied into the coroutine's frame and stay
    // valid. The request is passed weakly so that the timer does not keep it alive.
    auto expire = [](NativeQmvAdProvider* self, std::weak_ptr<void> alive, std::string unit,
                     std::weak_ptr<PendingTokenRequest> request, int ms, engine::CancellationToken token) -> engine::Task<> {
        co_await engine::Delay(ms, token);
        const auto live = request.lock();
        if (!live || alive.expired()) co_return;
        const auto it = self->tokenRequests.find(unit);
        // The unit may by now have a newer request, which this timer must not end, so the entry
        // has to be the very one it was started for.
        if (it == self->tokenRequests.end() || it->second != live) co_return;
        self->tokenRequests.erase(it);
        TokenAnswer timedOut;
        timedOut.kind = TokenAnswer::Kind::TimedOut;
        timedOut.error.AdUnit = unit;
        timedOut.error.Message = "timeout";
        live->completion.TrySetResult(std::move(timedOut));
    };
    expire(this, AliveToken(), adUnitId, watched, timeoutMs, pending->timeout.Token()).Forget();

    try {
        AdUnitJavaObject(adUnitId).Call("requestBiddingToken");
    } catch (...) {
        // Erased only if it is still this call's entry, since it may have been answered or
        // replaced meanwhile. The rethrow lets RunAuction report the failure, and without the
        // clean-up the timer would resolve a request that had already failed.
        if (const auto it = tokenRequests.find(adUnitId); it != tokenRequests.end() && it->second == pending)
            tokenRequests.erase(it);
        pending->timeout.Cancel();
        throw;
    }
    return answer;
}

engine::Task<> NativeQmvAdProvider::RequestInterstitialAsync(std::string adUnitId, float cpmFloor) {
    // Each wait may outlast the provider; nothing is touched once it is gone.
    const std::weak_ptr<void> alive = AliveToken();
    const TokenAnswer answer = co_await RequestBiddingToken(adUnitId);
    if (alive.expired() || answer.kind == TokenAnswer::Kind::Superseded) co_return;
    // Errors and time-outs share this path. A time-out gives the listener "Failed to get bidding
    // token: timeout".
    if (answer.kind != TokenAnswer::Kind::Token) {
        if (const ILogHandler* error = Logger->Error())
            error->Log(LogPrefix() + " Failed to get bidding token for ad unit " + Quoted(adUnitId) +
                       " with error: " + answer.error.Message);
        ErrorInfo failed;
        failed.AdUnit = adUnitId;
        failed.Message = "Failed to get bidding token: " + answer.error.Message;
        RaiseFailedToLoad(failed);
        co_return;
    }

    // Made anew for each auction, so the server address is worked out again each time. It lives in
    // the coroutine's frame and so lasts through the awaited send.
    ads::http::EngineHttpClient client;
    client.baseUri = engine::Uri::ParseAbsolute(GetServerUrl());
    client.secretMemberNames = AuctionSecretNames();

    if (!proxy || !proxy->IDFA()) throw std::logic_error("The auction needs the host's advertising id");
    const std::string advertisingId = co_await proxy->IDFA()->Get();
    if (alive.expired()) co_return;
    // Made on this side and used both in the bidding request and in the later ad events, so the
    // two can be matched.
    const std::string auctionId = engine::Guid::NewGuid().ToString();

    BiddingServerRequest request;
    request.BidderData[QmvName()] = CreateBiddingRequest(auctionId, answer.token.Token, adUnitId, cpmFloor, advertisingId);

    // The previous auction's results go before the new one is sent, so an auction that fails
    // leaves no old price or id for the converters to find.
    auctionIds.erase(adUnitId);
    bidResponses.erase(adUnitId);

    if (const ILogHandler* info = Logger->Info())
        info->Log(LogPrefix() + " Starting bidding request for ad unit " + Quoted(adUnitId));

    const auto response =
        co_await client.SendAsync<BiddingServerResponse, BiddingServerErrorResponse>(AuctionPath, HttpMethod::Post(), request);
    if (alive.expired()) co_return;

    // From here on a failure carries the auction id; those raised earlier happened before any
    // auction was sent.
    ErrorInfo failed;
    failed.AdUnit = adUnitId;
    failed.AuctionId = auctionId;
    if (!response.IsSuccessful()) {
        if (const ILogHandler* info = Logger->Info())
            info->Log(LogPrefix() + " Bidding request failed for ad unit " + Quoted(adUnitId));
        failed.Message = "Bid request failed";
        RaiseFailedToLoad(failed);
        co_return;
    }

    const BiddingServerResponse& answered = *response.Data;
    if (const ILogHandler* info = Logger->Info())
        info->Log(LogPrefix() + " Bidding request for ad unit " + Quoted(adUnitId) + " completed with " +
                  std::to_string(answered.Bids.size()) + " bids");
    // Must come before front(), which is undefined on an empty vector.
    if (answered.Bids.empty()) {
        failed.Message = "Bidder made no bids";
        RaiseFailedToLoad(failed);
        co_return;
    }
    const ads::qmv::BidData& bid = answered.Bids.front();
    // A bid equal to the floor is accepted: with a floor of 1.5, a price of 1.5 goes on and 1.2 is
    // refused.
    if (bid.Price < cpmFloor) {
        failed.Message = "Bidder made a bid for ad unit " + Quoted(adUnitId) + " of " + engine::FormatInvariant(bid.Price) +
                         " which was below the floor of " + engine::FormatInvariant(cpmFloor);
        RaiseFailedToLoad(failed);
        co_return;
    }
    // Stored before the plug-in is asked to load, so the converters already have the price and the
    // id when its answer arrives.
    bidResponses[adUnitId] = answered;
    auctionIds[adUnitId] = auctionId;
    AdUnitJavaObject(adUnitId).Call("requestWithBidPayload", bid.SdkRenderingData.BidPayload, TestMode());
}

// Loads a payload the caller already has: no token is requested, no floor is compared and the
// stored bid and auction id are left as they are.
void NativeQmvAdProvider::RequestInterstitial(const std::string& adUnitId, const std::string& bidPayload) {
    AdUnitJavaObject(adUnitId).Call("requestWithBidPayload", bidPayload, TestMode());
}

// The command-line address wins in debug mode, then the production address built from the app id,
// and otherwise the staging address. Outside debug mode an argument is passed over and the choice
// goes on below.
std::string NativeQmvAdProvider::GetServerUrl() {
    if (const auto argument = CommandLine::Find(QmvUrlArgument); argument && !argument->empty()) {
        // The argument redirects the advertising id and the bidding tokens:
        // only a debug build's tester may do that.
        if (proxy && proxy->DebugMode()) return *argument;
        // The address is worked out for each auction, so the flag keeps the warning from being
        // repeated.
        if (!qmvUrlWarned) {
            qmvUrlWarned = true;
            bfn::Log::Warning("[BFNSDK][Ads] qmvurl ignored outside debug mode");
        }
    }
    if (proxy && proxy->ProductionServerEnvironment()) {
        const auto appId = proxy->AppId();
        // The id is the first part of the host name, so without it no usable address can be built.
        // The throw ends the auction through RunAuction.
        if (!appId || appId->empty()) throw std::runtime_error("The production auction address needs the app's id");
        return "https://" + *appId + AuctionSettings.ProductionAuctionDomain;
    }
    return AuctionSettings.StagingAuctionUrl;
}

// The base goes first and handles the ad events; it ignores the two token actions, which are
// picked out here from a second parse of the same text. A message is therefore offered to both.
void NativeQmvAdProvider::ProcessCallback(const std::string& json) {
    NativeAdProvider::ProcessCallback(json);
    engine::Json message;
    try {
        message = engine::ParseJson(json);
    } catch (const std::exception&) {
        return;  // the base has reported it
    }
    if (!message.is_object()) return;
    const auto action = message.find("action");
    if (action == message.end() || !action->is_string()) return;
    try {
        if (*action == "OnTokenCollected")
            OnTokenCollected(message);
        else if (*action == "OnTokenCollectionFailed")
            OnTokenCollectionFailed(message);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void NativeQmvAdProvider::OnTokenCollected(const engine::Json& message) {
    TokenAnswer answer;
    answer.kind = TokenAnswer::Kind::Token;
    answer.token.AdUnit = RequiredText(message, "adUnitId");
    answer.token.Token = RequiredText(message, "token");
    // Copied because the answer is moved into the same call: a reference to its own AdUnit would
    // refer to a string that the move may have emptied.
    const std::string adUnitId = answer.token.AdUnit;
    CompleteTokenRequest(adUnitId, std::move(answer));
}

void NativeQmvAdProvider::OnTokenCollectionFailed(const engine::Json& message) {
    TokenAnswer answer;
    answer.kind = TokenAnswer::Kind::Error;
    answer.error.AdUnit = RequiredText(message, "adUnitId");
    // Both texts are read before the request is completed, so a message without "error" leaves it
    // pending.
    answer.error.Message = RequiredText(message, "error");
    const std::string adUnitId = answer.error.AdUnit;
    CompleteTokenRequest(adUnitId, std::move(answer));
}

void NativeQmvAdProvider::CompleteTokenRequest(const std::string& adUnitId, TokenAnswer answer) {
    const auto it = tokenRequests.find(adUnitId);
    // An answer nobody waits for (never asked, answered before, or given up
    // after the time-out) changes nothing.
    if (it == tokenRequests.end())
        throw std::logic_error("No bidding token request is pending for ad unit " + Quoted(adUnitId));
    const std::shared_ptr<PendingTokenRequest> pending = it->second;
    // Removed before the listeners run, so one that starts a new request for the same unit gets a
    // fresh entry instead of superseding this one.
    tokenRequests.erase(it);
    pending->timeout.Cancel();
    // The listeners hear of it first; one that throws still lets the flow go on.
    try {
        if (answer.kind == TokenAnswer::Kind::Token)
            TokenCollected.Raise(answer.token);
        else
            TokenFailedToCollect.Raise(answer.error);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    // Comes after the listeners because it moves the answer they were given by reference.
    pending->completion.TrySetResult(std::move(answer));
}

// The base converter runs first, so required members are still enforced and the ad unit id is
// there to look up the auction.
AdInfo NativeQmvAdProvider::ConvertAdInfo(const engine::Json& payload) {
    AdInfo info = NativeAdProvider::ConvertAdInfo(payload);
    // Replaces the plug-in's revenue with the bid's own. The price is per thousand impressions, so
    // a price of 2.5 becomes 0.0025 for one. Without a stored bid the plug-in's figure stays.
    if (const auto it = bidResponses.find(info.AdUnitId); it != bidResponses.end() && !it->second.Bids.empty())
        info.Revenue = static_cast<double>(it->second.Bids.front().Price * 0.001f);
    if (const auto it = auctionIds.find(info.AdUnitId); it != auctionIds.end()) info.AuctionId = it->second;
    return info;
}

ErrorInfo NativeQmvAdProvider::ConvertErrorInfo(const engine::Json& payload) {
    ErrorInfo info = NativeAdProvider::ConvertErrorInfo(payload);
    // Ties a load or display failure to the unit's last accepted auction; with none stored, the id
    // is left as the base set it.
    if (const auto it = auctionIds.find(info.AdUnit); it != auctionIds.end()) info.AuctionId = it->second;
    return info;
}

}  // namespace bfn
