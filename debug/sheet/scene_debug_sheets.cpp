/*
 * Fills the first debug pages of the main menu and of a running level. Both initialisers await the
 * shared base page before adding their own cells, so whatever the base adds stands above them, and
 * the order of the calls is the order on the page. The callbacks hold no pointer to their page:
 * they work through static commands, events and singletons, looked up at the press.
 */
#include "debug/sheet/scene_debug_sheets.h"

#include "debug/custom_level/debug_level_list_ui_panel.h"
#include "debug/events/debug_events.h"
#include "debug/pages/roadmap_debug_sheet_page.h"
#include "debug/pages/word_game_rule_debug_sheets.h"
#include "debug/state/debug_state.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_constants.h"
#include "foundation/ui/ui_manager.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/config/word_game_config_data_model.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"

namespace lexiburst {

engine::Routine MainMenuDebugSheet::Initialize() {
    co_await BaseDebugSheet::Initialize();
    // The switch starts from the stored flag. Turning it stores the new value before asking for
    // the reload, so the menu that loads next reads the new one.
    AddSwitch("Main Menu Debug", DebugState::MainMenuDebugEnabled(), [](bool value) {
        DebugState::SetMainMenuDebugEnabled(value);
        // The menu builds its debug views as it loads: a reload shows the
        // flag, whichever way it was set.
        if (SceneLoadingManager* loading = SceneLoadingManager::Instance())
            loading->LoadScene(std::string(SceneManagementConstants::Scene_MainMenu), true, true);
    });
    AddButton("Debug Levels", [] {
        DebugEvents::HideDebugSheet.Raise();
        if (UIManager* ui = UIManager::Instance()) ui->PushPanel<DebugLevelListUIPanel>();
    });
}

engine::Routine WordGameDebugSheet::Initialize() {
    co_await BaseDebugSheet::Initialize();
    const auto config = GetWordGameConfigQry::Execute();
    // Without a config the switch starts off and its callback does nothing. With one, the captured
    // handle writes into the very object the query returned.
    AddSwitch("Show Board Stats", config && config->showBoardStats, [config](bool value) {
        if (config) config->showBoardStats = value;
    });
    AddButton("Complete Level", [] {
        DebugEvents::HideDebugSheet.Raise();
        EndGameplayCmd::Execute(GameEndReason::Success);
    });
    AddButton("Fail Level", [] {
        DebugEvents::HideDebugSheet.Raise();
        EndGameplayCmd::Execute(GameEndReason::Fail);
    });
    // A link passes on a factory instead of a page, so a linked page type needs a default
    // constructor.
    AddPageLinkButton<WordGameMovesConfigDebugSheet>("Remaining Moves Modifiers");
    AddPageLinkButton<WordGameAxesClearDebugSheet>("Axes Clear");
    AddPageLinkButton<WordGame360ClearDebugSheet>("360 Tiles Clear");
    AddPageLinkButton<WordGameDiagonalClearDebugSheet>("Diagonal Clear");
    AddPageLinkButton<WordGameFullBoardClearDebugSheet>("Full Board Clear");
    AddPageLinkButton<WordGameWordHintsDebugSheet>("Word Hints");
    AddPageLinkButton<WordGameMissionContributionDebugSheet>("Mission Contribution");
    AddPageLinkButton<WordGamePlayedWordInputDebugSheet>("Played Word Input");
    AddPageLinkButton<WordGameDynamicDifficultyDebugSheet>("Dynamic Difficulty");
    AddPageLinkButton<WordGamePowerupsDebugSheet>("Powerups");
    AddPageLinkButton<WordGameComboDebugSheet>("Combo Outlines");
    AddPageLinkButton<RoadmapDebugSheetPage>("Roadmap");
}

}  // namespace lexiburst
