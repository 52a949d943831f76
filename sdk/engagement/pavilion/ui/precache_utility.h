#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/ui/container.h"

namespace bfn::pavilion {

// Fills containers' child lists from their element hierarchies when UI is
// authored, and finds the outermost components of a type.
struct PrecacheUtility {
    // A container's lists hold its components down to, and including, the
    // nearest nested containers, which are precached in turn and own what
    // lies below them. Each container whose lists changed is reported.
    static void Precache(Container& container, const std::function<void(Container&)>& onPrecached = {});

    // Depth first from each root in order: an element with a T not found
    // yet is collected and its subtree left out. Inactive elements and their
    // subtrees are skipped unless includeInactive.
    template <typename T>
    static std::vector<T*> GetTopmostComponents(bool includeInactive, const std::vector<engine::SceneObject*>& roots) {
        std::vector<T*> found;
        for (engine::SceneObject* root : roots) CollectTopmost(root, includeInactive, found);
        return found;
    }

    template <typename T>
    static std::vector<T*> GetTopmostComponentsInScene(const engine::Scene& scene, bool includeInactive) {
        return GetTopmostComponents<T>(includeInactive, scene.GetRootObjects());
    }

private:
    template <typename T>
    static void CollectTopmost(engine::SceneObject* element, bool includeInactive, std::vector<T*>& found) {
        if (!element || (!includeInactive && !element->activeInHierarchy())) return;
        T* component = element->GetComponent<T>();
        if (component && std::find(found.begin(), found.end(), component) == found.end()) {
            found.push_back(component);
            return;
        }
        for (engine::SceneObject* child : element->children()) CollectTopmost(child, includeInactive, found);
    }
};

}  // namespace bfn::pavilion
