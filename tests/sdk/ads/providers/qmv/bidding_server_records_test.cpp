/*
 * Checks the JSON shape of the auction exchange in both directions, and the settings that ship
 * with the provider. Answers go from wire text to records through JsonSerializer, while requests
 * go from records to wire text through ToJsonText with the HTTP client's JsonSettings.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/ads/providers/http/http_client.h"
#include "sdk/ads/providers/qmv/bidding_server_request.h"
#include "sdk/ads/providers/qmv/bidding_server_response.h"
#include "sdk/ads/providers/qmv/qmv_auction_settings.h"
#include "sdk/core/serialization/json_serializer.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::ads::qmv::BiddingServerRequest;
using bfn::ads::qmv::BiddingServerResponse;
using bfn::ads::qmv::QmvAuctionSettings;

class BiddingServerRecordsTest : public lexiburst::test::EngineTest {};

TEST_F(BiddingServerRecordsTest, AnAnswerIsReadByItsWireNamesWithThePriceInSinglePrecision) {
    // The members extra and more have no check here: they stand for fields the records do not
    // know, which must not make the read fail.
    const auto response = bfn::JsonSerializer().FromText<BiddingServerResponse>(
        R"({"auction_id":"s-1","notification_data":"n","bids":[{"name":"facebook","price":2.49,"cur":"USD",)"
        R"("is_bidder":true,"adunit_id":"u_1","sdk_rendering_data":{"bid_payload":"P"},"extra":1}],"more":[]})");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->AuctionId, "s-1");
    EXPECT_EQ(response->NotificationData, "n");
    ASSERT_EQ(response->Bids.size(), 1u);
    const auto& bid = response->Bids.front();
    EXPECT_EQ(bid.Name, "facebook");
    // The literal needs its f: 2.49 has no exact binary form, so a price held as a double would
    // not equal 2.49f.
    EXPECT_EQ(bid.Price, 2.49f);
    EXPECT_EQ(bid.Currency, "USD");
    EXPECT_TRUE(bid.IsBidder);
    EXPECT_EQ(bid.AdUnitId, "u_1");
    EXPECT_EQ(bid.SdkRenderingData.BidPayload, "P");
}

TEST_F(BiddingServerRecordsTest, AbsentAndNullMembersKeepTheirDefaults) {
    // One null member and one empty bid cover both ways a value can be missing. The empty bid
    // still counts as a bid, so the list has size 1.
    const auto response = bfn::JsonSerializer().FromText<BiddingServerResponse>(R"({"auction_id":null,"bids":[{}]})");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->AuctionId, "");
    ASSERT_EQ(response->Bids.size(), 1u);
    EXPECT_EQ(response->Bids.front().Price, 0.0f);
    EXPECT_EQ(response->Bids.front().SdkRenderingData.BidPayload, "");
}

TEST_F(BiddingServerRecordsTest, ARequestCarriesTheBidderUnderItsName) {
    BiddingServerRequest request;
    request.BidderData["vungle"] = engine::ParseJson(R"({"id":"a","imp":[{"bidfloor":2.5}]})");
    EXPECT_EQ(engine::ToJsonText(request, bfn::ads::http::JsonSettings()),
              R"({"bidder_data":{"vungle":{"id":"a","imp":[{"bidfloor":2.5}]}}})");
    // With no bidder the member is still written, as an empty object rather than null or nothing.
    EXPECT_EQ(engine::ToJsonText(BiddingServerRequest{}, bfn::ads::http::JsonSettings()), R"({"bidder_data":{}})");
}

TEST_F(BiddingServerRecordsTest, ThePackagedAuctionSettingsNameNoRealHost) {
    const QmvAuctionSettings settings = QmvAuctionSettings::Packaged();
    EXPECT_EQ(settings.TokenTimeoutSeconds, 30.0f);
    // A reserved top-level domain: nothing answers there, whoever runs the build.
    EXPECT_TRUE(settings.ProductionAuctionDomain.ends_with(".invalid")) << settings.ProductionAuctionDomain;
    EXPECT_TRUE(settings.StagingAuctionUrl.starts_with("https://")) << settings.StagingAuctionUrl;
    EXPECT_TRUE(settings.StagingAuctionUrl.ends_with(".invalid")) << settings.StagingAuctionUrl;
    // Building the packaged settings must not log an error either.
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

}  // namespace
