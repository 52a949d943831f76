/*
 * Searches a panel's scene tree by name for its element lookups.
 */
#include "sdk/core/debug_tools/base_debug_panel.h"

namespace bfn {

engine::SceneObject* BaseDebugPanel::FindDescendant(const engine::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        // A child's whole subtree is searched before its next sibling.
        if (engine::SceneObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace bfn
