/*
 * Fills a page with one input field for each editable record in the player's stats, and a label
 * with the number of words played. Two helpers take a pointer to a member of the stats model, so
 * one callback body serves the text fields and another the number fields. Each callback changes
 * the stats in memory first and then asks the progression service for a save.
 */
#include "debug/pages/player_stats_debug_sheet_page.h"

#include <memory>

#include "debug/pages/debug_number_text.h"
#include "meta/progress/player_stats_progression_service.h"

namespace lexiburst {

namespace {

void MarkStatsSaveDirty() { PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false); }

}  // namespace

engine::Routine PlayerStatsDebugSheetPage::Initialize() {
    const auto stats = PlayerStatsProgressionService::ProgressionData();
    // Without stats there is nothing to show or edit, so the page stays empty.
    if (!stats) co_return;
    // A text field: the text as typed.
    const auto addText = [this, stats](const std::string& text, std::string PlayerStatsProgressionDataModel::*field) {
        // The callback runs after this function has ended, so it keeps its own copies of stats and
        // field; references to these locals would dangle.
        AddInputField(text, text, (*stats).*field, "", DebugInputContentType::Standard,
                      [stats, field](const std::string& typed) {
                          (*stats).*field = typed;
                          MarkStatsSaveDirty();
                      });
    };
    // A number field: unparsable text keeps the number, the save is still asked for.
    const auto addNumber = [this, stats](const std::string& text, const std::string& subText,
                                         int PlayerStatsProgressionDataModel::*field) {
        AddInputField(text, subText, DebugNumberText::Show((*stats).*field), "", DebugInputContentType::IntegerNumber,
                      [stats, field](const std::string& typed) {
                          if (const auto value = DebugNumberText::ParseWholeNumber(typed)) (*stats).*field = *value;
                          MarkStatsSaveDirty();
                      });
    };
    addText("LongestWordPlayed", &PlayerStatsProgressionDataModel::longestWordPlayed);
    addText("highestScoreWordPlayed", &PlayerStatsProgressionDataModel::highestScoreWordPlayed);
    addNumber("", "highestScorePlayed", &PlayerStatsProgressionDataModel::highestScorePlayed);
    addNumber("firstTryWins", "firstTryWins", &PlayerStatsProgressionDataModel::firstTryWins);
    addNumber("highestCombo", "highestCombo", &PlayerStatsProgressionDataModel::highestCombo);
    // The count is written into the text while the page is built, so it does not follow later
    // words.
    AddLabel("uniqueWords: " + std::to_string(stats->wordsPlayed.size()), "this is a list that can't be edited.");
}

}  // namespace lexiburst
