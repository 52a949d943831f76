/*
 * Runs EndGameplayCmd with the reasons None, Success and Fail on a fresh round and checks the log,
 * progress, revive cache, panels and lives it leaves behind. SetUp puts two panels under a UI
 * manager, so a test can ask which one became active, and listens to GameplayEnded to record the
 * reasons announced. Two parameterised suites build on that fixture, one over the reasons and one
 * over lives configurations. The state involved is static, so a test prepares it before calling
 * Execute and reads the same statics afterwards.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level_end/level_end_popup_completed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst {
namespace {

class EndGameplayTest : public test::RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        noMovesLeft = test::AddPanel<NoMovesLeftUIPanel>("NoMovesLeft", canvas->sceneObject());
        completed = test::AddPanel<LevelEndPopupCompletedUIPanel>("Completed", canvas->sceneObject());
        test::MakeManager();
        // The listener samples GameEndTriggered while the event is being raised. Reading the flag
        // after Execute returns could not tell whether the round was closed before or after the
        // announcement.
        GameEvents::GameplayEnded.Add([this](GameEndReason reason) {
            ends.push_back(reason);
            endedBeforeAnnounced = GameplayEndingState::GameEndTriggered;
        });
    }
    static ChapterProgressionDataModel& Chapters() { return *ChapterProgressionState::ChapterProgressionData(); }
    // The lookup's result is dereferenced at once, so it has to yield a record for the level asked
    // about.
    static int Attempts(int level) { return ChapterProgressionState::GetEncounteredLevelDataForLevel(level)->attempts; }

    NoMovesLeftUIPanel* noMovesLeft = nullptr;
    LevelEndPopupCompletedUIPanel* completed = nullptr;
    std::vector<GameEndReason> ends;
    // Overwritten by each announcement, so it describes the latest one. It starts false, so a
    // round that is never announced fails the check too.
    bool endedBeforeAnnounced = false;
};

struct ReasonCase {
    GameEndReason reason;
    const char* logged;  // the reason's own line, or none
};
// GoogleTest finds this overload through the type's namespace and prints the reason's name in a
// failure message instead of the struct's bytes.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << GameEndReasonName(c.reason); }

class EndReasonTest : public EndGameplayTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(EndReasonTest, EachReasonRunsItsStepsThenClosesAndAnnouncesTheRound) {
    const auto reason = GetParam().reason;
    EndGameplayCmd::Execute(reason);
    EXPECT_TRUE(Logged("[LX-319][EndGameplayCmd] -> gameEndReason: " + std::string(GameEndReasonName(reason))));
    // A null line skips the check: None is expected to log just the general line that carries its
    // name.
    if (GetParam().logged) {
        EXPECT_TRUE(Logged(GetParam().logged));
    }
    // Comparing the whole vector catches a missing announcement as well as a repeated one.
    EXPECT_EQ(ends, std::vector{reason});
    EXPECT_TRUE(endedBeforeAnnounced) << "the round is closed before it is announced";
}

// The reason's name becomes the test's suffix, so the names have to be distinct and made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Reasons, EndReasonTest,
                         ::testing::Values(ReasonCase{GameEndReason::None, nullptr},
                                           ReasonCase{GameEndReason::Success, "Game Success!"},
                                           ReasonCase{GameEndReason::Fail, "Game Fail!"}),
                         [](const auto& info) { return std::string(GameEndReasonName(info.param.reason)); });

TEST_F(EndGameplayTest, AWinMovesTheProgressOnAndClearsTheLevelProgression) {
    SaveRound();
    // A count other than zero makes the reset visible; with 0 here the later check would pass even
    // if nothing were cleared.
    LevelProgressionService::ProgressionData()->revives = 2;
    EndGameplayCmd::Execute(GameEndReason::Success);
    EXPECT_EQ(Chapters().currentLevelProgress, 1);
    EXPECT_EQ(LevelProgressionState::Session(), nullptr);
    EXPECT_EQ(LevelProgressionService::ProgressionData()->revives, 0);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), completed);
}

TEST_F(EndGameplayTest, AReplayOfAnEarlierLevelLeavesTheProgress) {
    // Progress 2 with level 0 active makes this a replay. Adding one to the progress would give 3
    // and taking the played index plus one would give 1, so an unchanged 2 rules out both.
    Chapters().currentLevelProgress = 2;
    PlayLevel(0);
    EndGameplayCmd::Execute(GameEndReason::Success);
    EXPECT_EQ(Chapters().currentLevelProgress, 2);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), completed) << "the panels still show";
}

TEST_F(EndGameplayTest, AFailureSetsTheRoundAsideForARevive) {
    const auto saved = SaveRound();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    // Both sides are shared pointers, so this asks for the very session that was saved and not for
    // an equal copy. Holding `saved` also keeps that object alive once the progression has dropped
    // it.
    EXPECT_EQ(ReviveState::CachedReviveSessionLevelProgression, saved);
    EXPECT_EQ(LevelProgressionState::Session(), nullptr) << "dropped from the saved file";
    EXPECT_EQ(Attempts(0), 1);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), noMovesLeft);
    const auto data = noMovesLeft->PanelDataAs<NoMovesLeftPanelData>();
    // Stops the test here when the panel got no data, because the next check dereferences it.
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->reviveEnabled) << "no economy config, no revive";
}

struct LivesCase {
    const char* name;
    // A null JSON value stands for settings that have no lives section at all.
    engine::Json livesConfig;
    // Lives expected after the failure, out of the 3 the test starts with.
    int livesLeft;
};
void PrintTo(const LivesCase& c, std::ostream* os) { *os << c.name; }

class FailureLivesTest : public EndGameplayTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(FailureLivesTest, WithoutARevivePlayOnALifeIsTakenAtOnceWhenLivesAreOn) {
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->playerLivesConfig = test::PlayerLivesRecord(GetParam().livesConfig);
    GameSettingsConfigState::SetConfig(settings);
    PlayerLivesProgressionService::ProgressionData()->playerLives = 3;
    EndGameplayCmd::Execute(GameEndReason::Fail);
    EXPECT_EQ(PlayerLivesProgressionService::ProgressionData()->playerLives, GetParam().livesLeft);
    // False in all three cases: no economy config is set, so no revive is offered and there is
    // nothing to defer the loss for.
    EXPECT_FALSE(PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel);
}

// A life is lost just where the section exists and is enabled, 3 - 1 = 2. A missing section
// behaves like one that is switched off and leaves 3.
INSTANTIATE_TEST_SUITE_P(Lives, FailureLivesTest,
                         ::testing::Values(LivesCase{"no_lives_section", nullptr, 3},
                                           LivesCase{"lives_off", {{"enabled", false}}, 3},
                                           LivesCase{"lives_on", {{"enabled", true}}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
