#include "presentation/tile_visuals/letter_controller.h"

#include <string>

namespace lexiburst {

void LetterController::SetLetterData(const std::optional<LetterData>& letter) {
    if (_hasShown && _shown == letter) return;
    _hasShown = true;
    _shown = letter;
    for (const auto& text : letterTexts) {
        if (!text) continue;
        text->text = letter ? letter->letter : std::string();
        text->SetEnabled(letter.has_value());
    }
    for (const auto& text : scoreTexts) {
        if (text) text->text = letter ? std::to_string(letter->score) : std::string();
    }
    SetScoreTextsActive(false);
}

void LetterController::SetScoreTextsActive(bool on) {
    _scoreTextsActive = on;
    for (const auto& text : scoreTexts) {
        if (text) text->SetEnabled(on);
    }
}

}  // namespace lexiburst
