#include "foundation/ui/control_panel_from_engine_event_ctrl.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "round/gameplay_ending/gameplay_ending_state.h"

namespace lexiburst {

bool ControlPanelFromEngineEventCtrl::GetPanel() {
    if (panel) return true;
    if (panelId.empty()) {
        engine::Log::Error("Failed to obtain panel for " + panelId + ". Please check Id is valid.");
        return false;
    }
    UIManager* manager = UIManager::Instance();
    panel = manager ? manager->GetPanel(panelId) : nullptr;
    if (!panel) {
        engine::Log::Error("Panel for " + panelId + " was not found. Check it is under the UIManager and Id is valid.");
        return false;
    }
    return true;
}

bool ControlPanelFromEngineEventCtrl::CanTrigger() {
    if (blockFromGameEnded && GameplayEndingState::GameEndTriggered) return false;
    return GetPanel();
}

void ControlPanelFromEngineEventCtrl::Trigger() { Trigger(nullptr); }

void ControlPanelFromEngineEventCtrl::Trigger(std::shared_ptr<PanelData> data) { Trigger(std::move(data), {}); }

void ControlPanelFromEngineEventCtrl::Trigger(std::shared_ptr<PanelData> data, std::function<void()> showComplete) {
    if (!CanTrigger()) return;
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    engine::Ref<ControlPanelFromEngineEventCtrl> self(this);
    manager->PushPanel(panel.Get(), std::move(data), [self, showComplete = std::move(showComplete)] {
        if (showComplete) showComplete();
        if (self) self->onShowComplete.Raise();
    });
}

void ControlPanelFromEngineEventCtrl::Hide() {
    if (!CanTrigger()) return;
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    engine::Ref<ControlPanelFromEngineEventCtrl> self(this);
    manager->PopPanel(panel.Get(), [self] {
        if (self) self->onHideComplete.Raise();
    });
}

}  // namespace lexiburst
