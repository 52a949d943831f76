/*
 * Fills the won round's summary from its LevelCompletedDataModel and chooses where the continue
 * button leads. Configuration writes the texts, passes stars and rewards to their own controllers,
 * and spreads the played words over the text columns. The scroll methods work on the height those
 * columns take up, so they belong after configuration. Scene references are checked before use, so
 * a panel may leave some unset and simply show less.
 */
#include "round/level_end/level_completed_ui_panel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/flow/reward_popup_flow_item_ctrl.h"
#include "foundation/scroll/tweenable_scroll_rect_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "meta/progress/roadmap_progression_service.h"
#include "round/config/word_game_config_data_model.h"
#include "round/gameplay_ending/leave_gameplay_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/level_end/level_complete_star_display_ctrl.h"
#include "round/level_end/rewards_display_ctrl.h"

namespace lexiburst {

namespace {

// Null when the game settings are absent; callers read that as their options being off.
std::shared_ptr<WordGameConfigDataModel> WordGameConfig() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->wordGameConfig : nullptr;
}

}  // namespace

void LevelCompletedUIPanel::OnInitialise() {
    // The handler holds a Ref instead of a bare this, so a click that outlives the panel finds
    // null and does nothing.
    if (engine::Button* button = continueButton.Get())
        button->onClick.Add([self = engine::Ref<LevelCompletedUIPanel>(this)] {
            if (LevelCompletedUIPanel* panel = self.Get()) panel->OnContinueButtonPressed();
        });
}

void LevelCompletedUIPanel::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    const auto data = PanelDataAs<LevelCompletedDataModel>();
    // Without data of this type nothing below runs, so the word columns and the moves text also
    // keep their former content.
    if (!data) return;
    // The index counts from zero: levelIndex 0 reads "LV 1".
    if (engine::Text* text = levelNumberText.Get()) text->text = "LV " + std::to_string(data->levelIndex + 1);
    if (engine::Text* text = bestWordTodayText.Get()) text->text = data->longestWordToday;
    if (LevelCompleteStarDisplayCtrl* stars = starDisplay.Get()) stars->Configure(data->starsEarned);
    if (RewardsDisplayCtrl* display = rewardsDisplay.Get()) display->Configure(data->rewardsEarned);
    if (RewardPopupFlowItemCtrl* flow = rewardPopupFlowItemCtrl.Get()) flow->Configure(data->rewardsEarned);
    SetWordsFound();
    if (engine::Text* text = txtMovesRemaining.Get())
        text->text = "Moves Left: " + std::to_string(LevelMovesState::MovesRemaining());
}

// Takes the words by value, so sorting leaves the caller's list alone. After sorting, five words
// over two columns put words 0, 2 and 4 in the first and 1 and 3 in the second, so the order reads
// across the rows.
std::vector<std::string> LevelCompletedUIPanel::WordColumns(std::vector<std::shared_ptr<PlayedWordDataModel>> words,
                                                            std::size_t columns, bool showScore, bool orderByPoints) {
    std::vector<std::string> texts(columns);
    // With no columns, the modulo below would divide by zero.
    if (columns == 0) return texts;
    // Points decide the order only when the scores are also shown; otherwise longer words come
    // first. Both sorts are stable, so ties keep their incoming order, and a null word ranks as 0.
    if (showScore && orderByPoints) {
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return (a ? a->FinalScore : 0) > (b ? b->FinalScore : 0);
        });
    } else {
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return (a ? a->word.size() : 0) > (b ? b->word.size() : 0);
        });
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string& column = texts[i % columns];
        if (words[i]) column += words[i]->word;
        if (showScore) column += "<sub> " + std::to_string(words[i] ? words[i]->FinalScore : 0) + "</sub>";
        // Added for a null word too, so the rows of neighbouring columns stay level.
        column += "\n";
    }
    return texts;
}

