#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "round/mission_hud/mission_ui_display_ctrl.h"

namespace lexiburst {

// Builds one mission display per active mission under a container, and
// reveals them one after another.
class MissionDisplayGeneratorCtrl : public engine::Behaviour {
public:
    std::string nameAdditive;
    bool registerGuids = false;
    bool startHidden = false;
    std::optional<engine::Prefab> missionDisplayPrefab;
    engine::Ref<engine::SceneObject> missionDisplayContainer;
    float revealStaggerTime = 0.0f;
    engine::Event<> onMissionsRevealed;
    std::vector<engine::Ref<MissionUIDisplayCtrl>> missionDisplays;

    // The displays still alive, in order.
    std::vector<MissionUIDisplayCtrl*> MissionDisplays() const;
    engine::SceneObject* MissionDisplayContainer() const { return missionDisplayContainer.Get(); }

    void Clear();
    // Nothing without active missions: the displays built before stay.
    void CreateMissionDisplays();
    void RevealMissionDisplays();

private:
    engine::Routine Reveal();
};

}  // namespace lexiburst
