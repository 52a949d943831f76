/*
 * Shows a letter and its score on sets of text components, or hides the visuals when there is no
 * letter. SetLetterData remembers what it last showed and skips the work for an equal letter.
 * Every real change hides the scores again, so SetScoreTextsActive has to be called after it, not
 * before.
 */
#include "presentation/tile_visuals/letter_controller.h"

#include "engine/tweens/tweens.h"

namespace lexiburst {

void LetterController::OnEnable() {
    // Covers being enabled with no letter, including before the first SetLetterData.
    if (!_shown) SetVisualsActive(false);
}

void LetterController::SetLetterData(const std::optional<LetterData>& letter) {
    // The flag lets a first call with no letter through, as it would otherwise equal the initial
    // empty value and hide nothing.
    if (_hasShown && _shown == letter) return;
    _hasShown = true;
    _shown = letter;
    SetVisualsActive(letter.has_value());
    for (const auto& text : letterTexts) {
        if (!text) continue;
        text->text = letter ? letter->letter : std::string();
        text->SetEnabled(letter.has_value());
    }
    SetText(scoreTexts, letter ? std::to_string(letter->score) : std::string());
    SetScoreTextsActive(false);
}

void LetterController::SetScoreTextsActive(bool on) {
    _scoreTextsActive = on;
    for (const auto& text : scoreTexts) {
        if (text) text->SetEnabled(on);
    }
}

void LetterController::SetLettersActive(bool on) {
    for (const auto& text : letterTexts) {
        // Switches whole objects, separately from the enabled state of the text component that
        // SetLetterData sets.
        if (text && text->sceneObject()) text->sceneObject()->SetActive(on);
    }
}

void LetterController::SetColour(engine::Color colour, float fadeTime) {
    SetTextColour(letterTexts, colour, fadeTime);
    SetTextColour(scoreTexts, colour, fadeTime);
}

void LetterController::SetText(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    for (const auto& text : texts) {
        if (text) text->text = value;
    }
}

void LetterController::SetTextColour(const std::vector<engine::Ref<engine::Text>>& texts, engine::Color colour,
                                     float fadeTime) {
    for (const auto& ref : texts) {
        engine::Text* text = ref.Get();
        if (!text) continue;
        // Drops a fade still running where it stands, so that two tweens do not pull at one
        // colour.
        engine::Tweens::Kill(static_cast<engine::Graphic*>(text), false);
        engine::Tweens::Color(*text, colour, fadeTime);
    }
}

void LetterController::SetVisualsActive(bool on) {
    // Its own object is left alone, since switching that off would disable this component too.
    if (engine::SceneObject* visuals = visualsParent.Get(); visuals && visuals != sceneObject()) visuals->SetActive(on);
}

}  // namespace lexiburst
