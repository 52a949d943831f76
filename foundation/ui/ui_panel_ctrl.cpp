/*
 * Takes a panel through showing and hiding, with push and pop layered on top. Push wraps Show and
 * Pop wraps Hide, each handing over a callback that leads to its own completion step; Show and
 * Hide either play a transition first or complete within the call. These callbacks hold a checked
 * reference, so one that fires after the panel is destroyed does nothing. PopPanel and PushPanel
 * go to the UIManager, which calls back into Pop and Push here.
 */
#include "foundation/ui/ui_panel_ctrl.h"

#include <exception>
#include <typeindex>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/text/string_utils.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_panel_transition_ctrl.h"
#include "presentation/panels/panel_events.h"

namespace lexiburst {

UIPanelCtrl::~UIPanelCtrl() = default;

engine::Canvas* UIPanelCtrl::PanelCanvas() const { return panelCanvas.Get(); }

void UIPanelCtrl::Initialise() {
    if (_panelInitialized) return;
    InitialiseId();
    OnInitialise();
    // Looked up after OnInitialise, so a canvas or canvas group that a subclass assigns there is
    // kept.
    if (!panelCanvas) panelCanvas = sceneObject()->GetComponent<engine::Canvas>();
    if (!panelCanvasGroup) panelCanvasGroup = sceneObject()->GetComponent<engine::CanvasGroup>();
    if (closeButton) {
        engine::Ref<UIPanelCtrl> self(this);
        closeButton->onClick.Add([self] {
            if (self) self->OnExitPressed();
        });
    }
    if (panelCanvas) panelCanvas->overrideSorting = true;
    // Set last: if reading the id throws, the panel stays uninitialised and a later call tries
    // again.
    _panelInitialized = true;
}

void UIPanelCtrl::InitialiseId() {
    std::optional<std::string> id;
    try {
        id = SelectableId();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        throw;
    }
    // A missing or empty id leaves panelId as it was, so a value set beforehand survives.
    if (!id || id->empty()) return;
    panelId = StringUtils::ExtractFinalTreeItem(*id);
}

bool UIPanelCtrl::IsActivePanel() const {
    UIManager* manager = UIManager::Instance();
    return manager && manager->ActivePanel() == this;
}

void UIPanelCtrl::SetPanelInteractive(bool value) {
    // Recorded even without a canvas group, so PanelInteractive still reports the requested state.
    _panelInteractive = value;
    if (panelCanvasGroup) panelCanvasGroup->interactable = value;
}

void UIPanelCtrl::SetPanelSortOrder(int order) {
    if (!panelCanvas) return;
    panelCanvas->overrideSorting = true;
    panelCanvas->sortingOrder = overrideSortOrder ? forcedSortOrder : order;
}

// The push step runs inside ShowComplete, so listeners see onShow, the caller's callback, onPush,
// PanelPushed and, last, PanelShown.
void UIPanelCtrl::Push(std::shared_ptr<PanelData> data, Callback onPushComplete) {
    engine::Ref<UIPanelCtrl> self(this);
    Show(std::move(data), [self, onPushComplete = std::move(onPushComplete)]() mutable {
        if (self) self->PushComplete(std::move(onPushComplete));
    });
}

void UIPanelCtrl::PushComplete(Callback onPushComplete) {
    if (onPushComplete) onPushComplete();
    onPush.Raise();
    PanelEvents::PanelPushed.Raise(this);
}

void UIPanelCtrl::Show(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    // Stays true from here until HideComplete, so a panel still playing its show transition
    // already counts as showing.
    _panelShowing = true;
    _panelData = std::move(data);
    ConfigureFromData();

    transform().localScale = engine::Vector3::one();
    transform().localPosition = engine::Vector3{};
    // Must come before the transition, which completes without playing if its object is inactive
    // in the hierarchy.
    sceneObject()->SetActive(true);
    SetPanelInteractive(false);

    if (!showTransition) {
        ShowComplete(std::move(onShowComplete));
        return;
    }
    engine::Ref<UIPanelCtrl> self(this);
    showTransition->Transition([self, onShowComplete = std::move(onShowComplete)]() mutable {
        if (self) self->ShowComplete(std::move(onShowComplete));
    });
}

void UIPanelCtrl::ShowComplete(Callback onShowComplete) {
    onShow.Raise();
    if (onShowComplete) onShowComplete();
    // Another panel may have been pushed while the transition played, so input goes on only if
    // this one is still the active panel.
    if (IsActivePanel()) SetPanelInteractive(true);
    PanelEvents::PanelShown.Raise(this);
}

void UIPanelCtrl::Pop(Callback onPopComplete) {
    // A panel already hidden by a later push has nothing left to hide, but its pop callback and
    // events must still run.
    if (!_panelShowing) {
        PopComplete(std::move(onPopComplete));
        return;
    }
    engine::Ref<UIPanelCtrl> self(this);
    Hide([self, onPopComplete = std::move(onPopComplete)]() mutable {
        if (self) self->PopComplete(std::move(onPopComplete));
    });
}

void UIPanelCtrl::PopComplete(Callback onPopComplete) {
    onPop.Raise();
    if (onPopComplete) onPopComplete();
    PanelEvents::PanelPopped.Raise(this);
}

void UIPanelCtrl::Hide(Callback onHideComplete) {
    SetPanelInteractive(false);
    if (!hideTransition) {
        HideComplete(std::move(onHideComplete));
        return;
    }
    engine::Ref<UIPanelCtrl> self(this);
    hideTransition->Transition([self, onHideComplete = std::move(onHideComplete)]() mutable {
        if (self) self->HideComplete(std::move(onHideComplete));
    });
}

void UIPanelCtrl::HideComplete(Callback onHideComplete) {
    // The record is released before any callback or event, so handlers of onPop and onHide no
    // longer find data on a panel that was just hidden.
    _panelData.reset();
    _panelShowing = false;
    sceneObject()->SetActive(false);
    if (onHideComplete) onHideComplete();
    onHide.Raise();
    PanelEvents::PanelHidden.Raise(this);
}

void UIPanelCtrl::PopPanel() {
    // On a polymorphic object typeid yields the derived class, the same key the manager registers
    // panels under.
    if (UIManager* manager = UIManager::Instance()) manager->PopPanel(std::type_index(typeid(*this)), {});
}

void UIPanelCtrl::PushPanel(std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (UIManager* manager = UIManager::Instance()) manager->PushPanel(this, std::move(data), std::move(onShowComplete));
}

void UIPanelCtrl::OnBackPressed() {
    if (ShouldPopOnBackPressed()) PopFromBackPressed();
}

// With hideOnBackPressed off, the active panel swallows the key: nothing pops, and the manager
// does not raise its event for an empty stack.
bool UIPanelCtrl::ShouldPopOnBackPressed() { return IsActivePanel() && hideOnBackPressed; }

void UIPanelCtrl::PopFromBackPressed() { PopPanel(); }

void UIPanelCtrl::OnExitPressed() { PopPanel(); }

}  // namespace lexiburst
