/*
 * Drives one text label from debug events: two handlers replace or extend its text, a third works
 * out its visibility from debug mode and the on-screen flag. Text is written even while the label
 * is hidden, so an earlier report is there once it appears.
 */
#include "debug/on_screen/gameplay_debug_ui_ctrl.h"

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "engine/scene/scene_object.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

void GameplayDebugUICtrl::OnEnable() {
    subscriptions() += DebugEvents::OnScreenDebugEnabledChanged.Add([this] { OnScreenDebugEnabledChanged(); });
    subscriptions() += DebugEvents::SetDebugWordGenText.Add([this](std::string text) { SetDebugWordGenText(text); });
    subscriptions() +=
        DebugEvents::AppendDebugWordGenText.Add([this](std::string text) { AppendDebugWordGenText(text); });
}

// Sets the first visibility from the current state, without waiting for the event to be raised.
void GameplayDebugUICtrl::Start() { OnScreenDebugEnabledChanged(); }

void GameplayDebugUICtrl::OnScreenDebugEnabledChanged() {
    if (engine::Text* label = wordGenDebugText.Get())
        label->sceneObject()->SetActive(IsDebugModeEnabledQry::Execute() && DebugState::OnScreenDebugEnabled());
}

void GameplayDebugUICtrl::SetDebugWordGenText(const std::string& text) {
    if (engine::Text* label = wordGenDebugText.Get()) label->text = text;
}

void GameplayDebugUICtrl::AppendDebugWordGenText(const std::string& text) {
    if (engine::Text* label = wordGenDebugText.Get()) label->text += text;
}

}  // namespace lexiburst
