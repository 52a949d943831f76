/*
 * Drives a progress bar widget from scene loading events. Enabling subscribes and empties the bar;
 * each show or hide empties it again, which lets the next load start from 0 although progress is
 * otherwise ignored unless it rises.
 */
#include "foundation/scenes/scene_loading_bar_ctrl.h"

#include "foundation/scenes/scene_management_events.h"

namespace lexiburst {

void SceneLoadingBarCtrl::OnEnable() {
    subscriptions() += SceneManagementEvents::SetSceneLoadingBarActive.Add([this](bool active) { SetActive(active); });
    subscriptions() += SceneManagementEvents::SceneLoadingElementsProgress.Add([this](float p) { OnProgress(p); });
    ResetBar();
}

void SceneLoadingBarCtrl::ResetBar() {
    if (IProgressBar* bar = progressBar()) {
        bar->SetTargetAmount(1.0f);
        bar->SetCurrentAmount(0.0f);
    }
}

void SceneLoadingBarCtrl::SetActive(bool active) {
    ResetBar();
    if (engine::SceneObject* parent = progressBarParent.Get()) parent->SetActive(active);
}

void SceneLoadingBarCtrl::OnProgress(float progress) {
    IProgressBar* bar = progressBar();
    // With the bar heading for 0.6, a report of 0.5 is ignored.
    if (bar && progress > bar->CurrentAmount()) bar->UpdateCurrentAmount(progress, true);
}

}  // namespace lexiburst
