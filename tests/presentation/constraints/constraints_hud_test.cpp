/*
 * Tests how the HUD tells the player about level constraints: a popup that appears on a violation
 * and hides itself after a time, and a standing description shown for levels that have
 * constraints. The popup tests raise violation events, step frames and count how often the show
 * and hide sequences start. The description tests set the level's constraints first and then
 * announce them, since the label is refreshed on that event.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/constraints/level_constraint_description_ctrl.h"
#include "presentation/constraints/level_constraints_popup_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/constraints/get_level_constraint_description_qry.h"
#include "round/constraints/level_constraints_config_data_model.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_state.h"
#include "tests/presentation/sequencer/timed_sequencer.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A sequence that lasts a given time and counts its plays.
struct CountingSequencer {
    explicit CountingSequencer(engine::SceneObject* object) : sequencer(test::AddTimedSequencer(object, 0.25)) {
        // The callback holds this pointer, so the counter must stay at one address; the fixture
        // therefore keeps it in a unique_ptr.
        sequencer->onSequenceStart.Add([this] { ++plays; });
    }
    SequencerCtrl* sequencer;
    int plays = 0;
};

class ConstraintsHudTest : public test::EngineTest {
protected:
    LevelConstraintsPopupCtrl* MakePopup() {
        auto* object = engine::SceneObject::Create("ConstraintPopup");
        text = engine::CreateUIObject("Text", object)->AddComponent<engine::Text>();
        show = std::make_unique<CountingSequencer>(engine::SceneObject::Create("Show", object));
        hide = std::make_unique<CountingSequencer>(engine::SceneObject::Create("Hide", object));
        auto* popup = object->AddComponent<LevelConstraintsPopupCtrl>();
        popup->text = text;
        // In the text this becomes #FF8000: 0.5 of 255 rounds to 128, which is 80 in hex, and the
        // alpha of 0.2 is dropped.
        popup->bannedInstanceColor = {1.0f, 0.5f, 0.0f, 0.2f};
        popup->popupShowSequencer = show->sequencer;
        popup->popupHideSequencer = hide->sequencer;
        return popup;
    }

    static void SetLevelConstraints(bool enabled, std::map<std::string, std::optional<std::string>> constraints) {
        auto level = std::make_shared<LevelDataModel>();
        level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
        level->levelConstraints->enabled = enabled;
        level->levelConstraints->constraints = std::move(constraints);
        // The level must be active before the next call, which takes no argument and works from
        // the shared level state.
        LevelState::SetActiveLevel(level);
        LevelConstraintsState::ConfigureForLevel();
    }

    engine::Text* text = nullptr;
    std::unique_ptr<CountingSequencer> show;
    std::unique_ptr<CountingSequencer> hide;
};

TEST_F(ConstraintsHudTest, ABannedLengthShowsTheLengthInTheColorThenHidesAfterItsTime) {
    auto* popup = MakePopup();
    GameEvents::LevelConstraintViolatedWordLength.Raise("cat");
    EXPECT_EQ(text->text, "words can't be <color=#FF8000>3</color> letters long");
    EXPECT_EQ(show->plays, 1);
    EXPECT_TRUE(popup->IsShowing());

    StepFrames(60 * 2, 1.0 / 60.0);  // 0.25 s show, then most of the 2 s
    EXPECT_EQ(hide->plays, 0);
    // The hide is due at about 2.25 s, from 0.25 s of show and 2 s of waiting. This step goes from
    // 2.0 s to 2.5 s, and the following one leaves time for the hide to finish.
    StepFrames(30, 1.0 / 60.0);
    EXPECT_EQ(hide->plays, 1);
    StepFrames(30, 1.0 / 60.0);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(ConstraintsHudTest, ASecondViolationRestartsThePopupWithItsTextAndTheInterruptedHideNeverPlays) {
    // Only crossClear has a name here; for other ids the empty string makes the description fall
    // back to the id.
    GetLevelConstraintDescriptionQry::PowerupDisplayName = [](const std::string& id) {
        return id == "crossClear" ? std::string("Cross Clear") : std::string();
    };
    auto* popup = MakePopup();
    GameEvents::LevelConstraintViolatedWordLength.Raise("cat");
    StepFrames(60, 1.0 / 60.0);
    GameEvents::LevelConstraintViolatedPowerup.Raise("crossClear");
    EXPECT_EQ(text->text, "<color=#FF8000>Cross Clear</color> is banned");
    EXPECT_EQ(show->plays, 2);
    // The clock now stands at 3 s. The first run would have hidden at about 2.25 s, so a count of
    // zero shows that it was cancelled. The second began at 1 s and hides at about 3.25 s, inside
    // the next step.
    StepFrames(60 * 2, 1.0 / 60.0);
    EXPECT_EQ(hide->plays, 0) << "the restarted run has a full duration";
    StepFrames(60, 1.0 / 60.0);
    EXPECT_EQ(hide->plays, 1);
    EXPECT_FALSE(popup->IsShowing());

    GameEvents::LevelConstraintViolatedPowerup.Raise("boardBlast");
    EXPECT_EQ(text->text, "<color=#FF8000>boardBlast</color> is banned") << "an unnamed powerup shows its id";
}

TEST_F(ConstraintsHudTest, ThePopupHearsNothingWhileDisabled) {
    auto* popup = MakePopup();
    popup->SetEnabled(false);
    GameEvents::LevelConstraintViolatedWordLength.Raise("cat");
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(show->plays, 0);
}

TEST_F(ConstraintsHudTest, TheDescriptionShowsOnlyForLevelsWithConstraintsAndReactsToViolations) {
    SetLevelConstraints(false, {{"bannedWordLengths", R"({"wordLengths":[3]})"}});
    auto* object = engine::SceneObject::Create("ConstraintDescription");
    auto* parent = engine::SceneObject::Create("Parent", object);
    auto* label = engine::CreateUIObject("Text", parent)->AddComponent<engine::Text>();
    // The object is off while the component is added and wired, so that parent and label are set
    // by the time it is enabled.
    object->SetActive(false);
    auto* description = object->AddComponent<LevelConstraintDescriptionCtrl>();
    description->parent = parent;
    description->text = label;
    object->SetActive(true);
    EXPECT_FALSE(parent->activeSelf()) << "a disabled configuration hides the description";

    SetLevelConstraints(true, {{"bannedWordLengths", R"({"wordLengths":[3, 4]})"}});
    // The new constraints reach the label through this event, with the component enabled all
    // along.
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(label->text, "No 3, 4 letter words");

    int reactions = 0;
    description->onConstraintViolated.Add([&] { ++reactions; });
    GameEvents::LevelConstraintViolatedWordLength.Raise("cat");
    GameEvents::LevelConstraintViolatedPowerup.Raise("crossClear");
    // Both kinds of violation trigger the reaction, although this level bans word lengths only.
    EXPECT_EQ(reactions, 2);

    SetLevelConstraints(false, {});
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_FALSE(parent->activeSelf());
}

}  // namespace
}  // namespace lexiburst
