/*
 * Builds the debug cells for lives, their refill period and infinite lives, provided the lives
 * config is enabled and a save exists. The callbacks write into the config and save objects
 * obtained when the page was built, then run the game's own commands so that dependent state
 * catches up. The infinite-lives switch and its duration field share one value in minutes.
 */
#include "debug/pages/player_lives_debug_sheet_page.h"

#include <algorithm>
#include <memory>

#include "debug/pages/debug_number_text.h"
#include "meta/lives/add_player_lives_cmd.h"
#include "meta/lives/calculate_infinite_lives_while_away_cmd.h"
#include "meta/lives/calculate_lives_gained_while_away_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_progression_service.h"

namespace lexiburst {

namespace {

void MarkLivesSaveDirty() { PlayerLivesProgressionService::ProgressionService().MarkSaveDirty(false); }

}  // namespace

engine::Routine PlayerLivesDebugSheetPage::Initialize() {
    const auto config = CurrentPlayerLivesConfig();
    if (!config || !config->enabled) co_return;
    const auto save = PlayerLivesProgressionService::ProgressionData();
    if (!save) co_return;
    // The length the switch grants; the duration input changes it.
    const auto durationMinutes = std::make_shared<int>(config->infiniteLivesDurationMinutes);

    AddLabel("Player Lives");
    AddInputField("Lives", "Lives Owned", DebugNumberText::Show(save->playerLives), "",
                  DebugInputContentType::IntegerNumber, [save](const std::string& text) {
                      // Below 0 reads as "never given lives" (-1) or worse: 0 is
                      // the fewest a tester can set.
                      if (const auto lives = DebugNumberText::ParseWholeNumber(text))
                          save->playerLives = std::max(0, *lives);
                      // By now "-3" has become 0, and text that is no number has left the lives as
                      // they were; the save is marked in both cases.
                      MarkLivesSaveDirty();
                      // Caps at the configured lives and tells the lives display.
                      AddPlayerLivesCmd::Execute(0);
                  });
    AddInputField("Life Restore Duration", "Life Restore Duration in Minutes",
                  DebugNumberText::Show(config->lifeRefillPeriodInMin), "", DebugInputContentType::IntegerNumber,
                  [config](const std::string& text) {
                      // A negative period is no period: 0, which refills nothing.
                      if (const auto minutes = DebugNumberText::ParseWholeNumber(text))
                          config->lifeRefillPeriodInMin = std::max(0, *minutes);
                      // Both commands come after the write, so the refill calculation works with
                      // the new period.
                      AddPlayerLivesCmd::Execute(0);
                      CalculateLivesGainedWhileAwayCmd::Execute();
                  });

    AddLabel("Infinite Lives");
    // The minutes are read when the switch is turned, so a duration typed beforehand counts.
    AddSwitch("Infinite Lives Active", HasInfiniteLivesQry::Execute(), [durationMinutes](bool on) {
        if (on)
            BeginInfiniteLivesCmd::Execute(*durationMinutes);
        else
            EndInfiniteLivesCmd::Execute();
    });
    AddInputField("Infinite Life Duration", "Infinite Life Duration in Minutes",
                  DebugNumberText::Show(config->infiniteLivesDurationMinutes), "",
                  DebugInputContentType::IntegerNumber, [save, durationMinutes](const std::string& text) {
                      // Sets the length for the next switch-on and leaves the config's own value
                      // untouched. With 30 held, "45" gives 45, while "4x" keeps 30.
                      if (const auto minutes = DebugNumberText::ParseWholeNumber(text)) *durationMinutes = *minutes;
                      // With no infinite lives recorded there is nothing to adjust, and the new
                      // length just waits for the switch.
                      if (!save->infiniteLives) return;
                      save->infiniteLives->durationMinutes = *durationMinutes;
                      MarkLivesSaveDirty();
                      // A shortened duration may already have run out, so the time away is worked
                      // out again with the new length.
                      CalculateInfiniteLivesWhileAwayCmd::Execute();
                  });
}

}  // namespace lexiburst
