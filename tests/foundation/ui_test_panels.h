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
std::vector<std::string>& PanelLog();

std::string NameOf(const UIPanelCtrl* panel);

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

// The plain recording panel is compiled once, in ui_test_panels.cpp.
extern template class RecordingPanel<UIPanelCtrl>;

class PanelA : public RecordingPanel<> {
public:
    ~PanelA() override;
};
class PanelB : public RecordingPanel<> {
public:
    ~PanelB() override;
};
class PanelC : public RecordingPanel<> {
public:
    ~PanelC() override;
};

// Records the panel's own four events.
void WatchPanel(UIPanelCtrl* panel);

// Records the four shared panel events.
void WatchPanelEvents();

engine::Canvas* MakeRootCanvas(const std::string& name = "Canvas");

// A panel on its own object with its own canvas and canvas group, as panels
// are authored.
template <typename T>
T* AddPanel(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    return object->AddComponent<T>();
}

engine::Button* AddButton(const std::string& name, engine::SceneObject* parent);

// A primary-pointer click, refused like a real one when the button cannot
// take input.
void Click(engine::Button* button);

// The manager wakes (and registers the panels already built) when created.
UIManager* MakeManager(engine::Canvas* managerCanvas = nullptr, UIPanelCtrl* startingPanel = nullptr);

}  // namespace lexiburst::test
