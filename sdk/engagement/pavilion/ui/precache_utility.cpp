/*
 * Collects the visual components below a container and stores them in its lists, but only where
 * the set of elements differs. Walk and Precache call each other: a nested container ends the walk
 * on its branch and is precached on the spot, so it is reported before the container around it.
 */
#include "sdk/engagement/pavilion/ui/precache_utility.h"

namespace bfn::pavilion {

namespace {

using ComponentList = std::vector<engine::Ref<VisualComponent>>;

bool Holds(const ComponentList& list, const VisualComponent* component) {
    return std::any_of(list.begin(), list.end(), [component](const auto& ref) { return ref == component; });
}

// The same elements, whatever their order.
bool SameElements(const ComponentList& a, const ComponentList& b) {
    // Size and both directions are needed: {A, A} against {A, B} passes the first loop and fails
    // only in the second.
    if (a.size() != b.size()) return false;
    for (const auto& ref : a)
        if (!Holds(b, ref.Get())) return false;
    for (const auto& ref : b)
        if (!Holds(a, ref.Get())) return false;
    return true;
}

void Walk(engine::SceneObject& element, const Container& owner, ComponentList& found,
          const std::function<void(Container&)>& onPrecached) {
    Container* nested = nullptr;
    for (VisualComponent* component : element.GetComponents<VisualComponent>()) {
        // The walk starts on the owner's own element. Without this the owner would list itself and
        // be taken for a nested container.
        if (component == &owner) continue;
        if (!Holds(found, component)) found.emplace_back(component);
        if (!nested) nested = dynamic_cast<Container*>(component);
    }
    if (nested) {
        // What lies below belongs to the nested container.
        PrecacheUtility::Precache(*nested, onPrecached);
        return;
    }
    for (engine::SceneObject* child : element.children()) Walk(*child, owner, found, onPrecached);
}

}  // namespace

void PrecacheUtility::Precache(Container& container, const std::function<void(Container&)>& onPrecached) {
    engine::SceneObject* root = container.sceneObject();
    if (!root) return;
    ComponentList found;
    Walk(*root, container, found, onPrecached);
    ComponentList interactive;
    for (const auto& ref : found)
        if (dynamic_cast<IInteractive*>(ref.Get())) interactive.push_back(ref);

    bool changed = false;
    // Lists that differ only in order are left alone, so an existing order survives and no change
    // is reported.
    if (!SameElements(container.initialisables, found)) {
        container.initialisables = found;
        changed = true;
    }
    if (!SameElements(container.tickables, found)) {
        container.tickables = found;
        changed = true;
    }
    if (!SameElements(container.interactives, interactive)) {
        container.interactives = interactive;
        changed = true;
    }
    if (changed && onPrecached) onPrecached(container);
}

}  // namespace bfn::pavilion
