#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "presentation/panels/panel_events.h"

namespace lexiburst::test {

// One ordered record of what panels did, shared by a test's panels.
inline std::vector<std::string>& PanelLog() {
    static std::vector<std::string> log;
    return log;
}

inline std::string NameOf(const UIPanelCtrl* panel) {
    return panel && panel->sceneObject() ? panel->sceneObject()->name() : std::string("?");
}

// A panel kind that records its configuration and its object's activation.
template <typename Base = UIPanelCtrl>
class RecordingPanel : public Base {
protected:
    void ConfigureFromData() override {
        PanelLog().push_back(NameOf(this) + (this->HasData() ? " configure with data" : " configure"));
        Base::ConfigureFromData();
    }
    void OnEnable() override {
        PanelLog().push_back(NameOf(this) + " activate");
        Base::OnEnable();
    }
    void OnDisable() override {
        PanelLog().push_back(NameOf(this) + " deactivate");
        Base::OnDisable();
    }
};

class PanelA : public RecordingPanel<> {};
class PanelB : public RecordingPanel<> {};
class PanelC : public RecordingPanel<> {};

// Records the panel's own four events.
inline void WatchPanel(UIPanelCtrl* panel) {
    const std::string name = NameOf(panel);
    panel->onShow.Add([name] { PanelLog().push_back(name + " onShow"); });
    panel->onHide.Add([name] { PanelLog().push_back(name + " onHide"); });
    panel->onPush.Add([name] { PanelLog().push_back(name + " onPush"); });
    panel->onPop.Add([name] { PanelLog().push_back(name + " onPop"); });
}

// Records the four shared panel events.
inline void WatchPanelEvents() {
    PanelEvents::PanelPushed.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelPushed " + NameOf(p)); });
    PanelEvents::PanelPopped.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelPopped " + NameOf(p)); });
    PanelEvents::PanelShown.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelShown " + NameOf(p)); });
    PanelEvents::PanelHidden.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelHidden " + NameOf(p)); });
}

inline engine::Canvas* MakeRootCanvas(const std::string& name = "Canvas") {
    return engine::CreateUIObject(name)->AddComponent<engine::Canvas>();
}

// A panel on its own object with its own canvas and canvas group, as panels
// are authored.
template <typename T>
T* AddPanel(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    return object->AddComponent<T>();
}

inline engine::Button* AddButton(const std::string& name, engine::SceneObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<engine::Button>();
}

// A primary-pointer click, refused like a real one when the button cannot
// take input.
inline void Click(engine::Button* button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

// The manager wakes (and registers the panels already built) when created.
inline UIManager* MakeManager(engine::Canvas* managerCanvas = nullptr, UIPanelCtrl* startingPanel = nullptr) {
    UIManager* manager = nullptr;
    engine::Instantiate(engine::Prefab{"UIManager", [&](engine::SceneObject& o) {
                                           manager = o.AddComponent<UIManager>();
                                           manager->UIManagerCanvas = managerCanvas;
                                           manager->startingPanel = startingPanel;
                                       }});
    return manager;
}

}  // namespace lexiburst::test
