/*
 * Paints two optional sprites once from the colour configs, then only shows or hides the frame as
 * the word's state changes. The state given at setup picks the colours, while the matched states
 * decide when the frame is visible.
 */
#include "board/tiles/default_tile_highlighter_instance_ctrl.h"

#include "board/tiles/get_tile_colour_config_qry.h"
#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

void DefaultTileHighlighterInstanceCtrl::InitialiseFromConfigs(WordState configState,
                                                               const std::vector<WordState>& matchedStates) {
    // The matched states must be registered before Highlight is useful, since it tests against
    // them. Highlight never repaints, so a later config change needs another call to the colour
    // setters.
    RegisterMatchedWordState(matchedStates);
    SetTileColor(configState);
    SetInputColor(configState);
}

void DefaultTileHighlighterInstanceCtrl::Highlight(WordState wordState) { SetActive(MatchesWordState(wordState)); }

void DefaultTileHighlighterInstanceCtrl::SetTileColor(WordState state) {
    engine::SpriteRenderer* sprite = tileHighlight.Get();
    if (!sprite) return;
    // An empty result means no config, and the sprite keeps the colour it already had.
    if (const auto color = GetTileColorForHighlightState(state)) sprite->color = *color;
}

void DefaultTileHighlighterInstanceCtrl::SetInputColor(WordState state) {
    engine::SpriteRenderer* sprite = inputHighlight.Get();
    if (!sprite) return;
    if (const auto color = GetInputColorForHighlightState(state)) sprite->color = *color;
}

std::optional<engine::Color> DefaultTileHighlighterInstanceCtrl::GetTileColorForHighlightState(WordState state) {
    const auto config = GetTileColourConfigQry::Execute();
    if (!config) return std::nullopt;
    switch (state) {
        case WordState::None:
        case WordState::PartiallyCorrect:
            return config->tilePartiallyCorrectColor.Color();
        case WordState::Correct:
            return config->tileCorrectColor.Color();
        case WordState::Incorrect:
            return config->tileIncorrectColor.Color();
    }
    // Reached only by a value outside the four listed states.
    return engine::Color::white();
}

std::optional<engine::Color> DefaultTileHighlighterInstanceCtrl::GetInputColorForHighlightState(WordState state) {
    const auto wordGameConfig = GetWordGameConfigQry::Execute();
    // The input colours are an optional part of the word game config, separate from the tile
    // colours, so one sprite can be painted while the other is left alone.
    const auto config = wordGameConfig ? wordGameConfig->inputColourConfig : nullptr;
    if (!config) return std::nullopt;
    switch (state) {
        case WordState::None:
        case WordState::PartiallyCorrect:
            return config->partiallyCorrectColor.Color();
        case WordState::Correct:
            return config->correctColor.Color();
        case WordState::Incorrect:
            return config->incorrectColor.Color();
    }
    return engine::Color::white();
}

}  // namespace lexiburst
