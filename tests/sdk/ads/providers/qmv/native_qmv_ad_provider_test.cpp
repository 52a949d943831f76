/*
 * Runs interstitial requests through header bidding, from the token to a load or a failure, with a
 * fake plug-in and a loopback auction server. A request asks the plug-in for a token, posts an
 * auction carrying it, then loads the winning payload or reports a load failure; one overtaken by
 * a newer request for its unit ends silently. Start comes before any request, since it creates the
 * provider and the plug-in state. The route and the token reply are then set before the request
 * they are meant for, and frames are stepped until the outcome is recorded.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/text/guid.h"
#include "sdk/ads/providers/meta/meta_ad_provider.h"
#include "tests/sdk/ads/providers/qmv/qmv_test_fixture.h"

namespace {

using engine::LogLevel;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;
using qmv_test::FakeBidderPlugin;

// The header-bidding flow, through Meta's constants.
class NativeQmvAdProviderTest : public qmv_test::QmvProviderTest<bfn::MetaAdProvider> {
protected:
    // Reads the id from the body that reached the server, so a test can compare it with the id
    // reported in events. Gives nullopt when the server saw no auction for the unit.
    std::optional<std::string> SentAuctionId(const std::string& unit) {
        const auto request = BidderRequest(server, unit);
        if (!request) return std::nullopt;
        return request->at("id").get<std::string>();
    }

    // The price is pasted in as raw JSON text, so "2.49" arrives as the number 2.49. The answer's
    // own id, server-1, differs from the client's GUID, which lets a test tell which of the two an
    // event carries.
    static ScriptedResponse Bid(const std::string& price) {
        return {200, R"({"auction_id":"server-1","bids":[{"name":"facebook","price":)" + price +
                         R"(,"cur":"USD","sdk_rendering_data":{"bid_payload":"P"}}]})",
                "application/json"};
    }

    std::vector<std::string> ExceptionLines() { return log().Messages(LogLevel::Exception); }
};

TEST_F(NativeQmvAdProviderTest, AWonBidLoadsItsPayloadAndTheAdReportsTheBidsRevenueAndTheClientsAuctionId) {
    Start();
    provider->SetTestMode(true);
    RouteAuction(Bid("2.5"));
    // The floor equals the bid of 2.5, so this also shows that a bid at the floor wins; only a
    // lower one is turned down.
    provider->RequestInterstitial("u_1", 2.5f, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !plugin->loads.empty(); }));
    // The trailing true is the test flag, set by SetTestMode above.
    EXPECT_EQ(plugin->loads, std::vector<std::string>{"u_1 requestWithBidPayload P true"});
    EXPECT_EQ(plugin->tokenRequests, std::vector<std::string>{"u_1"});
    const auto auctionId = SentAuctionId("u_1");
    ASSERT_TRUE(auctionId);
    // A GUID with hyphens has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(auctionId->size(), 36u);
    EXPECT_EQ(*auctionId, engine::Guid::Parse(*auctionId)->ToString()) << "lower-case GUID text";

    // The plug-in's own revenue gives way to the bid's.
    SendMessage(R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u_1","network_name":"Meta","revenue":9.0})");
    // This message has no revenue member at all, yet the shown event must carry the bid's revenue
    // as well.
    SendMessage(R"({"action":"OnInterstitialAdRevenuePaidEvent","adunit_id":"u_1","network_name":"Meta"})");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && !shown.empty(); }));
    for (const bfn::AdInfo* info : {&loaded.front(), &shown.front()}) {
        // A bid is a price per thousand impressions, so 2.5 becomes about 0.0025 for one ad. The
        // product is taken in single precision and then widened, and the expected value repeats
        // those steps because 0.0025 as a double would differ in its last digits.
        EXPECT_EQ(info->Revenue, static_cast<double>(2.5f * 0.001f));
        EXPECT_EQ(info->AuctionId, auctionId);
    }
    EXPECT_TRUE(failures.empty());
    const auto infos = log().Messages(LogLevel::Info);
    for (const char* line : {"[BFNSDK][Ads][Meta] Starting bidding request for ad unit \"u_1\"",
                             "[BFNSDK][Ads][Meta] Bidding request for ad unit \"u_1\" completed with 1 bids"})
        EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;
}

TEST_F(NativeQmvAdProviderTest, EachFailedAuctionEndsInOneLoadFailureSayingWhy) {
    // One auction that must fail. Without an answer no route is set for the case, and auctionSent
    // says whether the server should see a request.
    struct Case {
        std::string unit;
        float floor;
        FakeBidderPlugin::TokenReply reply;
        std::optional<ScriptedResponse> answer;
        std::string message;
        bool auctionSent;
    };
    // The cases fail at successive points. In u_1 the bid of 2.49 is under the floor of 2.5, and
    // in u_2 the answer is good but empty. The body of u_3 would parse as no bids, so its message
    // shows that the 500 status decides first. In u_5 and u_6 no token is obtained, so no auction
    // is sent.
    const Case cases[] = {
        {"u_1", 2.5f, FakeBidderPlugin::TokenReply::Token, Bid("2.49"),
         "Bidder made a bid for ad unit \"u_1\" of 2.49 which was below the floor of 2.5", true},
        {"u_2", 2.5f, FakeBidderPlugin::TokenReply::Token, ScriptedResponse{200, R"({"bids": []})", "application/json"},
         "Bidder made no bids", true},
        {"u_3", 1.0f, FakeBidderPlugin::TokenReply::Token, ScriptedResponse{500, R"({"bids":[]})", "application/json"},
         "Bid request failed", true},
        {"u_4", 1.0f, FakeBidderPlugin::TokenReply::Token, ScriptedResponse{404, R"({"error":"no"})", "application/json"},
         "Bid request failed", true},
        {"u_5", 1.0f, FakeBidderPlugin::TokenReply::Failure, std::nullopt, "Failed to get bidding token: boom", false},
        {"u_6", 1.0f, FakeBidderPlugin::TokenReply::Throw, std::nullopt,
         "Exception with message: \"the plug-in refused\"", false},
    };
    Start();
    // Each case has a unit of its own because failures pile up in one list: with a shared unit,
    // FailureFor would return at once with an earlier case's failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        plugin->replies[c.unit] = c.reply;
        // The server counts over the whole test, so each case is measured against the count before
        // it.
        const std::size_t requestsBefore = server.RequestCount();
        if (c.answer) RouteAuction(*c.answer);
        provider->RequestInterstitial(c.unit, c.floor, nullptr);
        const auto failure = FailureFor(c.unit);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Message, c.message);
        EXPECT_EQ(server.RequestCount(), requestsBefore + (c.auctionSent ? 1 : 0));
        // The id belongs to an auction that was sent. A request that fails while getting its token
        // therefore reports none, not an empty text.
        EXPECT_EQ(failure->AuctionId, c.auctionSent ? SentAuctionId(c.unit) : std::nullopt);
    }
    EXPECT_TRUE(plugin->loads.empty());
    EXPECT_TRUE(loaded.empty());
    // One failure per case in total, so no case reported twice.
    EXPECT_EQ(failures.size(), std::size(cases));
    const auto errors = log().Messages(LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[BFNSDK][Ads][Meta] Failed to get bidding token for ad unit \"u_5\" with error: boom"),
              errors.end());
    // Only the plug-in that throws, u_6, logs an exception. The token failure of u_5 is an
    // ordinary error line, checked above.
    EXPECT_EQ(ExceptionLines(), std::vector<std::string>{"the plug-in refused"});
}

TEST_F(NativeQmvAdProviderTest, ARefusedConnectionIsAFailedBidRequest) {
    Start();
    // Replacing the command line after Start still redirects the request, so the address is not
    // settled when the provider is initialised.
    SetQmvUrl("http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()));
    provider->RequestInterstitial("u_1", 1.0f, nullptr);
    const auto failure = FailureFor("u_1");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "Bid request failed");
    // The id is present even though no server received the auction.
    EXPECT_TRUE(failure->AuctionId.has_value());
    const auto infos = log().Messages(LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "[BFNSDK][Ads][Meta] Bidding request failed for ad unit \"u_1\""),
              infos.end());
}

TEST_F(NativeQmvAdProviderTest, ATokenThatNeverComesEndsTheRequestAfterTheTimeOutAndALateOneChangesNothing) {
    Start();
    plugin->defaultReply = FakeBidderPlugin::TokenReply::Never;
    provider->RequestInterstitial("u_1", 1.0f, nullptr);
    // The wait for a token lasts 30 seconds. 29 seconds and one plain frame stay below that, and
    // the further second below passes it. The extra frame after each jump lets pending work run,
    // so an empty list means that no time-out happened, not that it is still on its way.
    StepFrame(29.0);
    StepFrame();
    EXPECT_TRUE(failures.empty());
    StepFrame(1.0);
    StepFrame();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().Message, "Failed to get bidding token: timeout");
    EXPECT_EQ(server.RequestCount(), 0u);

    // Exception lines add up over the test, so the late token is judged by the difference.
    const std::size_t exceptions = ExceptionLines().size();
    // The request has already ended, so this token must start no auction and report no second
    // failure; it leaves one exception line.
    SendMessage(R"({"action":"OnTokenCollected","adUnitId":"u_1","token":"late"})");
    StepFrames(3);
    EXPECT_EQ(ExceptionLines().size(), exceptions + 1);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(NativeQmvAdProviderTest, ANewerRequestForTheUnitSpeaksForItAndTheOlderEndsSilently) {
    Start();
    // The empty answer is for the newer request, which gets a token and so reaches the server. The
    // older one never does.
    RouteAuction({200, R"({"bids":[]})", "application/json"});
    plugin->defaultReply = FakeBidderPlugin::TokenReply::Never;
    provider->RequestInterstitial("u_1", 1.0f, nullptr);
    StepFrames(2);
    // The fake reads its reply at the moment a token is asked for, so the change affects the
    // second request and leaves the first waiting.
    plugin->defaultReply = FakeBidderPlugin::TokenReply::Token;
    provider->RequestInterstitial("u_1", 1.0f, nullptr);
    ASSERT_TRUE(FailureFor("u_1"));
    // 31 seconds carry the clock past the older request's 30-second limit. Had it still been
    // active, a second failure with the time-out message would appear.
    StepFrame(31.0);
    StepFrames(2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().Message, "Bidder made no bids");
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(NativeQmvAdProviderTest, TokenMessagesNobodyWaitsForAreLoggedOnceEachAndChangeNothing) {
    Start();
    int collected = 0;
    int failedToCollect = 0;
    subscriptions.push_back(provider->TokenCollected.Add([&](const bfn::BiddingTokenInfo&) { ++collected; }));
    subscriptions.push_back(provider->TokenFailedToCollect.Add([&](const bfn::ErrorInfo&) { ++failedToCollect; }));
    plugin->defaultReply = FakeBidderPlugin::TokenReply::Failure;
    // A real failed request comes first, so that the event is seen to fire once and u_1 becomes a
    // unit whose wait is over.
    provider->RequestInterstitial("u_1", 1.0f, nullptr);
    ASSERT_TRUE(FailureFor("u_1"));
    EXPECT_EQ(failedToCollect, 1);

    // The messages cover a unit never asked for, a token and a failure for a unit whose wait has
    // ended, and a message without any unit.
    const std::string messages[] = {
        R"({"action":"OnTokenCollected","adUnitId":"never-asked","token":"T"})",
        R"({"action":"OnTokenCollected","adUnitId":"u_1","token":"T"})",
        R"({"action":"OnTokenCollectionFailed","adUnitId":"u_1","error":"again"})",
        R"({"action":"OnTokenCollected","token":"T"})",
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        const std::size_t exceptions = ExceptionLines().size();
        SendMessage(message);
        StepFrames(2);
        EXPECT_EQ(ExceptionLines().size(), exceptions + 1);
    }
    // Both counters stand where they were before the loop, so stray messages do not reach the
    // token events.
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(failedToCollect, 1);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(NativeQmvAdProviderTest, TheNextRequestForgetsTheUnitsAcceptedBidBeforeItsOwnAuction) {
    Start();
    RouteAuction(Bid("2.5"));
    provider->RequestInterstitial("u_1", 2.5f, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !plugin->loads.empty(); }));
    // Must be read before the second request, because the lookup returns the unit's latest
    // auction.
    const auto firstAuction = SentAuctionId("u_1");

    RouteAuction({500, "", "text/plain"});
    provider->RequestInterstitial("u_1", 2.5f, nullptr);
    const auto failure = FailureFor("u_1");
    ASSERT_TRUE(failure);
    // The second auction has an id of its own; the accepted bid's id must not be reported for it.
    EXPECT_NE(failure->AuctionId, firstAuction);
    // A late load of the first ad no longer carries the first bid.
    SendMessage(R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u_1","network_name":"Meta","revenue":0.7})");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
    // With the bid forgotten, the plug-in's 0.7 is reported. A bid still remembered would give
    // about 0.0025.
    EXPECT_EQ(loaded.front().Revenue, 0.7);
    // Either no id or an empty one is accepted here.
    EXPECT_FALSE(loaded.front().AuctionId.has_value() && !loaded.front().AuctionId->empty());
}

TEST_F(NativeQmvAdProviderTest, OutsideDebugModeQmvUrlIsIgnoredWithAWarningAndTheLogMasksTheIdentifiers) {
    // A second server plays the staging host, while the command line still points at the fixture's
    // server. The two request counts then show which address was used.
    LoopbackServer staging;
    staging.Route("POST", "/qmv/auction", ScriptedResponse{200, R"({"bids":[]})", "application/json"});
    proxy->debugMode = false;
    proxy->productionServerEnvironment = false;
    Start();
    // The settings belong to the provider, so they can be changed only once Start has created it.
    provider->AuctionSettings.StagingAuctionUrl = staging.BaseUrl();
    for (const char* unit : {"u_1", "u_2"}) {
        provider->RequestInterstitial(unit, 1.0f, nullptr);
        ASSERT_TRUE(FailureFor(unit));
    }
    EXPECT_EQ(staging.RequestCount(), 2u);
    EXPECT_EQ(server.RequestCount(), 0u);
    // Two requests were made but the list holds a single warning, so it is not repeated for each
    // request.
    EXPECT_EQ(log().Messages(LogLevel::Warning),
              std::vector<std::string>{"[BFNSDK][Ads] qmvurl ignored outside debug mode"});
    bool sawBody = false;
    for (const std::string& line : HttpLines(LogLevel::Info)) {
        // The other HTTP lines are skipped, since the masked fields are looked for in the logged
        // request body.
        if (line.rfind("[BFNSDK][Http] Request POST", 0) != 0) continue;
        sawBody = true;
        // The token T travels as buyeruid and the advertising id A as ifa. Searching for the
        // quoted values as well catches a copy under any other member.
        EXPECT_NE(line.find(R"("buyeruid":"***")"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("ifa":"***")"), std::string::npos) << line;
        EXPECT_EQ(line.find(R"("A")"), std::string::npos) << line;
        EXPECT_EQ(line.find(R"("T")"), std::string::npos) << line;
    }
    // Without this the loop would pass even if no request line had been logged.
    EXPECT_TRUE(sawBody);
    // The wire keeps them.
    EXPECT_EQ(BidderRequest(staging, "u_1")->at("user").at("buyeruid"), "T");
}

TEST_F(NativeQmvAdProviderTest, TheAuctionAddressFollowsTheEnvironmentAndQmvUrlOnlyInDebugMode) {
    struct Case {
        bool debug;
        bool production;
        std::string qmvUrl;
        std::string expected;
    };
    // In debug mode a given address wins in both environments and is returned as written, with its
    // final slash. Outside debug mode it is ignored, and the environment picks between the two
    // packaged hosts.
    const Case cases[] = {
        {false, true, "", "https://app.auction.brightfen.invalid"},
        {false, false, "", "https://staging.auction.brightfen.invalid"},
        {true, true, "", "https://app.auction.brightfen.invalid"},
        {true, false, "http://127.0.0.1:9/", "http://127.0.0.1:9/"},
        {true, true, "http://127.0.0.1:9/", "http://127.0.0.1:9/"},
        {false, true, "http://127.0.0.1:9/", "https://app.auction.brightfen.invalid"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + (c.debug ? " debug" : "") + (c.production ? " production" : ""));
        proxy->debugMode = c.debug;
        proxy->productionServerEnvironment = c.production;
        // The fixture's constructor has already put a qmvurl on the command line, and so may the
        // case before. An empty one therefore needs a command line without the flag, not just no
        // call.
        if (c.qmvUrl.empty())
            engine::PlatformPlugins::RegisterClass(bfn::CommandLine::PluginClassName,
                                                   engine::DesktopPlugins::CommandLine({"lexiburst"}));
        else
            SetQmvUrl(c.qmvUrl);
        // The same provider answers for each case, so the address must be worked out at the call
        // and not kept from an earlier one.
        EXPECT_EQ(provider->GetServerUrl(), c.expected);
    }
}

}  // namespace
