#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"

#include <utility>

#include "engine/ui/button.h"

namespace lexiburst {

void InternetConnectionIssuePopupUIPanel::OnEnable() {
    if (exitButton) subscriptions() += exitButton->onClick.Add([this] { Exit(); });
    if (retryButton) subscriptions() += retryButton->onClick.Add([this] { Retry(); });
}

void InternetConnectionIssuePopupUIPanel::ConfigureFromData() {
    ResetAllCallbacks();
    ToggleButtonInteractivity(true);
    const auto data = PanelDataAs<InternetConnectionIssuePopupPanelData>();
    if (!data) return;
    onRetry = [data] { data->RetryCallback.Raise(); };
    onExit = [data] { data->ExitCallback.Raise(); };
}

// Both answers drop the callbacks before calling out, so a callback that
// closes the popup itself does not answer a second time through the hide.
void InternetConnectionIssuePopupUIPanel::Retry() {
    ToggleButtonInteractivity(false);
    auto callback = std::move(onRetry);
    ResetAllCallbacks();
    if (callback) callback();
    PopPanel();
}

void InternetConnectionIssuePopupUIPanel::Exit() {
    ToggleButtonInteractivity(false);
    auto callback = std::move(onExit);
    ResetAllCallbacks();
    if (callback) callback();
    PopPanel();
}

void InternetConnectionIssuePopupUIPanel::Hide(Callback onHideComplete) {
    if (onExit) {
        auto callback = std::move(onExit);
        ResetAllCallbacks();
        callback();
    }
    UIPanelCtrl::Hide(std::move(onHideComplete));
}

void InternetConnectionIssuePopupUIPanel::ToggleButtonInteractivity(bool value) {
    if (retryButton) retryButton->interactable = value;
}

void InternetConnectionIssuePopupUIPanel::ResetAllCallbacks() {
    onRetry = nullptr;
    onExit = nullptr;
}

void InternetConnectionIssuePopupUIPanel::OnBackPressed() {
    if (ShouldPopOnBackPressed()) Exit();
}

}  // namespace lexiburst
