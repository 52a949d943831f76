#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
}

namespace lexiburst {

// What the caller of the no-internet popup wants done on each answer.
struct InternetConnectionIssuePopupPanelData : PanelData {
    engine::Event<> RetryCallback;
    engine::Event<> ExitCallback;
};

// Offers retry and exit when a feature needs the network. Every showing
// answers exactly once: retry, or exit (the exit button, the back key, or
// the popup being hidden any other way).
class InternetConnectionIssuePopupUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> retryButton;
    std::function<void()> onRetry;
    std::function<void()> onExit;

    void Retry();
    void Exit();
    void ToggleButtonInteractivity(bool value);
    void ResetAllCallbacks();

    void OnBackPressed() override;
    void Hide(Callback onHideComplete) override;

protected:
    void OnEnable() override;
    void ConfigureFromData() override;
};

}  // namespace lexiburst
