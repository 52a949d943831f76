/*
 * Polls the debug-mode query and switches the debug objects when the answer changes. Start, the
 * two host events and the optional timer routine all lead to CheckDebugMode, which compares
 * against the last answer.
 */
#include "foundation/debug/debug_enabler_ctrl.h"

#include "engine/scene/scene_object.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "host_bridge/host/host_events.h"

namespace lexiburst {

void DebugEnablerCtrl::Start() {
    CheckDebugMode();
    // The flag is read once here; clearing it later does not stop a running loop.
    if (checkPeriodically) StartRoutine(CheckPeriodically());
}

void DebugEnablerCtrl::OnEnable() {
    subscriptions() += HostEvents::OnHostInitialisedOnline.Add([this] { CheckDebugMode(); });
    subscriptions() += HostEvents::OnHostInitialisedOffline.Add([this] { CheckDebugMode(); });
}

engine::Routine DebugEnablerCtrl::CheckPeriodically() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{checkPeriodSeconds};
        CheckDebugMode();
    }
}

void DebugEnablerCtrl::CheckDebugMode() {
    const bool enabled = DebugEnabled();
    // The stored answer starts empty, which equals neither true nor false, so the first check
    // applies even a false.
    if (debugEnabledPreviously == enabled) return;
    SetDebugObjectsActive(enabled);
    debugEnabledPreviously = enabled;
}

bool DebugEnablerCtrl::DebugEnabled() { return IsDebugModeEnabledQry::Execute(); }

void DebugEnablerCtrl::SetDebugObjectsActive(bool active) {
    for (const auto& object : debugObjects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(active);
    OnDebugActiveChanged.Raise();
}

}  // namespace lexiburst
