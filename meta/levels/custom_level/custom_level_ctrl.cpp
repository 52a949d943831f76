/*
 * Moves a level text between the input field, the stored file and the running game. Pasted,
 * packaged and stored texts enter the field through SetText, while validating and saving read the
 * field afresh, so the text on screen is what gets played and kept. LoadLevel drives the sequence:
 * validate, save, set the game mode and active level, then raise the event.
 */
#include "meta/levels/custom_level/custom_level_ctrl.h"

#include <utility>

#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "round/level/level_state.h"

namespace lexiburst {

void CustomLevelCtrl::Start() {
    LoadCustomLevel();
    if (engine::InputField* field = levelInputField.Get()) {
        // The field puts the caret where the press landed after it is
        // selected: a frame later the text's end is where an edit goes on.
        _inputSelected = field->onSelect.Add([this](const std::string&) { StartRoutine(MoveCaretToEnd()); });
    }
}

// The callback captures `this`, so the subscription must end with the object.
void CustomLevelCtrl::OnDestroy() { _inputSelected.Reset(); }

engine::Routine CustomLevelCtrl::MoveCaretToEnd() {
    co_await engine::NextFrame{};
    if (engine::InputField* field = levelInputField.Get()) field->MoveCaretToEnd();
}

void CustomLevelCtrl::TogglePanel() {
    if (engine::SceneObject* panel = customlevelPanel.Get()) panel->SetActive(!panel->activeSelf());
}

void CustomLevelCtrl::PasteCopyBuffer() { SetText(RemoveControlCharacters(engine::Clipboard::GetText())); }

void CustomLevelCtrl::SetFromFile(const std::optional<std::string>& textAsset) {
    if (!textAsset) return;
    SetText(RemoveControlCharacters(*textAsset));
}

void CustomLevelCtrl::SetText(std::string_view text) {
    if (engine::InputField* field = levelInputField.Get()) field->SetText(CleanCustomLevelText(text));
}

void CustomLevelCtrl::AppendFeedback(std::string_view line) {
    if (engine::Text* label = feedback.Get()) label->text.append(line);
}

void CustomLevelCtrl::ValidateLevel() {
    engine::InputField* field = levelInputField.Get();
    CustomLevelReading reading = ReadCustomLevel(field ? field->text() : std::string());
    if (reading.error) {
        AppendFeedback(*reading.error + "\n");
        _validLevel = false;
        return;
    }
    // A text that reads as no level leaves no earlier level to play.
    _levelDataModel = std::move(reading.level);
    _validLevel = true;
}

void CustomLevelCtrl::LoadLevel() {
    if (engine::Text* label = feedback.Get()) label->text.clear();
    ValidateLevel();
    // The flag is tested before the level: a failed validation leaves the earlier level in
    // `_levelDataModel`, and that one must not be played.
    if (!_validLevel) {
        AppendFeedback(LevelIsNotValid);
        return;
    }
    if (!_levelDataModel) {
        AppendFeedback(LevelDoesNotExist);
        return;
    }
    // The result of the save is not looked at, so a level that cannot be stored is still played.
    SaveCustomLevel();
    GameState::SetGameMode(GameMode::CustomLevel);
    // Level and index are set before the event, so listeners of `onLoadLevel` already find both.
    LevelState::SetActiveLevel(_levelDataModel);
    LevelState::ActiveLevelIndex = -1;
    onLoadLevel.Raise();
}

void CustomLevelCtrl::SaveCustomLevel() {
    const engine::InputField* field = levelInputField.Get();
    CustomLevelFile::Save(field ? field->text() : std::string());
}

void CustomLevelCtrl::LoadCustomLevel() {
    // The stored text skips RemoveControlCharacters, so line breaks typed as line feeds come back.
    if (const auto stored = CustomLevelFile::Load()) SetText(*stored);
}

}  // namespace lexiburst
