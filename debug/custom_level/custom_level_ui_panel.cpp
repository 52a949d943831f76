/*
 * Moves level text between the input field, the clipboard and the stored file, and turns it into a
 * level that can be played. SetText cleans the text on its way into the field, whichever source it
 * came from. PlayLevel always reads the field afresh, then saves the text, makes the level active
 * and raises the load events, in that order.
 */
#include "debug/custom_level/custom_level_ui_panel.h"

#include <utility>

#include "engine/platform/clipboard.h"
#include "foundation/start_up/game_state.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"

namespace lexiburst {

void CustomLevelUIPanel::Start() {
    if (const auto stored = CustomLevelFile::Load()) SetText(*stored);
    if (engine::InputField* field = levelInputField.Get()) {
        // The field puts the caret where the press landed as it is
        // selected: a frame later the text's end is where an edit goes on.
        _textEvent = field->onSelect.Add([this](const std::string&) { StartRoutine(MoveCaretToEnd()); });
    }
}

// The handler captures this panel, so the subscription must end with it.
void CustomLevelUIPanel::OnDestroy() { _textEvent.Reset(); }

engine::Routine CustomLevelUIPanel::MoveCaretToEnd() {
    co_await engine::NextFrame{};
    // The field is looked up again after the wait, since it may have gone within that frame.
    if (engine::InputField* field = levelInputField.Get()) field->MoveCaretToEnd();
}

void CustomLevelUIPanel::SetText(std::string_view text) {
    if (engine::InputField* field = levelInputField.Get()) field->SetText(CleanCustomLevelText(text));
}

void CustomLevelUIPanel::AppendFeedback(std::string_view line) {
    if (engine::Text* label = feedback.Get()) label->text.append(line);
}

void CustomLevelUIPanel::CopyToBuffer() {
    if (const engine::InputField* field = levelInputField.Get()) engine::Clipboard::SetText(field->text());
}

void CustomLevelUIPanel::PasteCopyBuffer() { SetText(RemoveControlCharacters(engine::Clipboard::GetText())); }

void CustomLevelUIPanel::SetFromFile(const std::optional<std::string>& jsonFile) {
    if (jsonFile) SetText(RemoveControlCharacters(*jsonFile));
}

void CustomLevelUIPanel::ValidateLevel() {
    const engine::InputField* field = levelInputField.Get();
    // A missing field reads as an empty text.
    CustomLevelReading reading = ReadCustomLevel(field ? field->text() : std::string());
    if (reading.error) AppendFeedback(*reading.error + "\n");
    // No earlier record outlives a text that reads otherwise: Play never
    // starts a level the input no longer holds.
    _levelDataModel = reading.error ? nullptr : std::move(reading.level);
    _validLevel = !reading.error;
}

void CustomLevelUIPanel::PlayLevel() {
    if (engine::Text* label = feedback.Get()) label->text.clear();
    ValidateLevel();
    if (!_validLevel) {
        AppendFeedback(LevelIsNotValid);
        return;
    }
    // The valid flag only says that the reading gave no error, so the record is checked separately
    // before it is used.
    if (!_levelDataModel) {
        AppendFeedback(LevelDoesNotExist);
        return;
    }
    const engine::InputField* field = levelInputField.Get();
    CustomLevelFile::Save(field ? field->text() : std::string());
    // Mode, level and index are all set before the events are raised, so that a handler already
    // finds the chosen level.
    GameState::SetGameMode(GameMode::CustomLevel);
    LevelState::SetActiveLevel(_levelDataModel);
    LevelState::ActiveLevelIndex = -1;
    onLoadLevel.Raise();
    MainMenuEvents::LoadToGameplay.Raise();
}

}  // namespace lexiburst
