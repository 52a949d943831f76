/*
 * Keeps a list of scene objects in step with debug mode: they are switched off on waking, and the
 * debug-mode query sets them at start and at each later check. The button handler only raises an
 * event.
 */
#include "debug/on_screen/debug_container_ctrl.h"

#include <exception>

#include "debug/events/debug_events.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

void DebugContainerCtrl::Awake() { SetObjectsActive(false); }

void DebugContainerCtrl::CheckDebugMode() { SetObjectsActive(IsDebugModeEnabledQry::Execute()); }

void DebugContainerCtrl::OnBtnDebugClicked() {
    try {
        DebugEvents::ShowDebugSheet.Raise();
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void DebugContainerCtrl::SetObjectsActive(bool active) {
    for (const auto& object : debugObjs)
        if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace lexiburst
