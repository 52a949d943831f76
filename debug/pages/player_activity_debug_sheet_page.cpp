/*
 * Adds four buttons, one for each period length, whose callbacks capture nothing and run a single
 * command.
 */
#include "debug/pages/player_activity_debug_sheet_page.h"

#include "meta/lives/restore_abilities_cmd.h"

namespace lexiburst {

engine::Routine PlayerActivityDebugSheetPage::Initialize() {
    AddButton("Reset Daily", [] { NewPlayerActivityTimePeriodCmd::Day(); });
    AddButton("Reset Weekly", [] { NewPlayerActivityTimePeriodCmd::Week(); });
    AddButton("Reset Monthly", [] { NewPlayerActivityTimePeriodCmd::Month(); });
    AddButton("Reset Yearly", [] { NewPlayerActivityTimePeriodCmd::Year(); });
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace lexiburst
