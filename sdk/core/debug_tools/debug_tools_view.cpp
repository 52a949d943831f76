/*
 * Shows a full-screen panel of debug methods grouped by category. The view comes from a prefab on
 * demand and survives scene loads; each showing builds a fresh document from a layout function,
 * finds its parts by name, fills the category list and draws one category's methods, while hiding
 * destroys the document and keeps the view. A shortcut listener and a gate stand in front of it,
 * so DebugToolsContext::Init has to run first: without a gate no panel is allowed. Lookups that
 * find nothing are skipped, so a layout may leave parts out.
 */
#include "sdk/core/debug_tools/debug_tools_view.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "sdk/core/debug_tools/debug_tools_elements.h"
#include "sdk/core/debug_tools/debug_ui_building.h"

namespace bfn {

namespace {

constexpr float kCategoryRowHeight = 80.0f;
constexpr float kCategoryPaneWidth = 330.0f;
const engine::Color kBackground{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
const engine::Color kPane{0.93f, 0.93f, 0.95f, 1.0f};

engine::Text* AddText(engine::SceneObject& object, const std::string& value, float size, engine::TextAnchor alignment) {
    return AddPlainText(object, value, size, kInk, alignment);
}

engine::Button* AddButton(engine::SceneObject& object, const std::string& caption) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = {0.82f, 0.84f, 0.9f, 1.0f};
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = image;
    AddText(*engine::CreateUIObject("Label", &object, {0, 0}, {1, 1}, {0, 0}, {0, 0}), caption, 36.0f,
            engine::TextAnchor::MiddleCenter);
    return button;
}

// Searches depth first and returns the first match, so a name used twice hides its later bearer.
// The root itself is not compared.
engine::SceneObject* Find(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* found = Find(child, name)) return found;
    }
    return nullptr;
}

void SetShown(engine::SceneObject* element, bool shown) {
    if (element) element->SetActive(shown);
}

// The object holding the rows or methods of a view: its "Content" child, or
// the view itself.
engine::SceneObject* ContentOf(engine::SceneObject* view) {
    if (!view) return nullptr;
    if (engine::SceneObject* content = view->Find("Content")) return content;
    return view;
}

