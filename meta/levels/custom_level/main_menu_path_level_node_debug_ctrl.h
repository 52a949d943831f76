#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/main_menu/main_menu_path_level_node_ctrl.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// A tester's label under a path node: the level's missions and mechanics,
// and a button that copies the level as JSON.
class MainMenuPathLevelNodeDebugCtrl : public engine::Behaviour {
public:
    engine::Ref<MainMenuPathLevelNodeCtrl> levelNode;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::Button> copyLevelButton;

    // "goals: " with "{targetType}:{targetValue}:{value} || " per mission and
    // a line break, then "mechanicsEnabled: " with "{name} || " per enabled
    // mechanic and a line break.
    static std::string DebugLabel(const std::shared_ptr<LevelDataModel>& level);

    // Writes the node's level's label into `debugText`.
    void Configure();
    // Puts the node's level on the clipboard as JSON. A level that cannot be
    // written is logged and the error raised again.
    void CopyLevel();

protected:
    // The path configures its nodes as it makes them, before they start.
    void Start() override;

private:
    engine::Subscription _copyClicked;
};

}  // namespace lexiburst
