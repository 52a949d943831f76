#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst {

// Flies the level-start panel's mission displays to their places in the
// HUD, one after another, where the HUD's own displays then appear.
class FlyMissionsToHudCtrl : public engine::Behaviour {
public:
    engine::Ref<MissionDisplayGeneratorCtrl> missionGenerator;
    engine::Ref<engine::SceneObject> detachedMissionsContainer;
    float initialDelay = 0.2f;
    float secondsBetweenEachMission = 0.1f;
    engine::Event<> onMissionsFly;
    engine::Event<> onMissionsLand;

    // The flights run on the shared routine host, so they outlive the
    // panel that started them.
    void FlyMissionsToHud();

private:
    struct Flight {
        engine::Ref<FlyMissionsToHudCtrl> owner;
        engine::Ref<MissionUIDisplayCtrl> display;
        engine::Ref<engine::SceneObject> target;
        engine::Ref<engine::SceneObject> container;
        float initialDelay = 0.0f;
        float delay = 0.0f;
    };

    static engine::Routine Fly(Flight flight);
    static void Launch(const Flight& flight, const std::shared_ptr<bool>& landed);
    static void Land(const Flight& flight);
};

}  // namespace lexiburst
