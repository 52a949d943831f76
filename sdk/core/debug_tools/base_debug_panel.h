#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/debug_tools/debug_panel_layouts.h"
#include "sdk/core/debug_tools/visual_tree_asset_loader.h"

namespace bfn {

// The base of debug panels: a UI object named after the panel, filled from
// the layout registered for the concrete panel type (left empty, with the
// loader's warning, when there is none), with the panel as its behaviour.
class BaseDebugPanel : public engine::Behaviour {
public:
    // A new panel object under `parent` (a root when none), laid out, with a
    // new TPanel on it; the panel's Bind runs last.
    template <typename TPanel, typename... Args>
    static TPanel* Create(std::string name, engine::SceneObject* parent, Args&&... args) {
        engine::SceneObject* object = engine::CreateUIObject(std::move(name), parent);
        if (const Layout layout = VisualTreeAssetLoader::Instance().LoadAsset<TPanel>()) layout(*object);
        TPanel* panel = object->AddComponent<TPanel>(std::forward<Args>(args)...);
        static_cast<BaseDebugPanel*>(panel)->Bind();
        return panel;
    }

    // The first descendant of that name (depth first) carrying a T, or none.
    template <typename T>
    T* FindElement(std::string_view name) const {
        engine::SceneObject* element = FindDescendant(sceneObject(), name);
        return element ? element->GetComponent<T>() : nullptr;
    }
    engine::SceneObject* FindElementObject(std::string_view name) const { return FindDescendant(sceneObject(), name); }

protected:
    using Layout = DebugPanelLayouts::Layout;

    // Finds the panel's elements and fills or wires them.
    virtual void Bind() = 0;

private:
    static engine::SceneObject* FindDescendant(const engine::SceneObject* root, std::string_view name);
};

}  // namespace bfn
