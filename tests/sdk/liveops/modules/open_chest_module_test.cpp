/*
 * Drives the chest-opening module against the loopback server and checks the request body, the
 * result handed back and when a failed request is sent again. The module tests script the route
 * first, then open chests, step frames until the task completes and read the recorded requests.
 * The delay between repetitions runs on frame time, so the repetition test decides itself how much
 * time each frame adds.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/liveops/modules/chests/open_chest_module.h"
#include "tests/sdk/liveops/modules/modules_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

constexpr const char* OpenChestsPath = "/api/v2/events/open_chests";

class EnvelopeBuilder final : public IRequestBuilder<LiveOpsRequest> {
public:
    void Build(LiveOpsRequest& request) override { request.InstallId = "install-1"; }
};

class OpenChestModuleTest : public liveops_modules_test::ModulesTest {
protected:
    static std::vector<ChestRequestModel> Chests(const std::vector<std::string>& tokens) {
        std::vector<ChestRequestModel> chests;
        // Earned times count up from 100 in token order: A, B, C get 100, 101, 102, so the last
        // token is the newest chest.
        std::uint64_t earned = 100;
        for (const auto& token : tokens) chests.push_back({token, earned++});
        return chests;
    }
    static std::vector<std::string> SentTokens(const lexiburst::test::RecordedRequest& request) {
        std::vector<std::string> tokens;
        const engine::Json body = engine::ParseJson(request.body);
        for (const auto& chest : body.at("chests")) tokens.push_back(chest.at("chest_jwt"));
        return tokens;
    }

    OpenChestModule module{loggerFactory, connection, std::make_shared<EnvelopeBuilder>()};
};

TEST_F(OpenChestModuleTest, ChestsGoOutNewestFirstInTheEnvelopeAndTheAnswerIsNotCached) {
    server.Route("POST", OpenChestsPath,
                 ScriptedResponse(200, R"({"events":[{"type_key":"opened"}]})", "application/json"));
    // The chests go in oldest first, so the order C, B, A expected below has to come from the
    // module.
    auto opened = module.OpenChest(Chests({"A", "B", "C"}), false);
    ASSERT_TRUE(Finish(opened));
    ASSERT_NE(opened.GetResult(), nullptr);
    EXPECT_EQ(opened.GetResult()->Events->at(0).TypeKey, "opened");

    const auto body = engine::ParseJson(LastRequest().body);
    EXPECT_EQ(SentTokens(LastRequest()), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(body["chests"][0]["earned_at"], 102);
    EXPECT_EQ(body["install_id"], "install-1");
    EXPECT_FALSE(std::filesystem::exists(LiveOpsFile("v2/eventsX.json")));
}

TEST_F(OpenChestModuleTest, NoChestsStillSendAnEmptyList) {
    server.Route("POST", OpenChestsPath, ScriptedResponse(200, "{}", "application/json"));
    // An empty set does not end early: the request still goes out, with the key present and an
    // empty array under it.
    auto opened = module.OpenChest({}, false);
    ASSERT_TRUE(Finish(opened));
    EXPECT_EQ(engine::ParseJson(LastRequest().body).at("chests"), engine::Json::array());
}

TEST_F(OpenChestModuleTest, AFailureWithoutRepetitionIsLoggedByNameAndYieldsNone) {
    server.Route("POST", OpenChestsPath, ScriptedResponse(404, R"({"error":"gone"})", "application/json"));
    auto opened = module.OpenChest(Chests({"A"}), false);
    ASSERT_TRUE(Finish(opened));
    EXPECT_EQ(opened.GetResult(), nullptr);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps] OpenChestsRequestHandler failed with http status code NotFound."));
}

TEST_F(OpenChestModuleTest, WithRepetitionTheFullSetGoesAgainEverySecondUntilAnAnswer) {
    std::atomic<int> answered{0};
    server.Route("POST", OpenChestsPath, [&](const lexiburst::test::RecordedRequest&) {
        // Requests one and two get a 500 and the third gets the answer, so a full run makes three
        // requests.
        return ++answered < 3 ? ScriptedResponse(500, "") : ScriptedResponse(200, R"({"events":[]})", "application/json");
    });
    auto opened = module.OpenChest(Chests({"A", "B"}), true);
    // The count alone is not enough: the server counts the request before the module has seen the
    // 500. The log line shows that the delay has begun, and frames of zero length have used up
    // none of it.
    ASSERT_TRUE(StillFramesUntil([&] { return answered == 1 && log().ContainsSubstring(LogLevel::Info, "retrying"); }));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Data] Result data is null, retrying to load with delay 1000ms."));
    // 0.9 s falls short of the 1000 ms delay, so no second request may arrive. The 0.2 s step
    // below makes it 1.1 s and lets the request go.
    StepFrame(0.9);
    EXPECT_FALSE(server.WaitForRequestCount(2, std::chrono::milliseconds(200)));
    StepFrame(0.2);
    ASSERT_TRUE(StillFramesUntil([&] { return answered == 2; }));
    // The second 500 starts another delay, so these frames have to move time: four of 0.25 s cover
    // it.
    ASSERT_TRUE(FramesUntilWith([&] { return opened.IsCompleted(); }, 0.25));
    ASSERT_NE(opened.GetResult(), nullptr);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) EXPECT_EQ(SentTokens(request), (std::vector<std::string>{"B", "A"}));
}

TEST(GachaChestReceivedTriggerTest, NamesTheQuantity) {
    const GachaChestReceivedTrigger trigger(3);
    EXPECT_EQ(trigger.Name(), "gacha_chest_received");
    EXPECT_EQ(trigger.Arguments(), engine::Json({{"quantity", 3}}));
}

}  // namespace
