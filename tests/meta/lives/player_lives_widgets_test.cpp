/*
 * Builds the lives widgets on scene objects in code and checks what they show as spends, config
 * changes and grants happen. The fixture puts a config record in place, then a canvas with the
 * add-lives panel, then the panel manager. The helpers that make a widget wire its references and
 * step a frame, so it has started before a test looks at it. Lives are written directly before a
 * widget is built or clicked; later changes go through commands, which the widgets must follow
 * without being told by the test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/ui/ui_manager.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_lives_panels.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_widgets.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

// Lives of 5 with a 30-minute refill, infinite lives allowed, and an
// add-lives panel for the counter's "+".
class PlayerLivesWidgetsTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The settings object has to exist first, since SetLivesRecord writes through it.
        GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
        SetLivesRecord(true);
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        addLives = test::AddPanel<PlayerAddLiveUIPanelCtrl>("PlayerAddLives", canvas->sceneObject());
        manager = test::MakeManager(canvas);
    }
    // Swaps in a whole new record instead of altering the old one, so code that should follow a
    // change has to look up the current record.
    static void SetLivesRecord(bool enabled, int maximum = 5) {
        GameSettingsConfigState::GameSettingsConfig->playerLivesConfig = test::PlayerLivesRecord(
            engine::Json{{"enabled", enabled},
                         {"initialLives", maximum},
                         {"lifeRefillPeriodInMin", 30},
                         {"infiniteLivesEnabled", true},
                         {"infiniteLivesDurationMinutes", 60}});
    }
    static void SetLives(int lives) { PlayerLivesProgressionService::ProgressionData()->playerLives = lives; }

    PlayerLivesCtrl* MakeCounter() {
        SceneObject* object = engine::CreateUIObject("Lives");
        auto* ctrl = object->AddComponent<PlayerLivesCtrl>();
        // The visuals are a child object, so they can be hidden while the counter's own object
        // stays active.
        ctrl->visuals = engine::CreateUIObject("Visuals", object);
        ctrl->txtLivesRemaining = ctrl->visuals->AddComponent<engine::Text>();
        // Frames are stepped after the references are set, so the widget finds them when it
        // starts.
        StepFrame();
        return ctrl;
    }
    PlayerLivesCountdownCtrl* MakeCountdown() {
        SceneObject* object = engine::CreateUIObject("Countdown");
        auto* ctrl = object->AddComponent<PlayerLivesCountdownCtrl>();
        ctrl->txtCountdown = engine::CreateUIObject("Text", object)->AddComponent<engine::Text>();
        StepFrame();
        return ctrl;
    }
    // Looks at the object that carries the text, not at the one with the countdown component.
    static bool Shown(const engine::Ref<engine::Text>& text) { return text->sceneObject()->activeSelf(); }

    PlayerAddLiveUIPanelCtrl* addLives = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(PlayerLivesWidgetsTest, TheCounterShowsLivesOverTheMaximumOnlyWhileLivesAreOn) {
    SetLivesRecord(false);
    SetLives(3);
    PlayerLivesCtrl* off = MakeCounter();
    EXPECT_FALSE(off->visuals->activeSelf());

    SetLivesRecord(true);
    // A second counter is built because the first one started while lives were off.
    PlayerLivesCtrl* counter = MakeCounter();
    EXPECT_TRUE(counter->visuals->activeSelf());
    EXPECT_EQ(counter->txtLivesRemaining->text, "3/5");
    // The text changes with the spend itself; no frame is stepped before it is read.
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(counter->txtLivesRemaining->text, "2/5");
}

TEST_F(PlayerLivesWidgetsTest, TheCountersPlusOpensThePanelOnlyWhenALifeIsMissingAndNoGrantRuns) {
    PlayerLivesCtrl* counter = MakeCounter();
    struct Case {
        int lives;
        bool infinite;
        bool opens;
    };
    // Full lives, then a grant, then a missing life with no grant. The case that opens the panel
    // comes last, because nothing here closes it and it would still be the active panel in a later
    // case.
    for (const Case& c : {Case{5, false, false}, Case{3, true, false}, Case{3, false, true}}) {
        SetLives(c.lives);
        if (c.infinite) BeginInfiniteLivesCmd::Execute(60);
        counter->OnAddMoreClicked();
        // The manager gets a few frames to bring the panel up before it is asked.
        StepFrames(3);
        EXPECT_EQ(manager->ActivePanel() == addLives, c.opens) << c.lives << c.infinite;
        // Ends the grant so that it does not block the panel in the next case.
        if (c.infinite) EndInfiniteLivesCmd::Execute();
    }
}

TEST_F(PlayerLivesWidgetsTest, TheHeartsAreBuiltOnceAndFilledForTheLivesLeft) {
    SetLives(3);
    SceneObject* object = engine::CreateUIObject("Hearts");
    auto* bar = object->AddComponent<PlayerLivesBarCtrl>();
    bar->Container = object;
    // The function runs for a heart when it is built, so each heart owns its filled and empty
    // child. The rect transform added first is the one whose pivot is checked below.
    bar->ItemPrefab = engine::Prefab{"Heart", [](SceneObject& heart) {
                                         heart.AddComponent<engine::RectTransform>();
                                         auto* ctrl = heart.AddComponent<PlayerLivesHeartCtrl>();
                                         ctrl->heartFilled = engine::CreateUIObject("Filled", &heart);
                                         ctrl->heartEmpty = engine::CreateUIObject("Empty", &heart);
                                     }};
    StepFrame();
    ASSERT_EQ(bar->Hearts().size(), 5u);
    // With 3 lives, hearts 0 to 2 are filled and hearts 3 and 4 are empty.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->Hearts()[i]->heartFilled->activeSelf(), i < 3) << i;
        EXPECT_EQ(bar->Hearts()[i]->heartEmpty->activeSelf(), i >= 3) << i;
        const auto pivot = bar->Hearts()[i]->sceneObject()->GetComponent<engine::RectTransform>()->pivot();
        EXPECT_EQ(pivot.x, 0.5f);
        EXPECT_EQ(pivot.y, 0.5f);
    }
    // The higher maximum does not add hearts to a bar that is already built. The spend leaves 2
    // lives, so the heart at index 2 turns empty, which shows that the bar was refreshed.
    SetLivesRecord(true, 7);
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(bar->Hearts().size(), 5u);
    EXPECT_FALSE(bar->Hearts()[2]->heartFilled->activeSelf());
}

TEST_F(PlayerLivesWidgetsTest, TheCountdownShowsTheRefillAndHidesWhenFullOrDuringAGrant) {
    SetLives(5);
    // Built at 5 of 5, so there is nothing to count down and the text starts hidden.
    PlayerLivesCountdownCtrl* countdown = MakeCountdown();
    EXPECT_FALSE(Shown(countdown->txtCountdown));

    // The spend is told before the refill timer runs; its first tick follows.
    DecPlayerLiveCmd::Execute();
    EXPECT_TRUE(Shown(countdown->txtCountdown));
    EXPECT_EQ(countdown->txtCountdown->text, "00:00");
    // Ticks the timers directly: 1800 - 1 = 1799 seconds, shown as 29:59.
    PlayerActivityState::OnSecondElapsed();
    EXPECT_EQ(countdown->txtCountdown->text, "29:59");

    BeginInfiniteLivesCmd::Execute(60);
    EXPECT_FALSE(Shown(countdown->txtCountdown));
    // With the grant over, the count is still 4 of 5 and the refill is still due, so the text
    // comes back.
    EndInfiniteLivesCmd::Execute();
    EXPECT_TRUE(Shown(countdown->txtCountdown));
}

// Needs no fixture, as the formatter is static. Hours are not split off, so 3600 gives 60:00, and
// a negative time is shown as zero.
TEST(PlayerLivesCountdownFormat, WholeMinutesAndTheSecondsLeftOver) {
    EXPECT_EQ(PlayerLivesCountdownCtrl::Format(0), "00:00");
    EXPECT_EQ(PlayerLivesCountdownCtrl::Format(1799), "29:59");
    EXPECT_EQ(PlayerLivesCountdownCtrl::Format(3600), "60:00");
    EXPECT_EQ(PlayerLivesCountdownCtrl::Format(-5), "00:00");
}

}  // namespace
}  // namespace lexiburst
