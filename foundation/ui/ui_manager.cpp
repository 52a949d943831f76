/*
 * Finds the panels under the scene's canvases, keeps the stack of those on show, and turns pushes,
 * pops and the back key into calls on them. Registration fills one list, which lookups by type or
 * id search; pushes by type or id then end in the overload that takes a pointer. The end of the
 * other list is the top of the stack, and SetActivePanel derives the active panel from it after a
 * push or pop. References can go dead with a scene, so pushes and pops drop such entries first.
 */
#include "foundation/ui/ui_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

// Matches the extern template declaration in the header, which keeps other files from
// instantiating this function; their calls link against this copy.
template lexiburst::UIManager* engine::FindObjectOfType<lexiburst::UIManager>(bool);

namespace lexiburst {

void UIManager::Initialise() {
    _shownPanels.clear();
    _activePanel = nullptr;
    RegisterPanels();
    // Must follow registration, which switches off the object of each panel it adds and would hide
    // a starting panel shown earlier.
    if (startingPanel) PushPanel(startingPanel.Get(), nullptr, {});
}

void UIManager::RegisterPanels() {
    const std::vector<engine::Canvas*> canvases = engine::Canvas::allCanvases();  // creation order
    if (canvases.empty()) {
        engine::Log::Error("There are no canvases in the scene to find panels under.");
        return;
    }
    for (engine::Canvas* canvas : canvases) {
        engine::SceneObject* canvasObject = canvas->sceneObject();
        if (!canvasObject) continue;
        for (UIPanelCtrl* panel : canvasObject->GetComponentsInChildren<UIPanelCtrl>(true)) {
            // The dynamic type is the key, so of two live panels of one class the first found is
            // kept and the other is neither initialised nor switched off here.
            const std::type_index type(typeid(*panel));
            auto it = std::find_if(_registeredPanels.begin(), _registeredPanels.end(),
                                   [&](const Registration& r) { return r.type == type; });
            if (it != _registeredPanels.end()) {
                if (it->panel) continue;
                // The registered panel was destroyed with its scene: a panel of
                // the same type from a later scene takes its place.
                _registeredPanels.erase(it);
            }
            // A replacement goes to the end of the list, which also moves it back in the id
            // lookup, where the first match wins.
            _registeredPanels.push_back(Registration{type, panel});
            panel->Initialise();
            panel->sceneObject()->SetActive(false);
        }
    }
}

void UIManager::PushPanel(std::type_index type, std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (UIPanelCtrl* panel = GetPanel(type)) PushPanel(panel, std::move(data), std::move(onShowComplete));
}

void UIManager::PushPanel(const std::string& id, std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (UIPanelCtrl* panel = GetPanel(id)) PushPanel(panel, std::move(data), std::move(onShowComplete));
}

// Moves the panel to the top, wherever it stood: with A, B, C shown, pushing B gives A, C, B, and
// B gets the base order plus 2. Pushing the active panel again does nothing, so neither the new
// data nor the callback is used.
void UIManager::PushPanel(UIPanelCtrl* panel, std::shared_ptr<PanelData> data, Callback onShowComplete) {
    if (!panel || !panel->IsAlive()) return;
    DropDestroyedPanels();
    if (panel == ActivePanel()) return;
    // The hidden panel keeps its place in the stack, so SetActivePanel can show it again once it
    // is back on top.
    if (panel->panelShowType != UIPanelShowType::Modal && ActivePanel()) ActivePanel()->Hide({});
    RemoveFromStack(panel);
    _shownPanels.emplace_back(panel);
    RefreshSortOrder();
    panel->Push(std::move(data), std::move(onShowComplete));
    // Runs after Push because a panel without a show transition completes inside that call, before
    // it counts as active; its input is switched on here.
    SetActivePanel();
    RefreshPanelInteractivity();
}

void UIManager::PopPanel(std::type_index type, Callback onHideComplete) {
    if (_shownPanels.empty()) return;
    PopPanel(GetPanel(type), std::move(onHideComplete));
}

void UIManager::PopPanel(UIPanelCtrl* panel, Callback onHideComplete) {
    DropDestroyedPanels();
    if (!panel || !StackHolds(panel)) return;
    panel->Pop(std::move(onHideComplete));
    // The panel leaves the stack at once, even while its hide transition is still playing.
    RemoveFromStack(panel);
    SetActivePanel();
    RefreshPanelInteractivity();
}

void UIManager::PopPanel() {
    DropDestroyedPanels();
    if (_shownPanels.empty()) return;
    UIPanelCtrl* top = _shownPanels.back().Get();
    _shownPanels.pop_back();
    top->Pop({});
    SetActivePanel();
}

UIPanelCtrl* UIManager::GetPanel(std::type_index type) const {
    for (const Registration& r : _registeredPanels)
        if (r.type == type) return r.panel.Get();
    return nullptr;
}

UIPanelCtrl* UIManager::GetPanel(const std::string& id) const {
    for (const Registration& r : _registeredPanels)
        if (r.panel && r.panel->panelId && *r.panel->panelId == id) return r.panel.Get();
    return nullptr;
}

std::vector<UIPanelCtrl*> UIManager::ShownPanels() const {
    std::vector<UIPanelCtrl*> panels;
    for (const auto& panel : _shownPanels)
        if (panel) panels.push_back(panel.Get());
    return panels;
}

void UIManager::SetActivePanel() {
    _activePanel = nullptr;
    DropDestroyedPanels();
    if (_shownPanels.empty()) return;
    UIPanelCtrl* top = _shownPanels.back().Get();
    // Set before Show, since a show without a transition completes inside the call and checks
    // there whether this panel is active.
    _activePanel = top;
    // A panel hidden by a later push returns with a null record, not the data it was first pushed
    // with.
    if (!top->PanelShowing()) top->Show(nullptr, {});
    if (!top->PanelInteractive()) top->SetPanelInteractive(true);
}

void UIManager::Update() {
    // A panel destroyed while shown (its object went with a scene) leaves the
    // stack; the next one down becomes the top.
    const bool activeWasDestroyed = DropDestroyedPanels() && !_activePanel;
    // When a lower panel was destroyed the active one is still alive, so no new top has to be
    // chosen.
    if (activeWasDestroyed && !_shownPanels.empty()) {
        SetActivePanel();
        RefreshPanelInteractivity();
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (UIPanelCtrl* active = ActivePanel()) {
        active->OnBackPressed();
    } else {
        onBackPressedWithNoShownPanels.Raise();
    }
}

// With a base of 10, three panels get 10, 11 and 12 from the bottom up. A pop leaves the other
// numbers alone; their relative order still holds until the next push renumbers them.
void UIManager::RefreshSortOrder() {
    const int base = UIManagerCanvas ? UIManagerCanvas->sortingOrder : 0;
    for (std::size_t i = 0; i < _shownPanels.size(); ++i)
        if (_shownPanels[i]) _shownPanels[i]->SetPanelSortOrder(base + static_cast<int>(i));
}

void UIManager::RefreshPanelInteractivity() {
    for (const auto& panel : _shownPanels)
        if (panel) panel->SetPanelInteractive(panel.Get() == ActivePanel());
}

bool UIManager::DropDestroyedPanels() {
    const auto before = _shownPanels.size();
    std::erase_if(_shownPanels, [](const engine::Ref<UIPanelCtrl>& panel) { return !panel; });
    return _shownPanels.size() != before;
}

bool UIManager::StackHolds(const UIPanelCtrl* panel) const {
    return std::any_of(_shownPanels.begin(), _shownPanels.end(),
                       [panel](const auto& shown) { return shown.Get() == panel; });
}

void UIManager::RemoveFromStack(const UIPanelCtrl* panel) {
    std::erase_if(_shownPanels, [panel](const auto& shown) { return shown.Get() == panel; });
}

}  // namespace lexiburst
