#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "round/level/level_data_model.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

class DebugLevelListUIPanel;

// One row of the debug level list: plays its level once when pressed.
class DebugLevelListItemCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> levelNotes;
    engine::Ref<engine::Button> btn;
    engine::Ref<DebugLevelListUIPanel> debugLevelListPanel;

    void SetLevel(std::shared_ptr<LevelDataModel> level);
    // Plays the row's level in the custom-level mode; the button stays
    // disabled, so a second press starts nothing.
    void OnClicked();
    // The row's level as JSON on the clipboard; serialised on the first call.
    void Export();

    const std::optional<std::string>& LevelJson() const { return levelJson; }

    // "{name}|Version:{version}|Grid: {rows} x {cols}|"
    static std::string Notes(const LevelDataModel& level);

protected:
    void Start() override;

private:
    std::shared_ptr<LevelDataModel> _levelDataModel;
    std::optional<std::string> levelJson;
};

// The custom level collection as rows, built once per panel.
class DebugLevelListUIPanel : public UIPanelCtrl {
public:
    // A row template: an inactive object with a DebugLevelListItemCtrl.
    engine::Ref<engine::SceneObject> levelTemplate;
    engine::Ref<engine::SceneObject> headerTemplate;  // the scene's; unused by the list
    engine::Ref<engine::SceneObject> levelContainer;
    engine::Event<> onLevelClicked;  // the scene's; unused by the list
    bool levelsCreated = false;

    void CreateLevels();
    const std::vector<engine::Ref<DebugLevelListItemCtrl>>& Rows() const { return _rows; }

protected:
    void ConfigureFromData() override { CreateLevels(); }

private:
    std::vector<engine::Ref<DebugLevelListItemCtrl>> _rows;
};

}  // namespace lexiburst
