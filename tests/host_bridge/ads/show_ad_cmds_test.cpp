/*
 * Follows ads from request to callback through the interstitial command, the rewarded command and
 * the interstitial controller, with a scripted ad manager behind them. Tests set the fake's
 * fields, make the request and step frames, because an answer takes some frames unless the level
 * rule refuses the placement. Interstitial tests check that audio and the life countdowns are
 * restarted before the caller hears; rewarded tests check that exactly one answer arrives, after a
 * popup where the case calls for it. When the ad layer throws, one error is logged and the caller
 * is still answered once.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/state/debug_state.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/text/date_time.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"
#include "host_bridge/ads/show_interstitial_ad_ctrl.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_timer_commands.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "round/stats/game_stats.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/ads/ads_test_fixture.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

constexpr const char* kLivesTimer = PlayerLivesConstants::PlayerLivesTimerKey;
constexpr const char* kInfiniteTimer = PlayerLivesConstants::PlayerInfiniteLivesTimerKey;

// Shared set-up for the interstitial tests: countdowns that are due to run but missing, and a
// callback that looks for them at the moment it is called.
class ShowInterstitialAdCmdTest : public test::AdsTest {
protected:
    // Three lives of five, the next one due in 20 minutes, and an hour of
    // infinite lives begun now: both countdowns run, and the test takes
    // them away so that only a restart brings them back.
    void RunningCountdownsRemoved() {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        auto lives = std::make_shared<PlayerLivesConfigDataModel>();
        lives->enabled = true;
        lives->initialLives = 5;
        lives->lifeRefillPeriodInMin = 30;
        lives->infiniteLivesEnabled = true;
        lives->infiniteLivesDurationMinutes = 60;
        settings->playerLivesConfig = lives;
        GameSettingsConfigState::SetConfig(settings);
        const auto now = engine::DateTime::UtcNow();
        auto& data = PlayerLivesProgressionService::ProgressionData();
        data->playerLives = 3;
        // This field holds local-time ticks, while the grant below starts in UTC Unix seconds. Ten
        // of the 30 refill minutes have passed, which leaves the 20.
        data->lastLivesUsedTime = (now.ToLocalTime() - std::chrono::minutes(10)).TicksValue();
        auto grant = std::make_shared<PlayerInfiniteLivesDataModel>();
        grant->startTime = now.ToUnixSeconds();
        grant->durationMinutes = 60;
        data->infiniteLives = grant;
        PlayerActivityState::RemoveTimer(kLivesTimer);
        PlayerActivityState::RemoveTimer(kInfiniteTimer);
    }

    // Records, at the callback, whether the countdowns were back.
    std::function<void()> Callback() {
        // The timers are sampled inside the callback, since a check after stepping the frames
        // could not tell whether they came back before or after the caller was told.
        return [this] {
            ++calls;
            livesTimerAtCallback = PlayerActivityState::HasTimer(kLivesTimer);
            infiniteTimerAtCallback = PlayerActivityState::HasTimer(kInfiniteTimer);
        };
    }

    int calls = 0;
    bool livesTimerAtCallback = false;
    bool infiniteTimerAtCallback = false;
};

TEST_F(ShowInterstitialAdCmdTest, ARefusedPlacementCallsBackAtOnceAndRestartsNothing) {
    RunningCountdownsRemoved();
    // This adds to the config that RunningCountdownsRemoved installs, so that call has to come
    // first. Progress 3 means level 4, one short of the required 5.
    GameSettingsConfigState::GameSettingsConfig->adsConfig = engine::FromJson<std::shared_ptr<AdsConfigDataModel>>(
        engine::ParseJson(R"({"enabled":true,"interstitialStartLevelConfig":{"placementLevelRequirements":{"game_end_win":5}}})"));
    ChapterProgressionService::ProgressionData()->totalLevelProgress = 3;
    ShowInterstitialAdCmd::Execute(AdPlacementIds::InterstitialGameEndWin, Callback());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(livesTimerAtCallback);
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_EQ(audio->restarts, 0);
}

struct InterstitialCase {
    const char* name;
    bool wasShown;
    const char* finishLine;
};

void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }

class InterstitialOutcomeTest : public ShowInterstitialAdCmdTest,
                                public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialOutcomeTest, TheCallerHearsFiveFramesAfterTheAdWithAudioAndCountdownsBack) {
    RunningCountdownsRemoved();
    ads->wasShown = GetParam().wasShown;
    // Only a shown ad is held open; a refused one has nothing to wait for, so its frame count
    // starts without FinishHeld.
    ads->holdTask = GetParam().wasShown;
    ShowInterstitialAdCmd::Execute("game_end_lose", Callback());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[ShowInterstitialAdCmd] START show interstitial ad"));
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"game_end_lose"});
    if (GetParam().wasShown) {
        // Ten frames are twice the five-frame wait, so a wait counted from the request and not
        // from the ad's end would show up here.
        StepFrames(10);
        EXPECT_EQ(calls, 0) << "the ad is still on screen";
        ads->FinishHeld(true);
    }
    // Four frames must be too few and six enough, which brackets the five-frame wait without
    // depending on the exact frame in which the count starts.
    StepFrames(4);
    EXPECT_EQ(calls, 0);
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().Contains(LogLevel::Info, GetParam().finishLine));
    EXPECT_EQ(audio->restarts, 1);
    EXPECT_TRUE(livesTimerAtCallback);
    EXPECT_TRUE(infiniteTimerAtCallback);
    StepFrames(10);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, InterstitialOutcomeTest,
    ::testing::Values(InterstitialCase{"shown", true, "[ShowInterstitialAdCmd] FINISH show interstitial ad - result = True"},
                      InterstitialCase{"refused", false,
                                       "[ShowInterstitialAdCmd] FINISH show interstitial ad - result = False"}),
    [](const ::testing::TestParamInfo<InterstitialCase>& info) { return std::string(info.param.name); });

// The countdowns are rebuilt lives first, then infinite lives: the order the
// registry then ticks them in.
TEST_F(ShowInterstitialAdCmdTest, TheCountdownsAreRebuiltLivesFirst) {
    RunningCountdownsRemoved();
    // Started in the reverse of the expected order, so the later flip to lives first can only come
    // from the command's rebuild. The first tick confirms this starting order; without it the
    // final check could pass with nothing rebuilt.
    PlayerInfiniteLivesTimerCommands::StartTimer();
    PlayerLivesTimerCommands::StartTimer();
    std::vector<std::string> ticks;
    PlayerLivesEvents::OnLivesRestoringTimerTick.Add([&](int) { ticks.push_back("lives"); });
    PlayerLivesEvents::OnInfiniteLivesTimerTick.Add([&](int) { ticks.push_back("infinite"); });
    TimeElapsedCmd::Second();
    ASSERT_EQ(ticks, (std::vector<std::string>{"infinite", "lives"}));
    ticks.clear();
    ads->wasShown = false;
    ShowInterstitialAdCmd::Execute("game_end_lose", Callback());
    StepFrames(7);
    ASSERT_EQ(calls, 1);
    TimeElapsedCmd::Second();
    EXPECT_EQ(ticks, (std::vector<std::string>{"lives", "infinite"}));
}

// The caller must be told even after a failure, as a game waiting for the callback would otherwise
// never move on.
TEST_F(ShowInterstitialAdCmdTest, AThrowingAdLayerLogsOneErrorAndCallsBackOnce) {
    ads->throwOnShow = true;
    ShowInterstitialAdCmd::Execute("game_end_win", Callback());
    StepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[ShowInterstitialAdCmd] Showing the interstitial ad failed: the ad layer failed"));
}

// The rewarded video, from the player's request to the caller's answer.
struct RewardedCase {
    const char* name;
    bool cached;
    bool debug;
    bool wasShown;
    bool taskResult;
    bool popupPanel;
    std::optional<bool> confirm;  // the popup's answer: confirm, deny, or none shown
    bool expected;
    int playOnUsed;
    const char* header;  // the popup's header, or "" for none
};

void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

// Builds the popup only for cases that ask for it. Otherwise popup and manager stay null, and such
// a case must have an empty header.
class ShowRewardedAdCmdTest : public test::AdsTest, public ::testing::WithParamInterface<RewardedCase> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        if (!GetParam().popupPanel) return;
        auto* canvas = test::MakeRootCanvas("Panels");
        popup = test::AddPanel<ConfirmationPopupUIPanel>("Confirmation", canvas->sceneObject());
        popup->headerText = engine::CreateUIObject("Header", popup->sceneObject())->AddComponent<engine::Text>();
        popup->bodyText = engine::CreateUIObject("Body", popup->sceneObject())->AddComponent<engine::Text>();
        popup->confirmButton = test::AddButton("Confirm", popup->sceneObject());
        popup->denyButton = test::AddButton("Deny", popup->sceneObject());
        manager = test::MakeManager(canvas);
        StepFrame();
    }

    ConfirmationPopupUIPanel* popup = nullptr;
    UIManager* manager = nullptr;
};

TEST_P(ShowRewardedAdCmdTest, TheCallerHearsOnceWhetherTheRewardWasEarned) {
    const RewardedCase& c = GetParam();
    ads->cachedRewardedVideo = c.cached;
    ads->wasShown = c.wasShown;
    ads->taskResult = c.taskResult;
    if (c.debug) {
        DebugMode();
        DebugState::SetDebugAdsEnabled(true);
    }
    // Each answer is kept, so a double callback gives a vector of two and fails the comparison at
    // the end.
    std::vector<bool> answers;
    ShowRewardedAdCmd::Execute(AdPlacementIds::RewardVideoPlayRevive, [&](bool success) { answers.push_back(success); });
    StepFrames(10);
    // An empty header means no popup is expected, so popup and manager are dereferenced only
    // inside this block.
    if (*c.header) {
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(manager->ActivePanel(), popup);
        EXPECT_EQ(popup->headerText->text, c.header);
        EXPECT_TRUE(answers.empty()) << "nothing is answered before the player closes the popup";
        if (std::string(c.header) == "No Ads") {
            EXPECT_EQ(popup->bodyText->text, "No ads available");
            EXPECT_FALSE(popup->denyButton->sceneObject()->activeSelf());
        } else {
            EXPECT_EQ(popup->bodyText->text, "Do you want the ad to succeed or fail?");
            EXPECT_TRUE(popup->denyButton->sceneObject()->activeSelf());
        }
        // A popup case without a confirm value would be confirmed; in the table below, each case
        // with a header sets one.
        if (c.confirm.value_or(true))
            popup->OnConfirm();
        else
            popup->OnDeny();
        StepFrames(10);
        EXPECT_NE(manager->ActivePanel(), popup) << "the popup closes";
    }
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    // The count goes up with an earned reward, except in debug_no_panel, which answers true yet
    // expects 0.
    EXPECT_EQ(GameStats::RoundStatsData.playOnUsedCount, c.playOnUsed);
    // This says that the ad manager was asked, not that an ad was seen: the refused case expects
    // one request although wasShown is false.
    const bool played = c.cached && !c.debug;
    EXPECT_EQ(ads->rewardedVideos.size(), played ? 1u : 0u);
}

// The inputs are chosen so that a false answer has one explanation. skipped differs from watched
// only in taskResult; none_cached has wasShown and taskResult true, so its false comes from the
// empty cache; debug_deny has a cached ad that would have earned the reward, so its false comes
// from the popup.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowRewardedAdCmdTest,
    ::testing::Values(
        RewardedCase{"watched", true, false, true, true, true, std::nullopt, true, 1, ""},
        RewardedCase{"skipped", true, false, true, false, true, std::nullopt, false, 0, ""},
        RewardedCase{"refused", true, false, false, false, true, std::nullopt, false, 0, ""},
        RewardedCase{"none_cached", false, false, true, true, true, true, false, 0, "No Ads"},
        RewardedCase{"none_cached_no_panel", false, false, true, true, false, std::nullopt, false, 0, ""},
        RewardedCase{"debug_confirm", true, true, true, true, true, true, true, 1, "Ad Outcome"},
        RewardedCase{"debug_deny", true, true, true, true, true, false, false, 0, "Ad Outcome"},
        RewardedCase{"debug_no_panel", true, true, true, true, false, std::nullopt, true, 0, ""}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

class RewardedFaultTest : public test::AdsTest {};

TEST_F(RewardedFaultTest, AThrowingAdLayerLogsOneErrorAndAnswersFalseOnce) {
    ads->cachedRewardedVideo = true;
    ads->throwOnShow = true;
    std::vector<bool> answers;
    ShowRewardedAdCmd::Execute("powerups_rewarded", [&](bool success) { answers.push_back(success); });
    StepFrames(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ShowRewardedAdCmd] Showing the rewarded video failed: the ad layer failed"));
}

// Drives the controller as a component in a scene: its fields are set, ShowAd is called, and
// completion is heard through onAdCompleted.
class ShowInterstitialAdCtrlTest : public test::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        ctrl = engine::SceneObject::Create("Ad")->AddComponent<ShowInterstitialAdCtrl>();
        ctrl->onAdCompleted.Add([this] { ++completed; });
        StepFrame();
    }
    ShowInterstitialAdCtrl* ctrl = nullptr;
    int completed = 0;
};

TEST_F(ShowInterstitialAdCtrlTest, TheAdShowsAFrameAndTheDelayInScaledTimeLater) {
    ctrl->showAdDelay = 1.0f;
    ctrl->placementId = AdPlacementIds::InterstitialSettingsToRestart;
    // At half speed, one second of scaled time takes two unscaled ones. With a step of 1/60 s, for
    // example, that is 120 frames, so 100 fall short and 130 are enough.
    engine::Time::timeScale = 0.5f;
    ctrl->ShowAd();
    StepFrames(100);  // a frame, then 50 frames' worth of half-speed time
    EXPECT_TRUE(ads->interstitials.empty()) << "half speed makes the second last two";
    StepFrames(30);
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"settings_to_restart"});
    // These frames cover the five-frame wait between the end of the ad and the callback.
    StepFrames(10);
    EXPECT_EQ(completed, 1);
    // timeScale is static state, so it is put back here. The checks above are EXPECTs, which do
    // not return early, so a failed one still reaches this line.
    engine::Time::timeScale = 1.0f;
}

TEST_F(ShowInterstitialAdCtrlTest, APlacementOfNoneIsLoggedAndCompletesAtOnce) {
    // placementId is left at its default. The listener still hears a completion, so whatever
    // follows the ad can carry on.
    ctrl->ShowAd();
    StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace lexiburst
