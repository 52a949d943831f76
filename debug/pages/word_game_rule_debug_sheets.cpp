/*
 * Builds the debug pages for the running level's rules. Most pages fetch one sub-record of the
 * word game config, stop if it is missing, and bind each switch or input field to a member of that
 * record, so an edit reaches the game's own data at once. The moves page works on the active level
 * instead, the powerups page on the saved amounts, and the combo page calls the combo display
 * directly. The dynamic difficulty page mostly prints values gathered from the config, the active
 * level's save and the attempts progression.
 */
#include "debug/pages/word_game_rule_debug_sheets.h"

#include "debug/events/debug_events.h"
#include "debug/pages/debug_number_text.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "presentation/combo/combo_ctrl.h"
#include "board/moves/level_moves_state.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/difficulty/dynamic_difficulty_state.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

// The word game config's sub-record, or none when the config or the record
// is missing.
template <typename R>
std::shared_ptr<R> WordGameRecord(std::shared_ptr<R> WordGameConfigDataModel::*record) {
    // The result shares ownership of the record with the config. Cells that capture it can
    // therefore still write to it after the config has let it go, though such a write no longer
    // reaches the new record.
    const auto config = GetWordGameConfigQry::Execute();
    return config ? (*config).*record : nullptr;
}

}  // namespace

// Text that does not parse leaves the field as it was, so a half-typed number does no harm to the
// value. The header's templates need only the declaration, which keeps the number parser out of
// the header.
void WordGameRuleDebugSheet::SetWholeNumber(int& field, const std::string& typed) {
    if (const auto value = DebugNumberText::ParseWholeNumber(typed)) field = *value;
}

void WordGameRuleDebugSheet::SetDecimalNumber(float& field, const std::string& typed) {
    if (const auto value = DebugNumberText::ParseDecimalNumber(typed)) field = *value;
}

std::string WordGameRuleDebugSheet::ShowDecimal(float value) { return DebugNumberText::Show(value); }

engine::Routine WordGameMovesConfigDebugSheet::Initialize() {
    const auto level = LevelState::ActiveLevel();
    if (!level) co_return;
    // The level itself is the record here, so these two rules change for the active level and not
    // in the word game config.
    AddSwitchOn("Moves Decrement Forgiveness Enabled", level, &LevelDataModel::moveDecrementForgivenessIfWordAboveLength);
    AddWholeNumberOn("MoveForgivenessWordLength", level, &LevelDataModel::moveDecrementForgivenessWordLength);
    AddInputField("Set Moves Left", "Set Moves Left", std::to_string(LevelMovesState::MovesRemaining()), "",
                  DebugInputContentType::IntegerNumber, [](const std::string& typed) {
                      // The moves left are not a member of the level record, so they go through
                      // LevelMovesState. The fallback is read when the text arrives, not when the
                      // page was built: opened at 20 moves with 15 left now, typing "abc" sets 15
                      // and not 20.
                      LevelMovesState::SetMoves(
                          DebugNumberText::ParseWholeNumber(typed).value_or(LevelMovesState::MovesRemaining()));
                  });
}

engine::Routine WordGameAxesClearDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::clearAxesConfig);
    if (!record) co_return;
    using R = ClearAxesConfigDataModel;
    // This record has no shared enabled switch on the page; each axis has its own switch and its
    // own required word length.
    AddSwitchOn("Clear Vertical Axis Enabled", record, &R::clearVerticalAxisEnabled);
    AddSwitchOn("Clear Horizontal Axis Enabled", record, &R::clearHorizontalAxisEnabled);
    AddWholeNumberOn("Required Word Length For Vertical Clear", record, &R::clearVerticalAxisRequiredWordLength);
    AddWholeNumberOn("Required Word Length For Horizontal Clear", record, &R::clearHorizontalAxisRequiredWordLength);
    AddSwitchOn("Clear Axes From Start Tile", record, &R::clearAxesStartTile);
    AddSwitchOn("Clear Axes From End Tile", record, &R::clearAxesEndTile);
}

