#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_show_type.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace lexiburst {

class UIPanelTransitionCtrl;

// Base of every screen and popup the UIManager shows. The manager drives the
// stack operations (Push, Show, Pop, Hide); everyone else goes through the
// manager or through PushPanel / PopPanel here.
class UIPanelCtrl : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Out of line: every panel's destructor calls it, and its members'
    // destructors would otherwise be compiled again in each panel's file.
    ~UIPanelCtrl() override;

    UIPanelShowType panelShowType = UIPanelShowType::Modal;
    engine::Ref<engine::Canvas> panelCanvas;           // the panel object's own when unset
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;  // the panel object's own when unset
    engine::Ref<engine::Button> closeButton;
    engine::Ref<UIPanelTransitionCtrl> showTransition;
    engine::Ref<UIPanelTransitionCtrl> hideTransition;
    engine::Event<> onShow;
    engine::Event<> onHide;
    engine::Event<> onPush;
    engine::Event<> onPop;
    bool hideOnBackPressed = true;
    bool overrideSortOrder = false;
    int forcedSortOrder = -1;
    std::optional<std::string> panelId;

    UIPanelShowType PanelShowType() const { return panelShowType; }
    engine::Canvas* PanelCanvas() const;
    const std::optional<std::string>& PanelId() const { return panelId; }
    bool PanelInitialised() const { return _panelInitialized; }
    bool PanelShowing() const { return _panelShowing; }
    bool PanelInteractive() const { return _panelInteractive; }
    bool HasData() const { return static_cast<bool>(_panelData); }

    // One-time set-up, run by the manager when it registers the panel; later
    // calls do nothing.
    void Initialise();

    // The held record when it is a T, else none.
    template <typename T>
    std::shared_ptr<T> PanelDataAs() const {
        return std::dynamic_pointer_cast<T>(_panelData);
    }
    void ClearData() { _panelData.reset(); }

    void SetPanelInteractive(bool value);

    virtual void SetPanelSortOrder(int order);
    virtual void Push(std::shared_ptr<PanelData> data, Callback onPushComplete);
    virtual void PushComplete(Callback onPushComplete);
    virtual void Show(std::shared_ptr<PanelData> data, Callback onShowComplete);
    virtual void ShowComplete(Callback onShowComplete);
    virtual void Pop(Callback onPopComplete);
    virtual void PopComplete(Callback onPopComplete);
    virtual void Hide(Callback onHideComplete);
    virtual void HideComplete(Callback onHideComplete);
    // Pops the panel registered for this panel's type, without a callback.
    virtual void PopPanel();
    // Pushes this panel on the manager.
    virtual void PushPanel(std::shared_ptr<PanelData> data = nullptr, Callback onShowComplete = {});
    virtual void OnBackPressed();
    virtual bool ShouldPopOnBackPressed();
    virtual void PopFromBackPressed();
    virtual void OnExitPressed();

protected:
    // The id a panel kind carries in its class (the selectable id), or none.
    // A path-like id counts by its last segment.
    virtual std::optional<std::string> SelectableId() const { return std::nullopt; }
    virtual void OnInitialise() {}
    // Fills the panel from the held record at every show; the record may be
    // missing.
    virtual void ConfigureFromData() {}

private:
    void InitialiseId();
    bool IsActivePanel() const;

    std::shared_ptr<PanelData> _panelData;
    bool _panelInitialized = false;
    bool _panelShowing = false;
    bool _panelInteractive = false;
};

}  // namespace lexiburst
