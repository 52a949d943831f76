/*
 * Checks the lives page against three places it writes to: the saved lives, the lives config in
 * memory and the running grant of infinite lives. SetUp publishes a config and a save of 3 lives,
 * then counts the lives-changed events, and the tests type into cells by position and compare. The
 * config object is shared with the published settings, so a test can change it directly and see
 * what the page wrote to it. Typed text that is no number still counts as a write for the save and
 * the event, though the value stays.
 */
#include "debug/pages/player_lives_debug_sheet_page.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

// Positions in the page's cell list. 0 and 3 are missing because those cells are labels; a cell
// added or moved on the page shifts these numbers.
constexpr std::size_t kLives = 1, kRefill = 2, kInfiniteSwitch = 4, kInfiniteDuration = 5;

class PlayerLivesDebugSheetPageTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        config = std::make_shared<PlayerLivesConfigDataModel>();
        config->enabled = true;
        // Serves as the cap in the typed-lives test, where 9 becomes 5. The saved count starts at
        // 3, so the two values can't be mistaken for each other.
        config->initialLives = 5;
        config->lifeRefillPeriodInMin = 30;
        config->infiniteLivesEnabled = true;
        config->infiniteLivesDurationMinutes = 60;
        settings->playerLivesConfig = config;
        GameSettingsConfigState::SetConfig(settings);
        Data()->playerLives = 3;
        StepFrame();
        // Subscribed last, so that nothing done earlier in SetUp is counted. The handler captures
        // this, and the subscription is therefore held by the same fixture.
        changes = PlayerLivesEvents::OnLivesChanged.Add([this] { ++livesChanged; });
    }
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<PlayerLivesDebugSheetPage>();
        StepFrame();
        return sheet;
    }
    static const std::shared_ptr<PlayerLivesProgressionDataModel>& Data() {
        return PlayerLivesProgressionService::ProgressionData();
    }
    static bool SavePending() { return PlayerLivesProgressionService::ProgressionService().SavePending(); }

    std::shared_ptr<PlayerLivesConfigDataModel> config;
    int livesChanged = 0;
    engine::Subscription changes;
};

TEST_F(PlayerLivesDebugSheetPageTest, CellsInOrderWithTheSavedAndConfiguredValues) {
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Player Lives Debug Sheet Page");
    test::ExpectCells(*sheet->CurrentPage(),
                      {{K::Label, "Player Lives", ""},
                       {K::InputField, "Lives", "Lives Owned"},
                       {K::InputField, "Life Restore Duration", "Life Restore Duration in Minutes"},
                       {K::Label, "Infinite Lives", ""},
                       {K::Switch, "Infinite Lives Active", ""},
                       {K::InputField, "Infinite Life Duration", "Infinite Life Duration in Minutes"}});
    const auto& cells = sheet->CurrentPage()->Cells();
    EXPECT_EQ(cells[kLives].inputField->text(), "3");
    EXPECT_EQ(cells[kRefill].inputField->text(), "30");
    EXPECT_FALSE(cells[kInfiniteSwitch].switchValue);
    EXPECT_EQ(cells[kInfiniteDuration].inputField->text(), "60");
}

TEST_F(PlayerLivesDebugSheetPageTest, AMissingOrDisabledLivesConfigShowsNoCells) {
    config->enabled = false;
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
    // The second way to have no lives config: the settings exist but their lives part is null. A
    // new sheet is opened for each way, since the page builds its cells when it is initialized.
    GameSettingsConfigState::GameSettingsConfig->playerLivesConfig = nullptr;
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
}

TEST_F(PlayerLivesDebugSheetPageTest, TypedLivesAreCappedAndANonNumberStillSavesAndTellsTheGame) {
    struct Case {
        const char* typed;
        int lives;
    };
    // Above the cap: the cap. No number: unchanged, yet saved and announced.
    // Below 0 is no count of lives: 0.
    const Case cases[] = {{"4", 4}, {"9", 5}, {"abc", 5}, {"2", 2}, {"-3", 0}};
    DebugSheet* sheet = Open();
    int expectedChanges = 0;
    for (const Case& c : cases) {
        // Stepping a frame lets the save asked for by the case before go through. Without it
        // SavePending would still be true and prove nothing about this case.
        StepFrame();
        ASSERT_FALSE(SavePending());
        sheet->CurrentPage()->Type(kLives, c.typed);
        EXPECT_EQ(Data()->playerLives, c.lives) << c.typed;
        EXPECT_TRUE(SavePending()) << c.typed;
        EXPECT_EQ(livesChanged, ++expectedChanges) << c.typed;
    }
}

// Values follow on from each other: 12 is taken, "soon" leaves 12, and -5 becomes 0. The three
// lives-changed events at the end show that the refused text raised one as well.
TEST_F(PlayerLivesDebugSheetPageTest, TheRefillPeriodChangesTheConfigInMemoryOnly) {
    DebugSheet* sheet = Open();
    sheet->CurrentPage()->Type(kRefill, "12");
    EXPECT_EQ(config->lifeRefillPeriodInMin, 12);
    sheet->CurrentPage()->Type(kRefill, "soon");
    EXPECT_EQ(config->lifeRefillPeriodInMin, 12);
    sheet->CurrentPage()->Type(kRefill, "-5");
    EXPECT_EQ(config->lifeRefillPeriodInMin, 0) << "no period runs backwards";
    EXPECT_EQ(livesChanged, 3);
}

TEST_F(PlayerLivesDebugSheetPageTest, InfiniteLivesRunForTheTypedDurationAndATypedDurationChangesTheRunningGrant) {
    DebugSheet* sheet = Open();
    auto* page = sheet->CurrentPage();
    // Typed while no grant runs, the duration is merely remembered. The press that follows starts
    // a grant of 45 minutes instead of the configured 60.
    page->Type(kInfiniteDuration, "45");
    EXPECT_FALSE(HasInfiniteLivesQry::Execute()) << "only the next switch-on";
    page->Press(kInfiniteSwitch);
    ASSERT_TRUE(HasInfiniteLivesQry::Execute());
    EXPECT_EQ(Data()->infiniteLives->durationMinutes, 45);
    page->Type(kInfiniteDuration, "90");
    EXPECT_EQ(Data()->infiniteLives->durationMinutes, 90);
    // A grant whose time has passed ends at once.
    page->Type(kInfiniteDuration, "0");
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
    page->Press(kInfiniteSwitch);  // off: nothing runs, nothing breaks
    EXPECT_FALSE(HasInfiniteLivesQry::Execute());
}

}  // namespace
}  // namespace lexiburst