engine::Routine WordGame360ClearDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::clearAroundConfig);
    if (!record) co_return;
    using R = ClearAroundConfigDataModel;
    // The template argument has to be spelled out. The member belongs to BaseConfigDataModel while
    // the record is a derived type, so deduction would find two different answers for R and fail.
    // Naming the base converts the pointer, which still shares ownership of the same record.
    AddSwitchOn<BaseConfigDataModel>("Clear Around Tiles Enabled", record, &BaseConfigDataModel::enabled);
    AddWholeNumberOn("Required Word Length For Around Tile Clear", record, &R::clearAroundRequiredWordLength);
    AddSwitchOn("Clear Around Tiles From All In Path", record, &R::clearAroundAllTilesInPath);
    AddSwitchOn("Clear 360 Tiles From Start Tile", record, &R::clearAroundStartTile);
    AddSwitchOn("Clear 360 Tiles From End Tile", record, &R::clearAroundEndTile);
}

engine::Routine WordGameDiagonalClearDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::clearDiagonalConfig);
    if (!record) co_return;
    AddSwitchOn<BaseConfigDataModel>("Clear Diagonal Enabled", record, &BaseConfigDataModel::enabled);
    AddWholeNumberOn("Required Word Length For Diagonal Clear", record,
                     &ClearDiagonalConfigDataModel::clearDiagonalRequiredWordLength);
}

engine::Routine WordGameFullBoardClearDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::clearFullBoardConfig);
    if (!record) co_return;
    AddSwitchOn<BaseConfigDataModel>("Clear Full Board Enabled", record, &BaseConfigDataModel::enabled);
    AddWholeNumberOn("Required Word Length For Full Board Clear", record,
                     &ClearFullBoardConfigDataModel::clearFullBoardRequiredWordLength);
}

engine::Routine WordGameWordHintsDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::boardHintsConfig);
    if (!record) co_return;
    using R = BoardHintsConfigDataModel;
    AddSwitchOn<BaseConfigDataModel>("Word Hints Enabled", record, &BaseConfigDataModel::enabled);
    // The three delays are floats and need the decimal cell; the two limits below are ints, for
    // which a text that is not a whole number is ignored.
    AddDecimalNumberOn("Delay Before Hint", record, &R::delayBeforeHint);
    AddDecimalNumberOn("Delay Between Hint Pulses", record, &R::delayBetweenHintPulses);
    AddDecimalNumberOn("Delay Between Tiles", record, &R::delayBetweenTiles);
    AddWholeNumberOn("Max Tiles To Hint", record, &R::maxTilesToHint);
    AddWholeNumberOn("Max Word Length", record, &R::maxWordLength);
}

engine::Routine WordGameMissionContributionDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::missionContributionConfig);
    if (!record) co_return;
    using R = MissionContributionConfigDataModel;
    AddSwitchOn("All Mission Instances Contribute", record, &R::allMissionInstancesContribute);
    AddSwitchOn("Extra Clears Contribute", record, &R::extraClearsContribute);
}

engine::Routine WordGamePlayedWordInputDebugSheet::Initialize() {
    const auto record = WordGameRecord(&WordGameConfigDataModel::playedWordInputConfig);
    if (!record) co_return;
    using R = PlayedWordInputConfigDataModel;
    AddSwitchOn<BaseConfigDataModel>("Enabled", record, &BaseConfigDataModel::enabled);
    AddSwitchOn("onlyAllowWordsOnBoard", record, &R::onlyAllowWordsOnBoard);
    AddSwitchOn("onlyAllowCorrectTilePaths", record, &R::onlyAllowCorrectTilePaths);
}