void ClearChildren(engine::SceneObject* parent) {
    if (!parent) return;
    for (engine::SceneObject* child : parent->children()) {
        // Hidden first, so the old child drops out of sight at once even if its destruction takes
        // effect later.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace

// Gives the live view or makes one from the prefab; null while _quitting is set or when no usable
// prefab exists. A failure is not remembered, so the next call tries again.
DebugToolsView* DebugToolsView::Instance() {
    if (_quitting) return nullptr;
    if (DebugToolsView* live = _instance.Get()) return live;
    const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find(TemplateName);
    DebugToolsView* view = nullptr;
    if (prefab) {
        engine::SceneObject* object = engine::Instantiate(*prefab);
        view = object->GetComponent<DebugToolsView>();
        // A prefab without the component would otherwise leave a stray object in the scene.
        if (!view) engine::Destroy(object);
    }
    if (!view) {
        engine::Log::Warning("Failed to find DebugTools_Runtime_Presenter asset in Resources.");
        return nullptr;
    }
    engine::SceneManager::DontDestroyOnLoad(view->sceneObject());
    _instance = view;
    return view;
}

void DebugToolsView::RegisterDefaultTemplate() {
    // A template registered earlier under this name stays in place.
    if (engine::PrefabRegistry::IsRegistered(TemplateName)) return;
    engine::PrefabRegistry::Register(
        TemplateName, engine::Prefab{"DebugToolsView", [](engine::SceneObject& o) { o.AddComponent<DebugToolsView>(); }});
}

// PrepareDocument finds these parts by their name constants, so the names must stay while
// positions can change. Each part gets two anchors, as fractions of its parent, then two offsets
// from them: the title hangs from the top edge between -130 and -40, a strip 90 high.
void DebugToolsView::DefaultDocumentLayout(engine::SceneObject& document) {
    auto* background = engine::CreateUIObject(BackgroundName, &document, {0, 0}, {1, 1}, {0, 0}, {0, 0})
                           ->AddComponent<engine::Image>();
    // The panel takes the touches meant for the game below it.
    background->raycastTarget = true;
    AddText(*engine::CreateUIObject("Title", &document, {0, 1}, {1, 1}, {40, -130}, {-300, -40}), "Debug Tools", 56.0f,
            engine::TextAnchor::MiddleLeft)
        ->fontStyle = engine::FontStyleBold;
    AddText(*engine::CreateUIObject(DocumentationName, &document, {0, 1}, {1, 1}, {40, -180}, {-300, -130}),
            "Methods marked for the debug tools, by category", 30.0f, engine::TextAnchor::MiddleLeft);
    AddButton(*engine::CreateUIObject(ConfigureButtonName, &document, {1, 1}, {1, 1}, {-520, -130}, {-290, -40}),
              "Configure");
    AddButton(*engine::CreateUIObject(CloseButtonName, &document, {1, 1}, {1, 1}, {-260, -130}, {-40, -40}), "Close");

    engine::SceneObject* panes =
        engine::CreateUIObject(TwoPaneViewName, &document, {0, 0}, {1, 1}, {30, 40}, {-30, -200});
    engine::SceneObject* left =
        engine::CreateUIObject("categories_pane", panes, {0, 0}, {0, 1}, {0, 0}, {kCategoryPaneWidth, 0});
    left->AddComponent<engine::Image>()->color = kPane;
    engine::SceneObject* list = engine::CreateUIObject(CategoriesViewName, left, {0, 1}, {1, 1}, {0, -1600}, {0, -10});
    auto* listLayout = list->AddComponent<engine::VerticalLayoutGroup>();
    listLayout->childForceExpandHeight = false;
    listLayout->spacing = 4.0f;

    // The left edge is at 330 + 20 = 350, a gap of 20 beside the categories pane.
    engine::SceneObject* right =
        engine::CreateUIObject(MethodsScrollViewName, panes, {0, 0}, {1, 1}, {kCategoryPaneWidth + 20, 0}, {0, 0});
    right->AddComponent<engine::Image>()->color = kPane;
    right->AddComponent<engine::RectMask2D>();
    auto* scroll = right->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The height of 1600 - 20 = 1580 is provisional; FitMethodsContent sets the real one once
    // methods are drawn.
    engine::SceneObject* content = engine::CreateUIObject("Content", right, {0, 1}, {1, 1}, {20, -1600}, {-20, -20});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, that resize extends the content downwards and its first row
    // stays put.
    contentRect->SetPivot({0.5f, 1.0f});
    scroll->content = contentRect;
    auto* contentLayout = content->AddComponent<engine::VerticalLayoutGroup>();
    contentLayout->childForceExpandHeight = false;
    contentLayout->spacing = 16.0f;

    AddText(*engine::CreateUIObject(PlayModeWarningName, &document, {0, 0.4f}, {1, 0.6f}, {40, 0}, {-40, 0}),
            "No debug methods are registered", 44.0f, engine::TextAnchor::MiddleCenter);
}

bool DebugToolsView::IsVisible() const { return _document.Get() != nullptr; }

// The document's existence is the visible state, so the references are dropped at once and
// IsVisible is false as soon as this returns. The category list outlives the document, but the
// next showing starts at its first category, not at the last one chosen.
void DebugToolsView::ToggleVisibility() {
    if (engine::SceneObject* shown = _document.Get()) {
        shown->SetActive(false);
        engine::Destroy(shown);
        _document = nullptr;
        _debugMethodsScroll = _categoriesView = _playModeWarning = _twoPaneSplitView = nullptr;
        return;
    }
    engine::SceneObject* document = engine::CreateUIObject(DocumentName, sceneObject());
    document->AddComponent<engine::Canvas>()->sortingOrder = SortingOrder;
    engine::ReferenceResolution::Apply(*document->AddComponent<engine::CanvasScaler>());
    if (documentLayout) documentLayout(*document);
    _document = document;
    PrepareDocument(*document);
}

// Brings any layout into the same starting state before it is filled, whatever colours and
// visibility its parts were made with.
void DebugToolsView::PrepareDocument(engine::SceneObject& document) {
    if (engine::SceneObject* background = Find(&document, BackgroundName))
        if (auto* graphic = background->GetComponent<engine::Graphic>()) graphic->color = kBackground;
    SetShown(Find(&document, DocumentationName), false);
    SetShown(Find(&document, ConfigureButtonName), false);
    if (engine::SceneObject* close = Find(&document, CloseButtonName)) {
        close->SetActive(true);
        // The document is new at each showing, so the button gets this listener once.
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.Add([self = engine::Ref<DebugToolsView>(this)] {
                if (DebugToolsView* view = self.Get()) view->ToggleVisibility();
            });
    }
    // These lookups come before PopulateCategories adds rows named after categories; a category
    // could otherwise be mistaken for a part of the layout.
    _twoPaneSplitView = Find(&document, TwoPaneViewName);
    _debugMethodsScroll = Find(&document, MethodsScrollViewName);
    _categoriesView = Find(&document, CategoriesViewName);
    _playModeWarning = Find(&document, PlayModeWarningName);
    SetShown(_playModeWarning.Get(), false);
    PopulateCategories();
}

// Merges the repository's methods into _debugMethodsByCategory. A known category keeps its place
// and gets the new list of methods; new categories go to the end, sorted among themselves by the
// map. After "Ads" and "UI", a later "Audio" gives the order Ads, UI, Audio. An entry whose
// category the repository does not return is left as it is.
void DebugToolsView::PopulateCategories() {
    SetShown(_playModeWarning.Get(), false);
    SetShown(_twoPaneSplitView.Get(), true);
    std::map<std::string, std::vector<std::shared_ptr<DebugMethod>>> groups;
    for (const auto& method : DebugMethodRepository::DebugMethods())
        groups[method->Category().value_or(UncategorizedCategory)].push_back(method);
    for (auto& [category, methods] : groups) {
        auto known = std::find_if(_debugMethodsByCategory.begin(), _debugMethodsByCategory.end(),
                                  [&](const auto& entry) { return entry.first == category; });
        if (known != _debugMethodsByCategory.end()) known->second = std::move(methods);
        else _debugMethodsByCategory.emplace_back(category, std::move(methods));
    }
    if (_debugMethodsByCategory.empty()) {
        SetShown(_playModeWarning.Get(), true);
        SetShown(_twoPaneSplitView.Get(), false);
        return;
    }
    RebuildCategoryList();
    SelectCategory(_debugMethodsByCategory.front().first);
}

void DebugToolsView::RebuildCategoryList() {
    engine::SceneObject* list = ContentOf(_categoriesView.Get());
    if (!list) return;
    ClearChildren(list);
    for (const auto& [category, methods] : _debugMethodsByCategory) {
        engine::SceneObject* row = engine::CreateUIObject(DebugElementName(category), list);
        auto* size = row->AddComponent<engine::LayoutElement>();
        size->SetPreferredHeight(kCategoryRowHeight);
        size->SetMinHeight(kCategoryRowHeight);
        auto* image = row->AddComponent<engine::Image>();
        image->color = {0.0f, 0.0f, 0.0f, 0.0f};  // transparent, yet it takes the tap
        auto* button = row->AddComponent<engine::Button>();
        button->targetGraphic = image;
        // A left padding of 12.
        AddText(*engine::CreateUIObject("Label", row, {0, 0}, {1, 1}, {12, 0}, {0, 0}), category, 36.0f,
                engine::TextAnchor::MiddleLeft)
            ->fontStyle = engine::FontStyleBold;
        // Copies the name, since the click comes after this loop and the vector behind `category`
        // may have grown and moved by then.
        button->onClick.Add([self = engine::Ref<DebugToolsView>(this), name = category] {
            if (DebugToolsView* view = self.Get()) view->SelectCategory(name);
        });
    }
    // Gives the new rows their positions now, without waiting for a later layout pass.
    if (auto* rect = list->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::vector<std::string> DebugToolsView::Categories() const {
    std::vector<std::string> categories;
    for (const auto& entry : _debugMethodsByCategory) categories.push_back(entry.first);
    return categories;
}

void DebugToolsView::SelectCategory(const std::string& category) {
    const auto entry = std::find_if(_debugMethodsByCategory.begin(), _debugMethodsByCategory.end(),
                                    [&](const auto& known) { return known.first == category; });
    // Cleared before the lookup result is checked, so an unknown category leaves an empty pane,
    // while _selectedCategory keeps the last one found.
    ClearChildren(ContentOf(_debugMethodsScroll.Get()));
    if (entry == _debugMethodsByCategory.end()) return;
    _selectedCategory = category;
    engine::Log::Info("[DebugTools] Category shown: " + category);
    RenderDebugMethods(entry->second);
}

// SelectCategory passes the methods of one category, which normally gives one label. A mixed list
// A1, B1, A2 would give A with A1 and A2, then B with B1.
void DebugToolsView::RenderDebugMethods(const std::vector<std::shared_ptr<DebugMethod>>& methods) {
    engine::SceneObject* content = ContentOf(_debugMethodsScroll.Get());
    if (!content) return;
    // Grouped by category, in the order the groups first appear.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<DebugMethod>>>> groups;
    for (const auto& method : methods) {
        const std::string category = method->Category().value_or(UncategorizedCategory);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == category; });
        // The iterator is taken from insert because growing the vector can invalidate the old one.
        if (group == groups.end()) group = groups.insert(groups.end(), {category, {}});
        group->second.push_back(method);
    }
    for (const auto& [category, grouped] : groups) {
        engine::SceneObject* label = engine::CreateUIObject("GroupLabel", content);
        DebugStyleClasses::Add(*label, GroupLabelClass);
        auto* size = label->AddComponent<engine::LayoutElement>();
        size->SetPreferredHeight(70.0f);
        AddText(*label, category, 42.0f, engine::TextAnchor::MiddleLeft)->fontStyle = engine::FontStyleBold;
        for (const auto& method : grouped) _debugToolsMethodRenderer->RenderDebugMethod(method, content);
    }
    FitMethodsContent();
}

// The order matters: the first rebuild brings the preferred sizes up to date for measuring, the
// second places the children in the new height, and scrolling to the top comes last, when that
// height is final.
void DebugToolsView::FitMethodsContent() {
    engine::SceneObject* content = ContentOf(_debugMethodsScroll.Get());
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    // Without a separate "Content" child both are the same object, and resizing it would change
    // the pane itself.
    if (!rect || content == _debugMethodsScroll.Get()) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const float needed = engine::LayoutUtility::GetPreferredSize(*rect, 1);
    const auto* view = _debugMethodsScroll.Get()->GetComponent<engine::RectTransform>();
    // The content is at least as high as the view less 40. In a view 1000 high, methods needing
    // 600 get 960 and methods needing 1500 get 1500.
    const float shown = view ? view->size().y - 40.0f : needed;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(needed, shown));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (auto* scroll = _debugMethodsScroll.Get()->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// A second view that is destroyed must not clear the reference to the live one. The null test
// covers a Ref that already reads as empty.
void DebugToolsView::OnDestroy() {
    if (_instance.Get() == this || !_instance.Get()) _instance = nullptr;
}

namespace {

// Listens for the shortcut for the whole run, with or without a panel.
class DebugToolsShortcut final : public engine::Behaviour {
public:
    // Reacts to the release of D, so holding the keys does not toggle repeatedly. Left Alt and
    // left Shift must still be down at that moment.
    void Update() override {
        if (!engine::Input::GetKeyUp(engine::KeyCode::D)) return;
        if (!engine::Input::GetKey(engine::KeyCode::LeftAlt) || !engine::Input::GetKey(engine::KeyCode::LeftShift))
            return;
        DebugToolsContext::ToggleVisibility();
    }
};

}  // namespace

// Only the first call counts; a later one is ignored along with its gate.
void DebugToolsContext::Init(Gate gate) {
    if (_initialized) return;
    _initialized = true;
    _gate = std::move(gate);
    DebugToolsView::RegisterDefaultTemplate();
    engine::SceneObject* listener = engine::SceneObject::Create("DebugToolsShortcut");
    listener->AddComponent<DebugToolsShortcut>();
    engine::SceneManager::DontDestroyOnLoad(listener);
    // Makes the view early, with no document yet, when the gate already allows it. If the gate
    // opens later, ToggleVisibility makes the view then.
    if (IsAllowed()) DebugToolsView::Instance();
}

// The gate is asked on each call, so the answer can change during a run; before Init it is empty
// and the answer is no.
bool DebugToolsContext::IsAllowed() { return _gate && _gate(); }

// Once the gate has closed, an open panel can still be hidden, but none can be shown or created.
void DebugToolsContext::ToggleVisibility() {
    DebugToolsView* view = nullptr;
    if (IsAllowed()) view = DebugToolsView::Instance();
    else if (DebugToolsView* existing = DebugToolsView::Existing()) view = existing->IsVisible() ? existing : nullptr;
    if (!view) return;
    view->ToggleVisibility();
    engine::Log::Info(std::string("[DebugTools] Panel ") + (view->IsVisible() ? "shown" : "hidden"));
}

}  // namespace bfn
