/*
 * Drives the tutorial's controllers frame by frame on a board scene: the pointing hand, the tile
 * backs, the description, the funnel reports and the step sequence itself. The controllers share
 * TutorialState and react to static events, so a test sets the mode and the tutorial data first,
 * then creates the component, then raises events or lets the board raise them. Waits are bounded
 * by a number of frames, and played words are simulated by raising their started and finished
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/start_up/chapter_state.h"
#include "host_bridge/analytics/send_ftue_event.h"
#include "mechanics/tutorial/tutorial_description_ctrl.h"
#include "mechanics/tutorial/tutorial_ftue_hand_ctrl.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "mechanics/tutorial/tutorial_tile_back_ctrl.h"
#include "mechanics/tutorial/word_game_tutorial_ctrl.h"
#include "mechanics/tutorial/word_game_tutorial_sequencing_ctrl.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/missions/level_mission_state.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/mechanics/tutorial/tutorial_test_helpers.h"

namespace lexiburst {
namespace {

// One frame at 60 a second, for the test that adds up elapsed time itself.
constexpr float kFrame = 1.0f / 60.0f;

class TutorialControllersTest : public test::BoardSceneTest {
protected:
    // Three two-letter steps, with the mode and data in place before a test adds any controller.
    // Tests that need another mode or no data override this first.
    void SetUp() override {
        BoardSceneTest::SetUp();
        GameState::SetGameMode(GameMode::Tutorial);
        TutorialState::CurrentTutorialData = test::MakeTutorial({"ab", "cd", "ef"});
        TutorialState::CurrentTutorialStepIndex = 0;
    }

    // The first step's hand: on at once, a quick fade, across the top row.
    static std::shared_ptr<TutorialStepFtueHandDataModel> QuickHand() {
        auto hand = std::make_shared<TutorialStepFtueHandDataModel>();
        hand->handFadeInTime = 0.1f;
        hand->waitForHandFadeIn = true;
        hand->pathCellCoordinates = {{0, 0}, {0, 1}};
        hand->handMoveTimePerTile = 0.5f;
        hand->delayBeforeFadingHandOut = 0.2f;
        hand->delayBetweenRepeat = 0.2f;
        // The wait that the touch test measures, counted from the release.
        hand->delayAfterInput = 0.5f;
        return hand;
    }

    TutorialFtueHandCtrl* AddHand() {
        auto* object = engine::SceneObject::Create("TutorialHand");
        // Inactive while it is being wired, so that the controller first wakes with its hand and
        // sprites already set.
        object->SetActive(false);
        auto* ctrl = object->AddComponent<TutorialFtueHandCtrl>();
        handObject = engine::SceneObject::Create("Hand", object);
        sprite = engine::SceneObject::Create("HandSprite", handObject)->AddComponent<engine::SpriteRenderer>();
        ctrl->handParent = handObject;
        // 0.8 is the alpha at which this sprite counts as fully faded in.
        ctrl->handSprites.push_back({sprite, 0.8f});
        object->SetActive(true);
        return ctrl;
    }

    // The board builds the first step's board and reveals it, which starts
    // the tutorial.
    void StartTutorial() {
        int started = 0;
        TutorialEvents::TutorialStarted.Add([&] { ++started; });
        TutorialEvents::TutorialInitialised.Raise();
        ASSERT_TRUE(StepUntil([&] { return started == 1; }, 30));
    }

    // Both are needed: the object can be on while its sprite is still, or again, fully
    // transparent.
    bool HandShown() const { return handObject->activeSelf() && sprite->color.a > 0.0f; }
    engine::Vector3 CellPosition(int row, int column) const {
        return Cell(row, column)->sceneObject()->transform().position();
    }

    // The same finger and point each time, so an Ended closes the touch that Began opened.
    static void Touch(engine::TouchPhase phase) { engine::InputFeed::Touch(0, phase, {10.0f, 10.0f}); }

    // A host whose analytics record what the tutorial sends.
    std::shared_ptr<test::RecordingHostAnalytics> BringUpHostWith() {
        // Shared between the host and the test, which can read the recorded events or set a
        // failure after the host is up.
        auto analytics = std::make_shared<test::RecordingHostAnalytics>();
        auto* builder = test::CreateHostBuilder([analytics](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        EXPECT_TRUE(test::BringUp(*builder));
        return analytics;
    }

    engine::SceneObject* handObject = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(TutorialControllersTest, AStepWithoutAHandShowsNoHand) {
    AddHand();
    StartTutorial();
    StepFrames(120);
    EXPECT_FALSE(handObject->activeSelf());
    EXPECT_EQ(sprite->color.a, 0.0f);
}

TEST_F(TutorialControllersTest, TheHandFadesInOnTheFirstCellAndTracesThePath) {
    // Set before the start, so that the first step already has its hand when it begins.
    TutorialState::CurrentTutorialData->tutorialSteps[0]->ftueHand = QuickHand();
    AddHand();
    StartTutorial();
    ASSERT_TRUE(StepUntil([&] { return HandShown(); }, 10));
    EXPECT_EQ(handObject->transform().position(), CellPosition(0, 0));
    // The 0.1 s fade takes about six frames at 60 a second, so eight see it finished. The hand
    // waits for the fade before it moves.
    StepFrames(8);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f) << "faded in to the sprite's own alpha";
    // One tile takes 0.5 s, about 30 frames; 90 is a generous limit.
    ASSERT_TRUE(StepUntil([&] { return handObject->transform().position() == CellPosition(0, 1); }, 90));
}

TEST_F(TutorialControllersTest, ATouchHidesTheHandAtOnceAndItComesBackFromTheFirstCellAfterRelease) {
    TutorialState::CurrentTutorialData->tutorialSteps[0]->ftueHand = QuickHand();
    AddHand();
    StartTutorial();
    // The hand must have left the first cell, or its later return there would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return handObject->transform().position().x > CellPosition(0, 0).x; }, 60))
        << "the hand is on its way";

    Touch(engine::TouchPhase::Began);
    StepFrame();
    EXPECT_EQ(sprite->color.a, 0.0f) << "hidden in the frame the touch begins";
    // About a second, twice delayAfterInput: if the delay ran from the start of the touch, the
    // hand would be back by now.
    StepFrames(60);
    EXPECT_EQ(sprite->color.a, 0.0f) << "and while the finger stays down";

    Touch(engine::TouchPhase::Ended);
    StepFrame();
    StepFrame();  // the first frame without a touch
    const float releasedAt = 0.0f;
    float waited = releasedAt;
    // The hand must stay away for 0.45 s of the 0.5 s delay, about 27 of 30 frames. The margin
    // keeps rounding in the summed frame times from failing the test.
    while (waited < 0.45f) {
        StepFrame(kFrame);
        waited += kFrame;
        ASSERT_FALSE(HandShown()) << "back too early, after " << waited << " s";
    }
    // Twelve more frames cover the rest of the delay and the first visible step of the fade.
    ASSERT_TRUE(StepUntil([&] { return HandShown(); }, 12)) << "back delayAfterInput after the release";
    EXPECT_EQ(handObject->transform().position(), CellPosition(0, 0)) << "from the first cell";
}

TEST_F(TutorialControllersTest, EachStepStartIsReportedToTheFunnelWithItsNumber) {
    // The host has to be up before the first step event, since the reports go out through its
    // analytics.
    const auto analytics = BringUpHostWith();
    auto* object = engine::SceneObject::Create("Sequencing");
    auto* sequencing = object->AddComponent<WordGameTutorialSequencingCtrl>();
    // One scene event for three steps, so the second step has no slot and must still be reported.
    sequencing->tutorialStepStarted.resize(1);
    int firstStepEvents = 0;
    sequencing->tutorialStepStarted[0].Add([&] { ++firstStepEvents; });

    TutorialEvents::TutorialStepStarted.Raise();
    TutorialState::CurrentTutorialStepIndex = 1;
    TutorialEvents::TutorialStepStarted.Raise();  // no scene event for the second step

    std::vector<std::string> sent;
    for (const auto& event : analytics->events) {
        // Other analytics events may be recorded as well; the funnel ones are picked out by name.
        if (event->Name != "User_Funnel") continue;
        EXPECT_EQ(event->Data.at("argument_type"), bfn::AnalyticsValue("ftue"));
        // As gives a null pointer for a value of another type. The substitute text turns that into
        // a readable mismatch below.
        const auto* value = event->Data.at("argument_value").As<std::string>();
        sent.push_back(value ? *value : "(not a text)");
    }
    // The reported number is the step index plus one: index 0 is sent as step 1.
    EXPECT_EQ(sent, (std::vector<std::string>{"tutorial_step_1_start", "tutorial_step_2_start"}));
    EXPECT_EQ(firstStepEvents, 1);
}

TEST_F(TutorialControllersTest, AFailingFunnelIsLoggedAndTheStepGoesOn) {
    const auto analytics = BringUpHostWith();
    // Makes the recording analytics fail with this text. The call below must return normally and
    // leave the text in the log.
    analytics->failure = "no network";
    SendFtueEvent::Execute("tutorial_step_1_start");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[SendFtueEvent] -> no network"));
}

// The whole round sequence: each played word leads to the next board; the
// last step plays for the first level, whose missions and moves (one spare)
// are in place before its board shows; the end hands over to that level.
TEST_F(TutorialControllersTest, TheStepsLeadIntoTheFirstLevel) {
    auto level = std::make_shared<LevelDataModel>();
    level->name = "level-001";
    level->gridSize = {2, 2};
    // The last step starts with 21 moves: these 20 and the spare one.
    level->maxMoves = 20;
    auto target = std::make_shared<LevelTargetDataModel>();
    target->enabled = true;
    // The one enabled target, which becomes the single active mission checked at the last step.
    target->targetType = "levelscore";
    target->value = 150;
    level->targets = std::vector{target};
    auto chapter = std::make_shared<ChapterDataModel>();
    chapter->levelCollection.levels = {level};
    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters = {chapter};
    // The sequence takes the first level from here, so the collection must be set before the
    // controller starts.
    ChapterState::ChapterCollection = collection;

    auto* object = engine::SceneObject::Create("Tutorial");
    object->AddComponent<WordGameTutorialCtrl>();
    int initialized = 0, stepsStarted = 0, stepsCompleted = 0, completed = 0, missionsUi = 0, levelLoads = 0;
    TutorialEvents::TutorialInitialised.Add([&] { ++initialized; });
    TutorialEvents::TutorialStepStarted.Add([&] { ++stepsStarted; });
    TutorialEvents::TutorialStepCompleted.Add([&] { ++stepsCompleted; });
    TutorialEvents::TutorialCompleted.Add([&] { ++completed; });
    GameEvents::CreateMissionsUI.Add([&] { ++missionsUi; });
    GameEvents::LoadLevelConfig.Add([&] { ++levelLoads; });
    // The starting values are the wrong ones on purpose: if the last step never starts, the checks
    // on this snapshot fail.
    struct AtLastStepStart {
        bool revealed = true;
        std::size_t missions = 0;
        int moves = 0;
    } atLast;
    // Captures the state at the moment the last step, index 2, starts. Checking after the wait
    // would be too late, as the board is revealed by then.
    TutorialEvents::TutorialStepStarted.Add([&] {
        if (TutorialState::CurrentTutorialStepIndex != 2) return;
        atLast = {manager->BoardRevealed(), LevelMissionState::ActiveMissions().size(), LevelMovesState::MovesRemaining()};
    });

    StepFrame();  // the controller starts
    ASSERT_EQ(initialized, 1);
    ASSERT_TRUE(StepUntil([&] { return stepsStarted == 1 && manager->BoardRevealed(); }, 30));
    EXPECT_EQ(LetterAt(0, 0) + LetterAt(0, 1), "ab");

    auto word = std::make_shared<PlayedWordDataModel>();
    // Two words lead from step 0 to step 2, so the count of started steps goes from 1 to 2 and
    // then 3.
    for (int step = 0; step < 2; ++step) {
        GameEvents::PlayedWordStarted.Raise(word);
        // The start of the word hides the board; its end brings on the next step.
        EXPECT_FALSE(manager->BoardRevealed());
        GameEvents::PlayedWordFinished.Raise(word);
        ASSERT_TRUE(StepUntil([&] { return stepsStarted == step + 2; }, 30));
        // A separate wait, because the reveal comes after the step's start event.
        ASSERT_TRUE(StepUntil([&] { return manager->BoardRevealed(); }, 30));
    }
    EXPECT_EQ(LetterAt(0, 0) + LetterAt(0, 1), "ef") << "the last step's board";
    // The missions UI is asked for once, although three boards have been built.
    EXPECT_EQ(missionsUi, 1);
    EXPECT_FALSE(atLast.revealed);
    EXPECT_EQ(atLast.missions, 1u);
    EXPECT_EQ(atLast.moves, 21);
    // The level's missions and moves are in place, but the mode stays Tutorial until the last word
    // has been played.
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Tutorial);

    // The third word finds no further step, so it completes the tutorial and hands over to the
    // level.
    GameEvents::PlayedWordStarted.Raise(word);
    GameEvents::PlayedWordFinished.Raise(word);
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 60));
    EXPECT_EQ(stepsCompleted, 3);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Level);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_TRUE(TutorialState::HasCompletedTutorial());
    // The tutorial data is released at the end, so code that runs afterwards must expect null
    // here.
    EXPECT_EQ(TutorialState::CurrentTutorialData, nullptr);
}

TEST_F(TutorialControllersTest, OutsideTheTutorialNothingStarts) {
    // The tutorial data from SetUp is still loaded, so the mode alone has to keep the controller
    // idle.
    GameState::SetGameMode(GameMode::Level);
    int initialized = 0;
    TutorialEvents::TutorialInitialised.Add([&] { ++initialized; });
    engine::SceneObject::Create("Tutorial")->AddComponent<WordGameTutorialCtrl>();
    StepFrame();
    // A finished word outside the tutorial must not move the step index either.
    GameEvents::PlayedWordFinished.Raise(std::make_shared<PlayedWordDataModel>());
    StepFrames(5);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(TutorialState::CurrentTutorialStepIndex, 0);
}

TEST_F(TutorialControllersTest, TileBacksShowOnlyInTheTutorialWhenItAsksForThem) {
    // Each row after the first changes one condition, so each is shown to be enough to keep the
    // back hidden.
    const std::tuple<GameMode, bool, bool, bool> cases[] = {
        // mode, config loaded, tileBackEnabled, shown
        {GameMode::Tutorial, true, true, true},
        {GameMode::Tutorial, true, false, false},
        {GameMode::Tutorial, false, true, false},
        {GameMode::Level, true, true, false},
    };
    for (const auto& [mode, loaded, enabled, shown] : cases) {
        GameState::SetGameMode(mode);
        TutorialState::CurrentTutorialData = loaded ? test::MakeTutorial({"ab"}) : nullptr;
        // Without a config there is nothing to hold the setting, so the row with loaded = false
        // leaves it unapplied.
        if (loaded) TutorialState::CurrentTutorialData->tileBackEnabled = enabled;
        auto* tile = engine::SceneObject::Create("Tile");
        // Switched on after the back has been assigned, so the controller decides with its
        // reference and the state above in place.
        tile->SetActive(false);
        auto* back = engine::SceneObject::Create("TutorialTileBack", tile);
        tile->AddComponent<TutorialTileBackCtrl>()->tutorialTileBackParent = back;
        tile->SetActive(true);
        EXPECT_EQ(back->activeSelf(), shown) << static_cast<int>(mode) << loaded << enabled;
    }
    // Turned on when the tutorial starts, for a tile made before it was loaded.
    GameState::SetGameMode(GameMode::Tutorial);
    TutorialState::CurrentTutorialData = nullptr;
    auto* tile = engine::SceneObject::Create("Tile");
    tile->SetActive(false);
    auto* back = engine::SceneObject::Create("TutorialTileBack", tile);
    tile->AddComponent<TutorialTileBackCtrl>()->tutorialTileBackParent = back;
    tile->SetActive(true);
    EXPECT_FALSE(back->activeSelf());
    TutorialState::CurrentTutorialData = test::MakeTutorial({"ab"});
    TutorialState::CurrentTutorialData->tileBackEnabled = true;
    // The tile woke without a config and kept its back hidden; the start event makes it look
    // again.
    TutorialEvents::TutorialStarted.Raise();
    EXPECT_TRUE(back->activeSelf());
}

TEST_F(TutorialControllersTest, TheDescriptionFollowsTheSteps) {
    auto* object = engine::SceneObject::Create("Description");
    // Wired while inactive, with the text object off and transparent, so that whatever shows later
    // is the controller's doing.
    object->SetActive(false);
    auto* description = object->AddComponent<TutorialDescriptionCtrl>();
    auto* parent = engine::SceneObject::Create("Text", object);
    auto* text = parent->AddComponent<engine::Text>();
    auto* group = parent->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    parent->SetActive(false);
    description->textParent = parent;
    description->text = text;
    description->canvasGroup = group;
    object->SetActive(true);

    // A step event ahead of TutorialStarted is ignored. The same event raised after it fills in
    // the text.
    TutorialEvents::TutorialStepStarted.Raise();
    EXPECT_TRUE(text->text.empty()) << "not before the tutorial has started";
    TutorialEvents::TutorialStarted.Raise();
    TutorialEvents::TutorialStepStarted.Raise();
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(text->text, "Trace ab");
    // Enough frames for the start delay and the fade together.
    StepFrames(90);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "faded in after its start delay";

    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());
    EXPECT_TRUE(text->text.empty());
    // A null word hides the group at once, with no frame stepped in between.
    GameEvents::SetCurrentPlayedWordText.Raise(nullptr);  // the played word's clear
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The next step brings its own words back into view.
    TutorialState::ProgressTutorialStep();
    // The index has moved to 1 before the event, so the controller reads the second step's words.
    TutorialEvents::TutorialStepStarted.Raise();
    EXPECT_EQ(text->text, "Trace cd");
    // Fewer frames than for the first step, yet the fade has to be complete.
    StepFrames(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "shown again for the second step";
    // Empties the text once more, so that a controller still listening after completion would give
    // itself away by filling it.
    GameEvents::PlayedWordStarted.Raise(std::make_shared<PlayedWordDataModel>());

    // Completion switches the text object off and ends the subscription, which the next step event
    // confirms.
    TutorialEvents::TutorialCompleted.Raise();
    EXPECT_FALSE(parent->activeSelf());
    TutorialEvents::TutorialStepStarted.Raise();
    EXPECT_TRUE(text->text.empty()) << "no longer listening";
}

}  // namespace
}  // namespace lexiburst
