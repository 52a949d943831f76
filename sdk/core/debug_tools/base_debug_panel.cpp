#include "sdk/core/debug_tools/base_debug_panel.h"

namespace bfn {

DebugPanelLayouts::Layout DebugPanelLayouts::Find(std::type_index panelType) {
    for (const auto& [type, layout] : _layouts)
        if (type == panelType) return layout;
    return {};
}

void DebugPanelLayouts::Set(std::type_index panelType, Layout layout, bool replace) {
    for (auto& [type, existing] : _layouts) {
        if (type != panelType) continue;
        if (replace) existing = std::move(layout);
        return;
    }
    _layouts.emplace_back(panelType, std::move(layout));
}

engine::SceneObject* BaseDebugPanel::FindDescendant(const engine::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace bfn
