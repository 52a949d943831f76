/*
 * Shows a letter mission as its target text on a coloured tile, with a count of what is left. The
 * count is the display's own: RefreshProgress takes it from the mission, and each landing lowers
 * it by one. While a word is traced, CheckAgainstCurrentPlayedWord switches the tile's selection
 * reaction on or off, and ResetDisplay switches it off again.
 */
#include "round/mission_hud/mission_ui_display_word_ctrl.h"

#include <algorithm>
#include <string>
#include <variant>

#include "board/tiles/tile_colour_config_data_model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"

namespace lexiburst {

void MissionUIDisplayWordCtrl::OnInitialise() {
    if (engine::Text* letters = targetLetters.Get(); letters && _mission) {
        // Held in a local because get_if returns a pointer into the variant.
        const MissionValue target = _mission->Target();
        if (const auto* text = std::get_if<std::string>(&target)) letters->text = *text;
    }
    ApplyColors();
}

// Without visuals the tile keeps its present look. The text profile is optional by itself, so the
// background can be coloured without it.
void MissionUIDisplayWordCtrl::ApplyColors() {
    const auto& visuals = _mission ? _mission->MissionTileVisuals : nullptr;
    if (!visuals) return;
    if (engine::Text* letters = targetLetters.Get(); letters && visuals->textProfile)
        visuals->textProfile->Apply(*letters);
    if (engine::Image* image = background.Get()) image->color = visuals->tileColour.Color();
}

// Progress may pass the target (the last contribution is not clipped), and
// indicators still in flight count down past 0: neither shows below 0.
void MissionUIDisplayWordCtrl::ShowAmount() {
    if (engine::Text* text = goalAmountText.Get()) text->text = std::to_string(std::max(0, displayedProgressAmount));
}

void MissionUIDisplayWordCtrl::RefreshProgress() {
    if (!_mission) return;
    // Discards the count kept by the landings, including one below 0.
    displayedProgressAmount = _mission->ProgressLeft();
    ShowAmount();
}

void MissionUIDisplayWordCtrl::ModifyProgress(int amount) {
    // May go negative: 2 left and three landings give -1, and ShowAmount prints 0.
    displayedProgressAmount -= amount;
    ShowAmount();
}

void MissionUIDisplayWordCtrl::CheckAgainstCurrentPlayedWord(const std::shared_ptr<PlayedWordDataModel>& word,
                                                             WordState state) {
    // A complete mission no longer reacts to the traced word. The animation is left as it stands.
    if (!word || !_mission || _mission->IsComplete()) return;
    const int potential = GetMissionPotentialProgressFromPlayedWordQry::Execute(_mission, word);
    // The word must be at least partly correct and also advance this mission. When either fails
    // the reaction is switched off, so a tile lit by an earlier state of the word does not stay
    // lit.
    SetGoalInSelectionAnimation((state == WordState::Correct || state == WordState::PartiallyCorrect) &&
                                potential > 0);
}

void MissionUIDisplayWordCtrl::SetGoalInSelectionAnimation(bool inSelection) {
    MissionTileUiAnimationCtrl* animation = goalAnimation.Get();
    if (!animation) return;
    if (inSelection)
        animation->PlayGoalIsInSelection();
    else
        animation->PlayGoalIsNoLongerInSelection();
}

void MissionUIDisplayWordCtrl::OnIndicatorLanded() {
    PlayGoalUpdatedAnimation();
    // One landing stands for one letter, whatever the mission's own progress already says.
    ModifyProgress(1);
}

void MissionUIDisplayWordCtrl::PlayGoalUpdatedAnimation() {
    if (MissionTileUiAnimationCtrl* animation = goalAnimation.Get()) animation->PlayGoalUpdated();
}

// Restores the colours and ends the selection reaction. The count is not touched.
void MissionUIDisplayWordCtrl::ResetDisplay() {
    ApplyColors();
    SetGoalInSelectionAnimation(false);
}

}  // namespace lexiburst
