/*
 * Checks how EventsModule chooses between the server, its cache file and waiting, and how the
 * event records read their JSON. A load looks at the init request token and at whether the server
 * has been reached, then answers from the cache, waits for the init or sends its own request. Init
 * answers come in through the shared distributor list and are written to the same cache file that
 * loads fall back on. After a load finds the server away, a background loop keeps asking until an
 * answer fills the cache. Most tests step frame time by hand, so waits are measured in engine
 * seconds and not by the clock.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/modules/events/events_module.h"
#include "tests/sdk/liveops/modules/modules_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

constexpr const char* EventsPath = "/api/v3/events/current";
constexpr const char* Prefix = "[BFNLiveOps][Events] ";

// Two events as the server writes them: a race and a collection.
constexpr const char* TwoEvents = R"({"events":[
  {"event_id":1,"type_key":"race_week","end_at":2000,
   "activities":[{"type":"race","race":{"id":4,"target":30}}]},
  {"event_id":2,"type_key":"cards","activities":[{"type":"collection","collection":{"id":9}}]}],
 "onboarding_events":[{"type_key":"intro","position":1}]})";

class EventsModuleTest : public liveops_modules_test::ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // The module is built over the fixture's own token, monitor and request creator, so a test
        // steers it by changing those objects afterwards.
        module = std::make_unique<EventsModule>(loggerFactory, connection, init, monitor, creator, distributors);
    }

    std::vector<std::string> EventsLines() { return Lines(LogLevel::Info, Prefix); }
    bool Logged(const std::string& message) { return log().Contains(LogLevel::Info, Prefix + message); }
    std::filesystem::path CacheFile() const { return LiveOpsFile("v2/eventsX.json"); }
    // Hands a parsed answer to the registered distributors directly, so the effect of an init can
    // be tested without a request to the server.
    void DistributeInit(const std::string& initAnswer) {
        const auto answer = std::make_shared<InitResponse>(JSON::Deserialize<InitResponse>(initAnswer));
        for (const auto& distributor : *distributors)
            distributor->Distribute(InitResponseWithRequest(answer, std::make_shared<LiveOpsRequest>()));
    }
    static std::vector<std::string> TypeKeys(const std::shared_ptr<EventsCurrentResponse>& response) {
        std::vector<std::string> keys;
        // Both a missing response and a missing list give no keys, so callers need not check for
        // null first.
        if (response && response->Events)
            for (const auto& event : *response->Events) keys.push_back(event.TypeKey);
        return keys;
    }

    std::shared_ptr<ResponseDistributorList<InitResponseWithRequest>> distributors =
        std::make_shared<ResponseDistributorList<InitResponseWithRequest>>();
    std::unique_ptr<EventsModule> module;
};

TEST_F(EventsModuleTest, ALoadDuringInitAfterAFailedFirstExchangeAnswersTheCacheAtOnce) {
    WriteText(CacheFile(), TwoEvents);
    init->token->SetBusy();
    monitor->SetServerAccessed(false);

    auto load = module->LoadEvents();
    // A single frame without any time passing is enough, which is what "at once" means here.
    StepFrame(0.0);

    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(TypeKeys(load.GetResult()), (std::vector<std::string>{"race_week", "cards"}));
    // The first message begins with a space of its own, so together with the prefix its line has
    // two spaces in a row.
    EXPECT_EQ(EventsLines(), (std::vector<std::string>{std::string(Prefix) + " Token is busy.",
                                                       std::string(Prefix) + "Server is not accessed.",
                                                       std::string(Prefix) + "Return cached data."}));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EventsModuleTest, ALoadDuringInitWithAnEmptyCacheWaitsForWhatTheInitAnswerCaches) {
    init->token->SetBusy();
    monitor->SetServerAccessed(false);

    auto load = module->LoadEvents();
    StepFrames(3, 0.0);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_TRUE(Logged("Waiting for init request token."));

    // The answer is distributed before the token is freed. The waiting load goes on when the token
    // is free and reads the cache, so the events have to be there by then.
    DistributeInit(TwoEvents);
    init->token->SetFree();
    StepFrames(2, 0.0);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(TypeKeys(load.GetResult()), (std::vector<std::string>{"race_week", "cards"}));
    ASSERT_TRUE(load.GetResult()->OnboardingEvents);
    EXPECT_EQ(load.GetResult()->OnboardingEvents->at(0).TypeKey, "intro");
    // The waiting load is served by the init answer alone and sends no request of its own.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EventsModuleTest, AnInitAnswerWithoutEventsLeavesNullInTheCache) {
    WriteText(CacheFile(), TwoEvents);
    DistributeInit(R"({"catalog":null})");
    // The file held two events before; an init answer without either list overwrites them, so old
    // events do not outlive it.
    EXPECT_EQ(ReadText(CacheFile()), "null");
    EXPECT_EQ(FileDataCache<EventsCurrentResponse>(loggerFactory, CacheFile()).LoadData(), nullptr);

    // One list alone still counts as events; the other stays absent.
    DistributeInit(R"({"onboarding_events":[]})");
    const auto cached = FileDataCache<EventsCurrentResponse>(loggerFactory, CacheFile()).LoadData();
    ASSERT_NE(cached, nullptr);
    EXPECT_FALSE(cached->Events);
    ASSERT_TRUE(cached->OnboardingEvents);
    EXPECT_TRUE(cached->OnboardingEvents->empty());
}

TEST_F(EventsModuleTest, AFreshAnswerIsCachedAndReturned) {
    server.Route("POST", EventsPath, ScriptedResponse(200, TwoEvents, "application/json"));
    auto load = module->LoadEvents();
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(TypeKeys(load.GetResult()), (std::vector<std::string>{"race_week", "cards"}));
    // Read through a separate cache object, so this checks the file and not something the module
    // keeps in memory.
    EXPECT_EQ(TypeKeys(FileDataCache<EventsCurrentResponse>(loggerFactory, CacheFile()).LoadData()),
              (std::vector<std::string>{"race_week", "cards"}));
    EXPECT_EQ(engine::ParseJson(LastRequest().body)["install_id"], "install-1");
    EXPECT_FALSE(Logged("Server is not accessed."));
}

TEST_F(EventsModuleTest, AFailedAnswerReturnsTheCacheAndLeavesItsFileByteForByte) {
    struct Case {
        int status;
        std::string body;
    };
    // A readable error, a server failure, and a success that is not JSON.
    const std::vector<Case> cases = {{404, R"({"error":"none"})"}, {500, ""}, {200, "<html>busy</html>"}};
    // The uneven spacing is deliberate: reading the cache and writing it again would be likely to
    // change the text, so equal bytes show that the file was left alone.
    const std::string cached = "{\"events\": [ {\"type_key\":\"kept\"} ] }";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        WriteText(CacheFile(), cached);
        server.Route("POST", EventsPath, ScriptedResponse(c.status, c.body, "application/json"));
        auto load = module->LoadEvents();
        ASSERT_TRUE(StillFramesUntil([&] { return load.IsCompleted(); }));
        // All three failures give the cached events and none of them faults the load, not even the
        // success status with an unreadable body.
        EXPECT_EQ(TypeKeys(load.GetResult()), (std::vector<std::string>{"kept"}));
        EXPECT_EQ(ReadText(CacheFile()), cached);
    }
}

TEST_F(EventsModuleTest, LoadsFindingTheServerAwayStartOneLoopThatAsksOnceASecondUntilItGetsThrough) {
    std::atomic<bool> back{false};
    std::atomic<int> answered{0};
    server.Route("POST", EventsPath, [&](const lexiburst::test::RecordedRequest&) {
        // The answer is chosen before the counter goes up. Once the test sees three answers, the
        // third is settled as a 503, and setting the flag afterwards can only affect the fourth.
        ScriptedResponse response = back ? ScriptedResponse(200, TwoEvents, "application/json") : ScriptedResponse(503, "");
        ++answered;
        return response;
    });
    for (int i = 0; i < 2; ++i) {
        auto load = module->LoadEvents();
        ASSERT_TRUE(StillFramesUntil([&] { return load.IsCompleted(); }));
        // The cache is empty as well, so the load completes with null and does not wait for the
        // loop.
        EXPECT_EQ(load.GetResult(), nullptr);
    }
    EXPECT_EQ(Lines(LogLevel::Info, std::string(Prefix) + "Start eventsXCacheUpdating.").size(), 1u);
    EXPECT_TRUE(Logged("EventsXCacheUpdating is already started."));
    // One request from each load; the loop has not sent any yet.
    ASSERT_EQ(server.RequestCount(), 2u);

    // The loop waits a second of frame time, however many frames pass.
    StepFrames(10, 0.0);
    // Only 0.9 of the second has passed, and the empty frames after it give a request sent too
    // early the chance to show itself.
    StepFrame(0.9);
    StepFrames(3, 0.0);
    // This wait is in real time, because a request that was sent would still need a moment to
    // reach the server.
    EXPECT_FALSE(server.WaitForRequestCount(3, std::chrono::milliseconds(200)));
    // Brings the frame time to 1.1 seconds, past the one-second wait.
    StepFrame(0.2);
    ASSERT_TRUE(StillFramesUntil([&] { return answered == 3; }));

    back = true;
    ASSERT_TRUE(FramesUntilWith([&] { return Logged("Stop eventsXCacheUpdating."); }, 0.25));
    // Two requests from the loads and two from the loop: the one answered with 503 and the one
    // that got through. The loop stops after the latter.
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(TypeKeys(FileDataCache<EventsCurrentResponse>(loggerFactory, CacheFile()).LoadData()),
              (std::vector<std::string>{"race_week", "cards"}));
}

TEST_F(EventsModuleTest, AFailureInTheRequestPathFailsTheLoad) {
    // Makes the request creator fail, so the error arises before anything is sent.
    creator->fail = true;
    auto load = module->LoadEvents();
    ASSERT_TRUE(StillFramesUntil([&] { return load.IsCompleted(); }));
    // This kind of error is passed on to the caller, unlike a failed answer from the server, which
    // falls back on the cache.
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(server.RequestCount(), 0u);
    // The handler is free again for the next load.
    creator->fail = false;
    server.Route("POST", EventsPath, ScriptedResponse(200, "{}", "application/json"));
    auto next = module->LoadEvents();
    ASSERT_TRUE(Finish(next));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST(EventsRecordsTest, ActivitiesKeepOnlyKnownTypesInTheOrderReceived) {
    struct Case {
        const char* activities;
        std::vector<ActivityType> expected;
    };
    // In the first case four activities come in and three remain: "quiz" is dropped and the others
    // keep their order. A null or missing type is dropped too and does not make the event
    // unreadable. The word "client_leaderboard" is read as Leaderboard.
    const std::vector<Case> cases = {
        {R"([{"type":"race"},{"type":"quiz"},{"type":"season_pass"},{"type":"client_leaderboard"}])",
         {ActivityType::Race, ActivityType::SeasonPass, ActivityType::Leaderboard}},
        {R"([{"type":"quiz"},{"type":null},{}])", {}},
        {R"([{"type":"objective"},{"type":"collection"},{"type":"leagues"}])",
         {ActivityType::Objective, ActivityType::Collection, ActivityType::Leagues}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activities);
        const auto event = engine::FromJson<EventModel>(engine::ParseJson(std::string(R"({"activities":)") + c.activities + "}"));
        std::vector<ActivityType> types;
        for (const auto& activity : event.Activities()) types.push_back(activity.Type);
        EXPECT_EQ(types, c.expected);
    }
}

TEST(EventsRecordsTest, NewCardsKeepTheirReceivedOrder) {
    // The values of "new" are 1, 0, 2 and absent, so "c" and "b" remain. Sorting by key would give
    // "b" first, which makes the received order visible.
    const auto collection = engine::FromJson<CollectionModel>(engine::ParseJson(
        R"({"cards":[{"asset_key":"c","new":1},{"asset_key":"a","new":0},{"asset_key":"b","new":2},{"asset_key":"d"}]})"));
    std::vector<std::string> keys;
    for (const auto& card : collection.GetNewCards()) keys.push_back(card.AssetKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "b"}));
}

TEST(EventsRecordsTest, APayloadRoundTripKeepsItsCompactText) {
    const std::string answer = R"({"events":[{"parameters":{"payload":{ "b" : [1, 2], "a" : {"x": "y"} }},
        "activities":[{"type":"season_pass","season_pass":{"payload":{"tiers": 3}}}]}]})";
    const auto first = JSON::Deserialize<EventsCurrentResponse>(answer);
    // Refers into the first response, which therefore has to stay alive until the comparison with
    // the second one.
    const auto& payload = first.Events->at(0).ParametersModel.Payload;
    ASSERT_TRUE(payload);
    // The spaces are gone, but "b" still comes before "a": the payload is compacted without its
    // keys being sorted.
    EXPECT_EQ(*payload, R"({"b":[1,2],"a":{"x":"y"}})");

    const std::string written = JSON::Serialize(first);
    // Written back as an object, not as a string holding one.
    EXPECT_TRUE(engine::ParseJson(written)["events"][0]["parameters"]["payload"].is_object());
    const auto second = JSON::Deserialize<EventsCurrentResponse>(written);
    EXPECT_EQ(second.Events->at(0).ParametersModel.Payload, payload);
    // The payload inside an activity follows the same rule as the one in the event's parameters,
    // after a full write and read.
    EXPECT_EQ(second.Events->at(0).Activities().at(0).SeasonPass->Payload, std::string(R"({"tiers":3})"));
}

TEST(EventsRecordsTest, APayloadThatIsNotAnObjectIsAReadingError) {
    // Payloads are held as text in the model, yet a JSON string is refused on reading: only an
    // object is turned into that text.
    EXPECT_THROW(JSON::Deserialize<EventsCurrentResponse>(R"({"events":[{"parameters":{"payload":"text"}}]})"),
                 engine::JsonError);
}

}  // namespace
