/*
 * Checks how HttpClientBuilder picks a server from the config for its environment and what its
 * connection does when there is none. The fixture's config starts without URLs; a test fills in
 * the one it needs before it creates the builder, then sends through the connection and compares
 * the loopback server's view.
 */
#include <memory>

#include <gtest/gtest.h>

#include "sdk/liveops/core/http_client_builder.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

class HttpClientBuilderTest : public liveops_test::LiveOpsTest {
protected:
    std::shared_ptr<LiveOpsConfig> config = std::make_shared<LiveOpsConfig>();
};

TEST_F(HttpClientBuilderTest, WithoutAServerRequestsStayOfflineAndSaySoOnce) {
    // Staging has no URL in this config. Both sends still complete, with status 0 and nothing
    // reaching the server, and the two requests share a single info line instead of logging an
    // error each.
    HttpClientBuilder builder(LiveOpsEnvironment::Staging, config, loggerFactory);
    const auto connection = builder.CreateHttpConnection();

    auto first = connection->Send("/api/v3/init", "{}", bfn::HttpMethod::Post());
    auto second = connection->Send("/api/v3/campaigns", "{}", bfn::HttpMethod::Post());
    ASSERT_TRUE(Finish(first) && Finish(second));
    EXPECT_EQ(first.Result().StatusCode(), 0);
    EXPECT_EQ(second.Result().StatusCode(), 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps] No live-ops server URL for environment Staging; "
                                    "live-ops requests stay offline.")
                  .size(),
              1u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(HttpClientBuilderTest, TheEnvironmentsServerGetsTheRequests) {
    config->developmentSettings.ServerUrl = server.BaseUrl();
    // The route has to be in place before the send, so that the 200 comes from this scripted
    // answer.
    server.Route("POST", "/api/v3/init", ScriptedResponse(200, "{}", "application/json"));
    HttpClientBuilder builder(LiveOpsEnvironment::Development, config, loggerFactory);
    EXPECT_EQ(builder.GetBaseUrl(), server.BaseUrl());

    auto sent = builder.CreateHttpConnection()->Send("/api/v3/init", "{}", bfn::HttpMethod::Post());
    ASSERT_TRUE(Finish(sent));
    EXPECT_EQ(sent.Result().StatusCode(), 200);
    EXPECT_EQ(LastRequest().path, "/api/v3/init");
}

}  // namespace
