/*
 * Adds a debug text to a list cell, with the attributes that drive the bot in its row. It listens
 * to the cell's OnDataSet, so the text follows the cell as it is reused for other rows, and it is
 * hidden for rows that are not bots.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_debug_ctrl.h"

#include "debug/state/debug_state.h"
#include "engine/text/date_time_format.h"
#include "engine/text/invariant_text.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string LeaderboardRecyclableCellDebugCtrl::ReadOut(const LeaderboardBotProgressionDataModel& bot) {
    // Churn is stored as a start day and a number of days: a start on 1 March with 10 days reads
    // 11 March.
    const auto churnDate =
        bot.churnStartDayTimestamp.DateTime().AddDays(static_cast<double>(bot.attributes.daysUntilChurn));
    const auto& a = bot.attributes;
    return "guid: " + bot.guid + "\nlevel: " + std::to_string(bot.stats.level) + " || maxed:" + BoolText(bot.maxed) +
           "|| churn date: " + engine::DateTimeFormat::Format(churnDate, "d MMMM yyyy") +
           "\nattributes=> attemptsPerDay " + engine::FormatInvariant(a.attemptsPerDay) + " || winRate " +
           engine::FormatInvariant(a.winRate) + " || starsPerWin " + engine::FormatInvariant(a.starsPerWin) +
           "\nbot score (attemptsPerDay*winrate*starsPerWin) => " + engine::FormatInvariant(a.botScore) + "\n";
}

bool LeaderboardRecyclableCellDebugCtrl::Visible() {
    // Both switches must be on.
    return DebugState::DebugLeaderboardsEnabled() && IsDebugModeEnabledQry::Execute();
}

void LeaderboardRecyclableCellDebugCtrl::OnEnable() {
    if (auto* row = cell.Get()) {
        _dataSet = row->OnDataSet.Add([this](const std::shared_ptr<LeaderboardProfileCellData>& data) { Show(data); });
        // A row set before the subscription raised its event unheard, so it is shown here.
        Show(row->Data());
    }
}

void LeaderboardRecyclableCellDebugCtrl::Show(const std::shared_ptr<LeaderboardProfileCellData>& row) {
    // A null row or the player's row gives null here, which hides the debug object.
    auto* bot = dynamic_cast<LeaderboardBotProfileCellData*>(row.get());
    // Visibility is read when a row is shown, so a switch flipped later takes effect at the next
    // Show.
    const bool shown = bot && bot->BotData && Visible();
    if (auto* object = debugObject.Get()) object->SetActive(shown);
    if (!shown) return;
    if (auto* text = debugText.Get()) text->SetText(ReadOut(*bot->BotData));
}

}  // namespace lexiburst
