/*
 * Checks when a level's first played word produces a Game_Start event and what that event
 * describes. The fixture brings the host up and fills the static chapter, level and player state;
 * each test then adds the trigger component to a scene object and raises the played-word event,
 * which the trigger answers by reading that state and sending to the recording sink.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "host_bridge/analytics/trigger_game_start_ctrl.h"
#include "meta/levels/chapters_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/host_bridge/analytics/game_analytics_test_support.h"

namespace lexiburst {
namespace {

using engine::Json;

class TriggerGameStartCtrlTest : public test::GameAnalyticsTest {
protected:
    void SetUp() override {
        GameAnalyticsTest::SetUp();
        BringUpHost();
        auto entry = std::make_shared<GsLevelDataWrapper>();
        entry->BankId = 11;
        entry->LevelLayoutId = 22;
        entry->Number = 2;
        // The described entry sits at index 1, matching the active index set below. The blank one
        // in front of it only fills index 0.
        ChaptersState::RawLevelsData = {std::make_shared<GsLevelDataWrapper>(), entry};
        ChaptersState::CurrentChapterId = 4;
        LevelState::ActiveLevelIndex = 1;
        PlayerStatsProgressionService::ProgressionData()->gamesPlayed = 7;
    }

    // Raises the event directly, so no board or real word is needed. The trigger has to be enabled
    // by then to hear it.
    static void PlayWord() { GameEvents::PlayedWordFinished.Raise(std::make_shared<PlayedWordDataModel>()); }
    std::size_t GameStarts() const { return sink->Named("Game_Start").size(); }
};

TEST_F(TriggerGameStartCtrlTest, TheFirstWordOfEachEnableSendsOneGameStart) {
    auto* trigger = engine::SceneObject::Create("Level")->AddComponent<TriggerGameStartCtrl>();
    // Starting without a session matters: the one found after the first word must have come from
    // handling that word.
    ASSERT_EQ(LevelProgressionState::Session(), nullptr);
    PlayWord();
    PlayWord();
    ASSERT_EQ(GameStarts(), 1u);
    ASSERT_NE(LevelProgressionState::Session(), nullptr) << "the round has a session from its first word";
    EXPECT_EQ(bfn::ToJson(sink->Named("Game_Start")[0]->Payload),
              Json({{"chapter_set_id", 4},
                    {"level_bank_id", 11},
                    {"level_id", 22},
                    {"level", 2},
                    {"game_round_id", LevelProgressionState::Session()->gameRoundId},
                    {"game_round_ordinal", 7}}));

    trigger->SetEnabled(false);
    PlayWord();
    EXPECT_EQ(GameStarts(), 1u) << "a disabled trigger hears nothing";
    trigger->SetEnabled(true);
    PlayWord();
    // Enabling arms the trigger for one more event, so of these two words only the first counts
    // and the total goes from 1 to 2.
    PlayWord();
    EXPECT_EQ(GameStarts(), 2u);
}

TEST_F(TriggerGameStartCtrlTest, AFirstWordThatEndedTheRoundLeavesNoNewSessionBehind) {
    engine::SceneObject::Create("Level")->AddComponent<TriggerGameStartCtrl>();
    // Set before the word is played, so the round already counts as ended when the trigger hears
    // it. The event is still sent, but without a round id, and no session is created.
    GameplayEndingState::GameEndTriggered = true;
    PlayWord();
    ASSERT_EQ(GameStarts(), 1u) << "the round did start";
    EXPECT_TRUE(sink->Named("Game_Start")[0]->Payload.at("game_round_id").IsAbsent());
    EXPECT_EQ(LevelProgressionState::Session(), nullptr);
}

TEST_F(TriggerGameStartCtrlTest, NoLevelEntryToDescribeSendsNothing) {
    struct Case {
        const char* what;
        int index;
    };
    // The chapter has two entries, so index 2 is the first one past its end. Index 0 is in range,
    // but its entry is set to null below.
    for (const Case c : {Case{"no chapter level", -1}, Case{"past the chapter", 2}, Case{"an empty entry", 0}}) {
        SCOPED_TRACE(c.what);
        LevelState::ActiveLevelIndex = c.index;
        if (c.index == 0) ChaptersState::RawLevelsData[0] = nullptr;
        auto* object = engine::SceneObject::Create("Level");
        object->AddComponent<TriggerGameStartCtrl>();
        PlayWord();
        EXPECT_EQ(GameStarts(), 0u);
        // The old trigger has to be gone before the next case plays its word, or two triggers
        // would be listening at once.
        engine::Destroy(object);
        StepFrame();
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
