/*
 * Builds a row for each level of the custom level collection and starts a level when its row is
 * pressed. The panel copies the row template into the container, activates the copy and hands it
 * its level, which fills the labels. A press then sets the custom-level mode and the active level
 * before it raises the event that loads gameplay.
 */
#include "debug/custom_level/debug_level_list_ui_panel.h"

#include <utility>

#include "engine/json/json_text.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"

namespace lexiburst {

namespace {

// Rows are copies of the template: each copy's labels and button are its own.
[[maybe_unused]] const bool kRowCopyDeclared = engine::CopiedBehaviours::Declare<DebugLevelListItemCtrl>(
    [](DebugLevelListItemCtrl& copy, const engine::CopiedObjects& copies) {
        copy.levelName = copies.Remap(copy.levelName);
        copy.levelNotes = copies.Remap(copy.levelNotes);
        copy.btn = copies.Remap(copy.btn);
    });

}  // namespace

std::string DebugLevelListItemCtrl::Notes(const LevelDataModel& level) {
    return level.name + "|" + "Version:" + level.version + "|" + "Grid: " + std::to_string(level.gridSize.rows) +
           " x " + std::to_string(level.gridSize.cols) + "|";
}

void DebugLevelListItemCtrl::Start() {
    if (engine::Button* button = btn.Get())
        button->onClick.Add([self = engine::Ref<DebugLevelListItemCtrl>(this)] {
            if (self) self->OnClicked();
        });
}

void DebugLevelListItemCtrl::SetLevel(std::shared_ptr<LevelDataModel> level) {
    _levelDataModel = std::move(level);
    // The cached JSON belongs to the previous level; kept, it would make Export copy the wrong
    // one.
    levelJson.reset();
    if (!_levelDataModel) return;
    // The name is added to the text the label already has, so "Level" becomes "Level | Intro",
    // while the notes replace theirs.
    if (engine::Text* name = levelName.Get()) name->text += " | " + _levelDataModel->name;
    if (engine::Text* notes = levelNotes.Get()) notes->text = Notes(*_levelDataModel);
}

void DebugLevelListItemCtrl::OnClicked() {
    engine::Button* button = btn.Get();
    // The button's interactable flag is what makes a row play once. A row without a button has no
    // such guard.
    if (!_levelDataModel || (button && !button->interactable)) return;
    if (button) button->interactable = false;
    GameState::SetGameMode(GameMode::CustomLevel);
    LevelState::SetActiveLevel(_levelDataModel);
    LevelState::ActiveLevelIndex = -1;
    MainMenuEvents::LoadToGameplay.Raise();
}

void DebugLevelListItemCtrl::Export() {
    if (!_levelDataModel) return;
    if (!levelJson) levelJson = engine::ToJsonText(*_levelDataModel);
    engine::Clipboard::SetText(*levelJson);
}

void DebugLevelListUIPanel::CreateLevels() {
    if (levelsCreated) return;
    const engine::SceneObject* rowTemplate = levelTemplate.Get();
    engine::SceneObject* container = levelContainer.Get();
    if (!rowTemplate || !container) return;
    // Set only once both template and container exist, so a call made too early can be repeated
    // later.
    levelsCreated = true;
    for (const auto& level : CustomLevelsState::customLevelCollection().levels) {
        engine::SceneObject* row = engine::Instantiate(*rowTemplate, container);
        if (!row) continue;
        row->SetActive(true);
        auto* item = row->GetComponent<DebugLevelListItemCtrl>();
        if (!item) continue;
        item->debugLevelListPanel = this;
        item->SetLevel(level);
        _rows.emplace_back(item);
    }
}

}  // namespace lexiburst
