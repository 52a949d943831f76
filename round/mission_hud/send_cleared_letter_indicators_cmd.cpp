/*
 * Queues an indicator from a cleared tile to the display of each letter mission that its letter
 * matches. The display is found in the HUD registry by the GUID its mission keeps, and on landing
 * it plays its reaction and lowers its count.
 */
#include "round/mission_hud/send_cleared_letter_indicators_cmd.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/mission_hud/mission_ui_display_ctrl.h"
#include "round/missions/get_missions_matched_qry.h"

namespace lexiburst {

void SendClearedLetterIndicatorsCmd::Execute(const engine::Transform& tile, const std::string& letter) {
    for (const auto& mission : GetMissionsMatchedQry::Execute(letter, false)) {
        // The query may match missions of other kinds, which get no indicator from here.
        if (!dynamic_cast<const LetterMission*>(mission.get())) continue;
        engine::Transform* element = nullptr;
        // A mission without a registered display is passed over, and the rest still get their
        // indicators.
        if (!HudElementRegistry::TryGetElement(mission->MissionTileUiGuid, element)) continue;
        // The display may be gone by the time the copy lands.
        auto landing = [display = engine::Ref<engine::SceneObject>(element->sceneObject())] {
            engine::SceneObject* object = display.Get();
            // Null covers both an object that is gone and one without the component.
            if (auto* target = object ? object->GetComponent<MissionUIDisplayCtrl>() : nullptr)
                target->OnIndicatorLanded();
        };
        IndicatorEvents::RaiseEnqueueIndicator(std::make_shared<TileIndicatorSpawnDto>(tile, element, landing), -1);
    }
}

}  // namespace lexiburst
