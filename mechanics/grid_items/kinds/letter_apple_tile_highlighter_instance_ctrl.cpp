/*
 * Restyles a traced letter apple for each word state. InitialiseFromConfigs decides which states
 * the highlighter answers to; Highlight uses that to show or hide the circle, then looks up the
 * state's entry in the visual data to colour the letter and the apple sprites, and takes the
 * circle's colour from the word game config.
 */
#include "mechanics/grid_items/kinds/letter_apple_tile_highlighter_instance_ctrl.h"

#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/tile.h"
#include "engine/scene/scene_object.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/visuals/mechanic_kind_visual_data.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

void LetterAppleTileHighlighterInstanceCtrl::InitialiseFromConfigs(WordState /*configState*/,
                                                                   const std::vector<WordState>& matchedStates) {
    // MechanicType() here calls the class's own method, which hides the enum of that name and
    // returns LetterApple.
    _baseMechanicConfig = GetConfigForMechanicQry::Execute(MechanicType());
    letterAppleConfigDataModel = std::dynamic_pointer_cast<LetterAppleConfigDataModel>(_baseMechanicConfig);
    // The cast gives null for a config of another type, which then counts as switched off.
    if (letterAppleConfigDataModel && letterAppleConfigDataModel->enabled) RegisterMatchedWordState(matchedStates);
}

void LetterAppleTileHighlighterInstanceCtrl::SetActive(bool active) {
    if (engine::SpriteRenderer* circle = selectionCircle.Get()) circle->sceneObject()->SetActive(active);
}

void LetterAppleTileHighlighterInstanceCtrl::Highlight(WordState wordState) {
    // The circle's visibility is settled before the early returns below, so it follows the state
    // even when no colours are found.
    SetActive(wordState != WordState::None && MatchesWordState(wordState));
    const auto visuals = GetVisualData<LetterAppleMechanicVisualData>();
    if (!visuals || !visuals->tileHighlightColours) return;
    const TileHighlightColourConfigDataModel* entry = nullptr;
    for (const auto& candidate : *visuals->tileHighlightColours) {
        if (candidate.wordState == static_cast<int>(wordState)) {
            entry = &candidate;
            break;
        }
    }
    // A state without an entry leaves the previous letter style, tint and circle colour in place.
    if (!entry) return;
    if (entry->letterTextProfile) {
        if (const LetterController* letters = tile() ? tile()->LetterController() : nullptr) {
            for (const auto& text : letters->letterTexts) {
                // Apply runs on a copy, so the shared visual data stays as configured.
                TextColorProfile profile = *entry->letterTextProfile;
                if (engine::Text* letter = text.Get()) profile.Apply(*letter);
            }
        }
    }
    for (const auto& sprite : appleTintSprites) {
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->color = entry->tintColour.Color();
    }
    engine::SpriteRenderer* circle = selectionCircle.Get();
    const auto config = GetWordGameConfigQry::Execute();
    const auto* colors = config ? config->inputColourConfig.get() : nullptr;
    if (!circle || !colors) return;
    switch (wordState) {
        case WordState::Correct: circle->color = colors->correctColor.Color(); break;
        case WordState::PartiallyCorrect: circle->color = colors->partiallyCorrectColor.Color(); break;
        case WordState::Incorrect: circle->color = colors->incorrectColor.Color(); break;
        // Other states keep the circle's last colour.
        default: break;
    }
}

}  // namespace lexiburst
