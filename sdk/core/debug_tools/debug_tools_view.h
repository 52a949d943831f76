#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "sdk/core/debug_tools/debug_method.h"
#include "sdk/core/debug_tools/debug_panel_layouts.h"
#include "sdk/core/debug_tools/debug_tools_method_renderer.h"

namespace engine {
class SceneObject;
}

namespace bfn {

class IDebugToolsPresenter {
public:
    virtual ~IDebugToolsPresenter() = default;
    // Draws the methods into the methods scroll view, grouped by category.
    virtual void RenderDebugMethods(const std::vector<std::shared_ptr<DebugMethod>>& methods) = 0;
};

// The library's debug panel: the categories of every registered debug
// method on the left, the methods of the chosen category on the right. The
// document (the panel's element tree) is built afresh each time the panel
// is shown and taken away when it is hidden. Main thread only.
class DebugToolsView final : public engine::Behaviour, public IDebugToolsPresenter {
public:
    static constexpr const char* TemplateName = "DebugTools_Runtime_Presenter";
    static constexpr const char* DocumentName = "DebugToolsDocument";
    static constexpr const char* UncategorizedCategory = "Uncategorized";
    static constexpr const char* GroupLabelClass = "debug-tools-group-label";
    // The names of the document's elements.
    static constexpr const char* BackgroundName = "background";
    static constexpr const char* DocumentationName = "documentation";
    static constexpr const char* ConfigureButtonName = "configure_button";
    static constexpr const char* CloseButtonName = "close_button";
    static constexpr const char* TwoPaneViewName = "two_pane_view";
    static constexpr const char* MethodsScrollViewName = "DebugMethodsScrollView";
    static constexpr const char* CategoriesViewName = "categories_view";
    static constexpr const char* PlayModeWarningName = "play_mode_warning";
    // Above every panel of the game.
    static constexpr int SortingOrder = 200;

    // The panel, made from the template the first time it is asked for; none
    // once the app is quitting or when the template is missing.
    static DebugToolsView* Instance();
    // The panel when it has been made, never making one.
    static DebugToolsView* Existing() { return _instance.Get(); }
    // The library's own template, unless one is registered already.
    static void RegisterDefaultTemplate();
    // The document's tree with the element names above.
    static void DefaultDocumentLayout(engine::SceneObject& document);

    // Builds the document's tree; a template may set its own.
    DebugPanelLayout documentLayout = DefaultDocumentLayout;

    void ToggleVisibility();
    bool IsVisible() const;
    // None while hidden.
    engine::SceneObject* document() const { return _document.Get(); }

    void RenderDebugMethods(const std::vector<std::shared_ptr<DebugMethod>>& methods) override;
    // The categories in the order the list shows them.
    std::vector<std::string> Categories() const;
    // Chooses a category of the list and draws its methods.
    void SelectCategory(const std::string& category);
    const std::string& selectedCategory() const { return _selectedCategory; }

    void OnDestroy() override;
    void OnApplicationQuit() override { _quitting = true; }

private:
    void PrepareDocument(engine::SceneObject& document);
    void PopulateCategories();
    void RebuildCategoryList();
    void FitMethodsContent();

    engine::Ref<engine::SceneObject> _document;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<DebugMethod>>>> _debugMethodsByCategory;
    std::unique_ptr<IDebugToolsMethodRenderer> _debugToolsMethodRenderer = std::make_unique<DebugToolsMethodRenderer>();
    engine::Ref<engine::SceneObject> _debugMethodsScroll;
    engine::Ref<engine::SceneObject> _categoriesView;
    engine::Ref<engine::SceneObject> _playModeWarning;
    engine::Ref<engine::SceneObject> _twoPaneSplitView;
    std::string _selectedCategory;

    static inline engine::Ref<DebugToolsView> _instance;
    static inline bool _quitting = false;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        _instance = nullptr;
        _quitting = false;
    });
};

// Where the game hands the debug tools their gate and their start. Every
// debug tool asks the gate (the game's debug-mode query): the panel is made
// and shown only while it answers true, so a player's build never shows it.
struct DebugToolsContext {
    using Gate = std::function<bool()>;

    // Once, after the first scene has loaded: keeps the gate, listens for
    // the shortcut (left Alt and left Shift held while D is released) and
    // makes the panel when the gate already answers true. Later calls do
    // nothing.
    static void Init(Gate gate);
    // Shows or hides the panel, making it first when the gate allows; hides
    // a shown panel whatever the gate says.
    static void ToggleVisibility();
    static bool IsAllowed();

private:
    static inline Gate _gate;
    static inline bool _initialized = false;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        _gate = nullptr;
        _initialized = false;
    });
};

}  // namespace bfn
