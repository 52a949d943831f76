/*
 * Gives the UI tests one common log and small builders for the objects they act on. Panels,
 * listeners and test callbacks append to the log as things happen, so its order is the order of
 * events.
 */
#include "tests/foundation/ui_test_panels.h"

namespace lexiburst::test {

std::vector<std::string>& PanelLog() {
    // Created on first use and kept until the program ends, so a test has to clear it itself.
    static std::vector<std::string> log;
    return log;
}

std::string NameOf(const UIPanelCtrl* panel) {
    // A null panel or one without an object gives a question mark, so a listener can log it all
    // the same.
    return panel && panel->sceneObject() ? panel->sceneObject()->name() : std::string("?");
}

// The header declares this instantiation extern, so files that include it rely on the definition
// here to link.
template class RecordingPanel<UIPanelCtrl>;

PanelA::~PanelA() = default;
PanelB::~PanelB() = default;
PanelC::~PanelC() = default;

void WatchPanel(UIPanelCtrl* panel) {
    // The listeners copy the name, so they do not need the panel pointer when they run.
    const std::string name = NameOf(panel);
    panel->onShow.Add([name] { PanelLog().push_back(name + " onShow"); });
    panel->onHide.Add([name] { PanelLog().push_back(name + " onHide"); });
    panel->onPush.Add([name] { PanelLog().push_back(name + " onPush"); });
    panel->onPop.Add([name] { PanelLog().push_back(name + " onPop"); });
}

// Calling this twice in a test would log these events twice, as each call adds further listeners.
void WatchPanelEvents() {
    PanelEvents::PanelPushed.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelPushed " + NameOf(p)); });
    PanelEvents::PanelPopped.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelPopped " + NameOf(p)); });
    PanelEvents::PanelShown.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelShown " + NameOf(p)); });
    PanelEvents::PanelHidden.Add([](UIPanelCtrl* p) { PanelLog().push_back("PanelHidden " + NameOf(p)); });
}

engine::Canvas* MakeRootCanvas(const std::string& name) {
    return engine::CreateUIObject(name)->AddComponent<engine::Canvas>();
}

engine::Button* AddButton(const std::string& name, engine::SceneObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<engine::Button>();
}

void Click(engine::Button* button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

UIManager* MakeManager(engine::Canvas* managerCanvas, UIPanelCtrl* startingPanel) {
    UIManager* manager = nullptr;
    // The fields are set while the object is being built, because the manager wakes during
    // creation; a starting panel assigned after Instantiate would come too late.
    engine::Instantiate(engine::Prefab{"UIManager", [&](engine::SceneObject& o) {
                                           manager = o.AddComponent<UIManager>();
                                           manager->UIManagerCanvas = managerCanvas;
                                           manager->startingPanel = startingPanel;
                                       }});
    return manager;
}

}  // namespace lexiburst::test
