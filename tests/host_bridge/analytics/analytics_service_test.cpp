/*
 * Runs AnalyticsService over the real pipeline and covers its start-up events, suspend and resume
 * on focus changes, the sends made during a round, and sends that throw. A test starts the
 * service, may connect it to an engine-events service, fills the holder through Round and then
 * reads the names and payloads that were captured. Focus changes reach the sink only when a frame
 * is stepped, so those tests raise the event, step and then look. Time moves only when a test
 * assigns to the fixture's clock value.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "foundation/events/engine_events_service.h"
#include "host_bridge/analytics/analytics_service.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/host_bridge/analytics/game_analytics_test_support.h"
#include "tests/sdk/analytics/sinks/host_proxy_fakes.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::Json;

// The service over the real pipeline, on the manual clock, with "now" pinned.
class AnalyticsServiceTest : public test::GameAnalyticsTest {
protected:
    void SetUp() override {
        GameAnalyticsTest::SetUp();
        StartPipeline();
        // The lambda reads the member at each call, so a later assignment to it changes the
        // service's time at once.
        DateTime::SetUtcClock([this] { return now; });
        // InfoLine looks for lines at Info level, so the loggers have to let that level through.
        loggers->Settings().SetLogLevel(bfn::LogLevel::Info);
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture and must be gone before the fixture
        // is destroyed.
        DateTime::SetUtcClock({});
        GameAnalyticsTest::TearDown();
    }

    // Sets the start-up flag before Initialize, because the start events are sent from within that
    // call. Without a target the service sends to the fixture's pipeline; a given target replaces
    // the pipeline altogether, and then the capturing sink sees nothing.
    AnalyticsService* StartService(bool firstStartup, std::shared_ptr<bfn::IAnalytics> to = nullptr) {
        appInfo->firstStartup = firstStartup;
        auto* service = engine::SceneObject::Create("AnalyticsService")->AddComponent<AnalyticsService>();
        service->Initialize(to ? to : analytics, appInfo, loggers->GetLogger<AnalyticsService>());
        return service;
    }

    // A service in gameplay whose focus follows the engine-events service.
    AnalyticsService* InGameplay() {
        AnalyticsService* service = StartService(false);
        events = engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventsService>();
        service->RegisterWithEngineEventsService(*events);
        service->SetState(true);
        // Drops the App_Start sent by StartService, so that a test sees only what follows its own
        // focus changes.
        sink->events.clear();
        return service;
    }

    // Derives the round's values from the seed, so a payload shows which call filled the holder:
    // seed 2 gives level bank id 20 and round id "round-2".
    static void Round(AnalyticsService& service, int seed, const std::string& levelId, int userLevel) {
        CoreGameplayDataHolder& holder = *service.CoreGameplayData();
        holder.UpdateSeed(seed);
        holder.UpdateLevelBankId(seed * 10);
        holder.UpdateLevelId(levelId);
        holder.UpdateGameRoundId("round-" + std::to_string(seed));
        holder.UpdateUserLevel(userLevel);
    }

    bool InfoLine(const std::string& line) { return log().ContainsSubstring(engine::LogLevel::Info, line); }

    DateTime now = DateTime(2024, 3, 5, 10, 15, 30, 0, engine::DateTimeKind::Utc);
    std::shared_ptr<analytics_sinks_test::FakeAppInfo> appInfo = std::make_shared<analytics_sinks_test::FakeAppInfo>();
    std::shared_ptr<bfn::LoggerFactory> loggers = std::make_shared<bfn::LoggerFactory>();
    // Not owned: it points to a component on a scene object and stays null until InGameplay or the
    // test itself creates one.
    EngineEventsService* events = nullptr;
};

TEST_F(AnalyticsServiceTest, AFirstStartSendsAppStartThenTheFirstOpenAndALaterStartOnlyAppStart) {
    AnalyticsService* first = StartService(true);
    EXPECT_EQ(sink->Names(), (std::vector<std::string>{"App_Start", "User_Funnel"}));
    // The funnel step's arguments are looked up in the event's Data, whereas the other tests read
    // Payload.
    EXPECT_EQ(bfn::ToJson(sink->Named("User_Funnel")[0]->Data),
              Json({{"argument_type", "ftue"}, {"argument_value", "first_app_open"}}));
    EXPECT_TRUE(InfoLine("[AnalyticsService] User funnel: first_app_open"));
    ASSERT_NE(first->GameData(), nullptr);
    EXPECT_EQ(first->GameData()->sceneObject(), first->sceneObject());

    sink->events.clear();
    StartService(false);
    EXPECT_EQ(sink->Names(), std::vector<std::string>{"App_Start"});
}

TEST_F(AnalyticsServiceTest, ASecondInitialisationKeepsItsOneHolderAndCounter) {
    AnalyticsService* service = StartService(false);
    CoreGameplayDataHolder* holder = service->CoreGameplayData();
    GameDataCounter* counter = service->GameData();
    // Pointer equality alone would miss a second component that was added and then ignored, so the
    // components on the object are counted as well.
    service->Initialize(analytics, appInfo, nullptr);
    EXPECT_EQ(service->CoreGameplayData(), holder);
    EXPECT_EQ(service->GameData(), counter);
    EXPECT_EQ(service->sceneObject()->GetComponents<CoreGameplayDataHolder>().size(), 1u);
    EXPECT_EQ(service->sceneObject()->GetComponents<GameDataCounter>().size(), 1u);
}

// The first suspension falls at 10:15:30 with seed 1, the second at 10:17:00 with seed 2, and the
// resume at 10:18:00 with seed 3. One Game_Suspend goes out, carrying seed 2 and 10:17:00: the
// later suspension replaces the earlier one, and its values are those of the moment focus was
// lost, not of the moment of sending.
TEST_F(AnalyticsServiceTest, TwoSuspensionsThenAResumeSendTheSecondSuspensionJustBeforeTheResume) {
    AnalyticsService* service = InGameplay();
    Round(*service, 1, "level-001", 1);
    events->FocusChanged.Raise(false);
    Round(*service, 2, "level-002", 2);
    now = now.AddSeconds(90);
    events->FocusChanged.Raise(false);
    Round(*service, 3, "level-003", 3);
    // Moves time on once more, so that a called_at taken at the resume would read 10:18:00 and
    // fail the comparison.
    now = now.AddSeconds(60);
    events->FocusChanged.Raise(true);
    EXPECT_TRUE(sink->events.empty()) << "nothing goes out before the next step of the main loop";

    StepFrame();
    EXPECT_EQ(sink->Names(), (std::vector<std::string>{"Game_Suspend", "Game_Resume"}));
    EXPECT_EQ(bfn::ToJson(sink->Named("Game_Suspend")[0]->Payload),
              Json({{"seed", 2},
                    {"level_bank_id", 20},
                    {"level_id", "level-002"},
                    {"game_round_id", "round-2"},
                    {"user_level", 2},
                    {"called_at", "2024-03-05T10:17:00.0000000Z"}}));
    // The resume reports the holder's current values and has no called_at.
    EXPECT_EQ(bfn::ToJson(sink->Named("Game_Resume")[0]->Payload),
              Json({{"seed", 3},
                    {"level_bank_id", 30},
                    {"level_id", "level-003"},
                    {"game_round_id", "round-3"},
                    {"user_level", 3}}));
    // Once sent, the stored suspension is cleared; otherwise the second resume below would send it
    // again.
    EXPECT_FALSE(service->suspendData.has_value());
    EXPECT_TRUE(InfoLine("[AnalyticsService] Game suspended"));
    EXPECT_TRUE(InfoLine("[AnalyticsService] Game resumed"));

    sink->events.clear();
    events->FocusChanged.Raise(true);
    StepFrame();
    EXPECT_EQ(sink->Names(), std::vector<std::string>{"Game_Resume"}) << "a resume alone";
}

TEST_F(AnalyticsServiceTest, FocusChangesOutsideGameplaySendNothing) {
    AnalyticsService* service = InGameplay();
    // The focus subscription was made in InGameplay, so it is the state alone that is changed here
    // before the focus events.
    service->SetState(false);
    events->FocusChanged.Raise(false);
    events->FocusChanged.Raise(true);
    // Several frames are stepped because a send would be deferred to a later frame; checking
    // straight after the events would prove nothing.
    StepFrames(3);
    EXPECT_TRUE(sink->events.empty());
    EXPECT_FALSE(service->suspendData.has_value());
}

TEST_F(AnalyticsServiceTest, TheRoundOperationsSendTheHoldersValues) {
    AnalyticsService* service = StartService(false);
    Round(*service, 5, "level-005", 5);
    sink->events.clear();
    service->LevelProgression(6);
    service->PowerupsTransaction("powerup-board-blast", -1, 2, 17);
    service->RewardsReceived("coins", 50, 120);
    service->GameCenter(true, false, true);
    // This call comes last, yet Game_Center remains the last name in the list, so it adds no event
    // of its own.
    service->PlayerProgression();
    EXPECT_EQ(sink->Names(), (std::vector<std::string>{"Level_Progression", "Level_Progression_1",
                                                       "Powerups_Transaction", "Reward_Received", "Game_Center"}))
        << "the first level progression is also its first milestone";
    // The values shared by the three round events. They leave out user_level, which the suspend
    // and resume payloads do have; each expected payload below extends its own copy.
    const Json round = {{"seed", 5}, {"level_bank_id", 50}, {"level_id", "level-005"}, {"game_round_id", "round-5"}};
    Json progression = round;
    // The current level is the argument of the call, 6, and not the holder's user level, 5.
    progression["current_level"] = 6;
    progression["attempts_at_level"] = 0;
    EXPECT_EQ(bfn::ToJson(sink->Named("Level_Progression")[0]->Payload), progression);
    Json powerups = round;
    powerups.update({{"type", "powerup-board-blast"}, {"value", -1}, {"balance", 2}, {"tiles_remaining", 17}});
    EXPECT_EQ(bfn::ToJson(sink->Named("Powerups_Transaction")[0]->Payload), powerups);
    Json reward = round;
    reward.update({{"type", "coins"}, {"value", 50}, {"balance", 120}});
    EXPECT_EQ(bfn::ToJson(sink->Named("Reward_Received")[0]->Payload), reward);
    EXPECT_EQ(bfn::ToJson(sink->Named("Game_Center")[0]->Payload),
              Json({{"game_center_enabled", true}, {"gdpr_consent_status", false}, {"logged", true}}));
    for (const char* line : {"[AnalyticsService] Level progression 6", "[AnalyticsService] PowerupsTransaction",
                             "[AnalyticsService] Rewards received", "[AnalyticsService] Game Center event"})
        EXPECT_TRUE(InfoLine(line)) << line;
}

TEST_F(AnalyticsServiceTest, AThrowingSendIsLoggedAsAnErrorAndTheServiceGoesOn) {
    auto failing = std::make_shared<test::RecordingHostAnalytics>();
    failing->failure = "queue full";
    AnalyticsService* service = StartService(true, failing);
    // The recorder keeps an event even when the send then throws, so its list counts attempts, not
    // successes. Both start events fail, which gives the two errors below.
    EXPECT_EQ(failing->events.size(), 2u) << "the funnel step is tried after the failed app start";
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "queue full"));

    // Wired by hand because InGameplay would start a service on the fixture's pipeline instead of
    // the failing one.
    events = engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventsService>();
    service->RegisterWithEngineEventsService(*events);
    service->SetState(true);
    events->FocusChanged.Raise(false);
    events->FocusChanged.Raise(true);
    StepFrame();
    EXPECT_TRUE(service->suspendData.has_value()) << "kept for the next resume";
    // From here sends succeed. The next resume first sends the suspension that was kept and only
    // then clears it.
    failing->failure.reset();
    events->FocusChanged.Raise(true);
    StepFrame();
    EXPECT_FALSE(service->suspendData.has_value());
    std::vector<std::string> names;
    for (const auto& event : failing->events) names.push_back(event->Name);
    // Six attempts: two at start-up, two in the frame where both sends failed, and two in the
    // frame after the failure was lifted. The failed suspend did not stop the resume behind it
    // from being tried.
    EXPECT_EQ(names, (std::vector<std::string>{"App_Start", "User_Funnel", "Game_Suspend", "Game_Resume",
                                               "Game_Suspend", "Game_Resume"}));
}

}  // namespace
}  // namespace lexiburst
