#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Canvas;
}

namespace lexiburst {

// Registers one panel per panel type from the scene's canvases and keeps the
// stack of shown panels: sort orders follow stack positions, only the top
// panel takes input, and the back key goes to the top panel.
//
// Opening an unregistered type or id, or popping a panel that is not in the
// stack, does nothing and reports nothing; callers that must know test
// HasPanel or GetPanel first.
class UIManager : public Singleton<UIManager> {
public:
    using Callback = UIPanelCtrl::Callback;

    engine::Ref<engine::Canvas> UIManagerCanvas;  // its sort order is the base of all panel orders
    engine::Ref<UIPanelCtrl> startingPanel;       // pushed once at start
    engine::Event<> onBackPressedWithNoShownPanels;

    // Registers the panels beneath every canvas of the loaded scenes; runs
    // again to add panels of canvases loaded later.
    virtual void RegisterPanels();

    template <typename T>
    void PushPanel(std::shared_ptr<PanelData> data = nullptr, Callback onShowComplete = {}) {
        PushPanel(std::type_index(typeid(T)), std::move(data), std::move(onShowComplete));
    }
    virtual void PushPanel(std::type_index type, std::shared_ptr<PanelData> data = nullptr,
                           Callback onShowComplete = {});
    virtual void PushPanel(const std::string& id, std::shared_ptr<PanelData> data = nullptr,
                           Callback onShowComplete = {});
    virtual void PushPanel(UIPanelCtrl* panel, std::shared_ptr<PanelData> data = nullptr,
                           Callback onShowComplete = {});

    template <typename T>
    void PopPanel(Callback onHideComplete = {}) {
        PopPanel(std::type_index(typeid(T)), std::move(onHideComplete));
    }
    virtual void PopPanel(std::type_index type, Callback onHideComplete = {});
    // Wherever it stands in the stack.
    virtual void PopPanel(UIPanelCtrl* panel, Callback onHideComplete = {});
    // The top panel, without a callback.
    virtual void PopPanel();

    template <typename T>
    bool HasPanel() const {
        return HasPanel(std::type_index(typeid(T)));
    }
    bool HasPanel(std::type_index type) const { return GetPanel(type) != nullptr; }

    template <typename T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(std::type_index(typeid(T))));
    }
    // The panel registered for exactly this type, or none.
    UIPanelCtrl* GetPanel(std::type_index type) const;
    // The first panel, in registration order, whose id is exactly this one.
    UIPanelCtrl* GetPanel(const std::string& id) const;

    UIPanelCtrl* ActivePanel() const { return _activePanel.Get(); }
    // The stack, bottom first.
    std::vector<UIPanelCtrl*> ShownPanels() const;

protected:
    void Initialise() override;
    void Update() override;
    virtual void SetActivePanel();

private:
    struct Registration {
        std::type_index type;
        engine::Ref<UIPanelCtrl> panel;
    };

    void RefreshSortOrder();
    void RefreshPanelInteractivity();
    // True when any was dropped.
    bool DropDestroyedPanels();
    bool StackHolds(const UIPanelCtrl* panel) const;
    void RemoveFromStack(const UIPanelCtrl* panel);

    std::vector<Registration> _registeredPanels;  // registration order
    std::vector<engine::Ref<UIPanelCtrl>> _shownPanels;  // bottom first
    engine::Ref<UIPanelCtrl> _activePanel;
};

}  // namespace lexiburst

// Instance() looks it up from many files: compiled once, in ui_manager.cpp.
extern template lexiburst::UIManager* engine::FindObjectOfType<lexiburst::UIManager>(bool);