engine::Routine WordGameDynamicDifficultyDebugSheet::Initialize() {
    const auto config = DynamicDifficultyState::Config();
    // A disabled config gives an empty page as well, so when the switch below is shown it starts
    // as on.
    if (!config || !config->enabled) co_return;
    const auto& chapters = ChapterProgressionService::ProgressionData();
    if (!chapters) co_return;
    // The map is keyed by the zero-based index. Only the label text adds 1, in a wider type, so
    // index 0 reads as level 1 and even the largest int cannot overflow.
    const int levelIndex = LevelState::ActiveLevelIndex;
    const auto found = chapters->encounteredLevelsData.find(levelIndex);
    // The entry may be absent, or present with a null pointer; both mean there is no level data to
    // print.
    if (found == chapters->encounteredLevelsData.end() || !found->second) co_return;
    const auto& level = *found->second;
    // A level without difficulty data prints the defaults of an empty record. This is a copy, so
    // the labels below need no further null check.
    const DynamicDifficultyLevelProgressionDataModel assigned =
        level.dynamicDifficultyData ? *level.dynamicDifficultyData : DynamicDifficultyLevelProgressionDataModel{};
    // Players count levels from 1; the saves from 0.
    const std::string levelNumber = std::to_string(static_cast<long long>(levelIndex) + 1);
    // Both the progression and its attempts record may be missing, and either case shows 0.
    const auto& saved = DynamicDifficultyProgressionService::ProgressionData();
    const int rollingLevelIndex =
        saved && saved->levelAttemptsProgression ? saved->levelAttemptsProgression->rollingLevelIndex : 0;

    AddSwitchOn<BaseConfigDataModel>("Enabled", config, &BaseConfigDataModel::enabled);
    // The labels are fixed text made while the page is built, and no callback keeps the reference
    // to the level.
    AddLabel("Current Level Attempts: " + std::to_string(level.attempts));
    AddLabel("Moves Assigned For Current Level: " + std::to_string(level.maxMoves),
             "This value should never change once assigned/you've seen the level/opened the level.");
    AddLabel("Average Attempts: " + DebugNumberText::Show(assigned.averageAttemptsWhenAssigned),
             "for lvl " + levelNumber + " when difficulty assigned");
    AddLabel("Assigned Difficulty: " + assigned.difficultyAssigned, "for lvl " + levelNumber);
    AddLabel("Rolling Level Index: " + std::to_string(rollingLevelIndex),
             "Current lvl - rolling is used for movingAverageLevels");
}

engine::Routine WordGamePowerupsDebugSheet::Initialize() {
    if (!PowerupsConfigState::IsEnabled()) co_return;
    for (const auto& powerup : PowerupsConfigState::GetAllPowerups()) {
        if (!powerup) continue;
        // The save may be null for a listed powerup. The page then shows 0, and the callback below
        // drops what is typed since there is no record to hold it.
        const auto save = PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID);
        AddLabel(powerup->powerupID);
        AddInputField("Amount Owned", "Amount Owned", std::to_string(save ? save->amountOwned : 0), "",
                      DebugInputContentType::IntegerNumber, [save](const std::string& typed) {
                          if (!save) return;
                          // Unparsable text keeps the amount owned, but the save is still asked
                          // for.
                          if (const auto amount = DebugNumberText::ParseWholeNumber(typed)) save->amountOwned = *amount;
                          PowerupsProgressionService::ProgressionService().MarkSaveDirty(false);
                      });
        AddLabel("");
    }
}

engine::Routine WordGameComboDebugSheet::Initialize() {
    // The sheet hides whether or not a combo display is there to light.
    const auto addEffect = [this](const std::string& text, void (ComboCtrl::*operation)()) {
        AddButton(text, [operation] {
            // The display is looked up at each press, not when the page is built. One that appears
            // later is found, and one that is gone gives null instead of a stale pointer.
            if (ComboCtrl* combo = ComboCtrl::Instance()) (combo->*operation)();
            DebugEvents::HideDebugSheet.Raise();
        });
    };
    addEffect("Start Neon Blue Effect", &ComboCtrl::DebugStartBlueNeon);
    addEffect("Start Electric Purple Effect", &ComboCtrl::DebugStartElectric);
    addEffect("Start Fire Effect", &ComboCtrl::DebugStartFire);
    addEffect("Turn Off Effects", &ComboCtrl::DebugTurnOffAllEffects);
    // No other coroutine keyword stands in this body, since there is no guard with an early
    // co_return as on the other pages.
    co_return;
}

}  // namespace lexiburst
