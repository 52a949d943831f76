#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "mechanics/model/mechanic_type.h"
#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"
#include "round/mission_hud/mission_ui_display_type_ctrl.h"

namespace engine {
class Image;
}

namespace lexiburst {

// A collectable mission: the mechanic's icon and the items still to collect.
class MissionUIDisplayCollectableCtrl : public MissionUIDisplayTypeCtrl {
public:
    engine::Ref<MissionTileUiAnimationCtrl> goalAnimation;
    engine::Ref<engine::Image> collectableIconImage;
    engine::Ref<engine::SceneObject> iconParent;
    engine::Ref<engine::SceneObject> currentlySpawnedIcon;
    // Mechanics whose own progress events leave the number to the landings.
    std::vector<MechanicType> mechanicsIgnoreMissionProgressed;
    // The icon objects a mechanic's look may name instead of a sprite.
    std::map<std::string, engine::Prefab> iconTemplates;
    int displayedProgressAmount = 0;

    void OnInitialise() override;
    void OnMissionProgressChanged() override;
    void RefreshProgress() override;
    void ModifyProgress(int amount) override;
    void OnIndicatorLanded() override;
    void PlayGoalUpdatedAnimation() override;
    void ResetDisplay() override;

private:
    MechanicType Mechanic() const;
    void ShowAmount();
};

}  // namespace lexiburst
