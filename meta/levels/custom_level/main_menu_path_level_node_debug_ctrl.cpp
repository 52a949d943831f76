/*
 * Shows testers what a path node's level contains and lets them copy it. The node is asked for its
 * level at each use, so the label and the copy follow whatever level it holds at that moment.
 */
#include "meta/levels/custom_level/main_menu_path_level_node_debug_ctrl.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/clipboard.h"
#include "mechanics/level/get_mechanics_enabled_for_level_qry.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

// A mission of type "word" with target value "A" and value 3 adds "word:A:3 || ". A null level or
// one without targets leaves the goals part empty, and the mechanics are asked for even then.
std::string MainMenuPathLevelNodeDebugCtrl::DebugLabel(const std::shared_ptr<LevelDataModel>& level) {
    std::string label = "goals: ";
    if (level && level->targets) {
        for (const auto& target : *level->targets) {
            if (!target) continue;
            label += target->targetType + ":" + target->targetValue + ":" + std::to_string(target->value) + " || ";
        }
    }
    label += "\nmechanicsEnabled: ";
    for (const auto& mechanic : GetMechanicsEnabledForLevelQry::Execute(level).mechanicTypes)
        label += MechanicTypeName(mechanic.MechanicType()) + " || ";
    label += "\n";
    return label;
}

void MainMenuPathLevelNodeDebugCtrl::Start() {
    Configure();
    // The subscription is held as a member because the callback uses `this`.
    if (engine::Button* button = copyLevelButton.Get()) _copyClicked = button->onClick.Add([this] { CopyLevel(); });
}

void MainMenuPathLevelNodeDebugCtrl::Configure() {
    const MainMenuPathLevelNodeCtrl* node = levelNode.Get();
    if (engine::Text* text = debugText.Get()) text->text = DebugLabel(node ? node->Level() : nullptr);
}

void MainMenuPathLevelNodeDebugCtrl::CopyLevel() {
    const MainMenuPathLevelNodeCtrl* node = levelNode.Get();
    // Without a level the clipboard keeps what it held.
    if (!node || !node->Level()) return;
    try {
        engine::Clipboard::SetText(engine::ToJsonText(*node->Level()));
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[MainMenuPathLevelNodeDebugCtrl][CopyLevel]");
        throw;
    }
}

}  // namespace lexiburst