void LevelCompletedUIPanel::SetWordsFound() {
    if (wordsFoundColumns.empty()) return;
    const auto config = WordGameConfig();
    const bool showScore = config && config->levelCompleteShowWordScore;
    const bool orderByPoints = config && config->levelCompleteOrderByPoints;
    const auto texts = WordColumns(LevelScoreState::PlayedWords(), wordsFoundColumns.size(), showScore, orderByPoints);
    for (std::size_t i = 0; i < wordsFoundColumns.size(); ++i)
        if (engine::Text* text = wordsFoundColumns[i].Get()) text->text = texts[i];
}

bool LevelCompletedUIPanel::ContentTallerThanViewport() const {
    const engine::ScrollRect* scroll = wordsFoundScrollView.Get();
    if (!scroll || !scroll->content) return false;
    // A scroll rect with no viewport set is measured by its own rectangle.
    const engine::RectTransform* viewport =
        scroll->viewport ? scroll->viewport.Get() : scroll->sceneObject()->GetComponent<engine::RectTransform>();
    return viewport && scroll->content->size().y > viewport->size().y;
}

void LevelCompletedUIPanel::EnableMask(bool enabled) {
    if (engine::RectMask2D* mask = wordsFoundRectMask.Get()) mask->SetEnabled(enabled);
}

void LevelCompletedUIPanel::OnScrollValueChanged(engine::Vector2 value) {
    // The mask is on only for overflowing content at 0.01 or above: a position of 0.005 turns it
    // off, however tall the list.
    EnableMask(value.y >= ScrollFadeThreshold && ContentTallerThanViewport());
}

void LevelCompletedUIPanel::SetWordsVisuals() {
    engine::ScrollRect* scroll = wordsFoundScrollView.Get();
    if (!scroll) return;
    // The rebuild comes first because the height compared below must be that of the new texts, not
    // of the last layout.
    if (scroll->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content.Get());
    scroll->SetVerticalNormalizedPosition(0.0f);
    EnableMask(ContentTallerThanViewport());
}

void LevelCompletedUIPanel::ScrollWordsVisuals() {
    TweenableScrollRectCtrl* tween = tweenableWordsFoundScrollRect.Get();
    if (!tween) return;
    // Two legs: the scroll runs to 0, and its completion callback starts the run to 1. The Ref
    // covers a controller destroyed between them.
    tween->TweenVertical(0.0f, [self = engine::Ref<TweenableScrollRectCtrl>(tween)] {
        if (TweenableScrollRectCtrl* live = self.Get()) live->TweenVertical(1.0f, {});
    });
}

void LevelCompletedUIPanel::PlayCoinStorm() { StartRoutine(CoinStormNextFrame()); }

engine::Routine LevelCompletedUIPanel::CoinStormNextFrame() {
    co_await engine::NextFrame{};
    // Looked up after the wait, so a display destroyed during that frame is skipped.
    if (RewardsDisplayCtrl* display = rewardsDisplay.Get()) display->PlayCurrencyFlyToHud();
}

void LevelCompletedUIPanel::OnContinueButtonPressed() {
    // Input goes off before anything else, so a second tap can't issue another command to leave.
    SetPanelInteractive(false);
    const auto data = PanelDataAs<LevelCompletedDataModel>();
    const GameMode mode = data ? data->gameMode : GameState::GetGameMode();
    if (mode == GameMode::CustomLevel) {
        ExitGameplayCmd::Execute();
        return;
    }
    const auto config = WordGameConfig();
    const int levelIndex = data ? data->levelIndex : 0;
    // Compares the level number as shown, one above the index: with surfaceLobbyLevel 5, index 4
    // returns to the menu and index 3 does not.
    const bool surfaceLobby = config && config->returnToMenuAfterGameplay && levelIndex + 1 >= config->surfaceLobbyLevel;
    // A pending unlock leads out of gameplay whatever the config says.
    if (RoadmapProgressionService::PendingUnlock() || surfaceLobby) {
        ExitGameplayCmd::Execute();
    } else {
        LoadNextLevelCmd::Execute();
    }
}

}  // namespace lexiburst
