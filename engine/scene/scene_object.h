#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_kind.h"
#include "engine/scene/copied_kinds.h"
#include "engine/scene/frame_hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a parent and ordered children,
// a transform and components. The scene owns root objects, a parent owns its
// children, an object owns its components. Destroyed objects read as gone at
// once (queries skip them) and are freed at the end of the frame.
class SceneObject : public Object {
public:
    // A new object under parent, or a root of the active scene when parent is null.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int layer = 0;
    std::string tag = "Untagged";

    bool activeSelf() const { return _activeSelf; }
    // Active itself, alive, and so is every ancestor. Kept up to date when
    // this object or an ancestor is (de)activated, re-parented or destroyed,
    // so asking costs no walk up the parents.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* parent() const { return _parent; }
    // Moves under a new parent (null: a root of the active scene), keeping the
    // world position when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // Live children in order.
    std::vector<SceneObject*> children() const;
    int childCount() const { return static_cast<int>(children().size()); }
    SceneObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A live descendant by a "/"-separated path of names.
    SceneObject* Find(const std::string& path) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    Scene* scene() const;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->_kinds = KindsOf<T>();
        component->_frameHooks = FrameHooksOf<T>();
        if constexpr (std::is_copy_constructible_v<T> && kAlwaysCopied<T>)
            component->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        Attach(std::move(component));
        return raw;
    }

    // The engine's own kinds (component_kind.h) are found by their bit;
    // other types by dynamic_cast.
    template <typename T>
    static T* As(Component* component) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return component;
        } else if constexpr (constexpr ComponentKinds own = OwnKindOf<T>(); own != 0) {
            return component->IsKind(own) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* typed = As<T>(c.get()); typed && c->IsAlive()) return typed;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* typed = As<T>(c.get()); typed && c->IsAlive()) found.push_back(typed);
        return found;
    }

    // Calls fn with each live component of type T, in order, without
    // gathering them first.
    template <typename T, typename Fn>
    void ForEachComponent(const Fn& fn) const {
        for (const auto& c : _components)
            if (auto* typed = As<T>(c.get()); typed && c->IsAlive()) fn(typed);
    }

    // Live components, in order, without gathering them first.
    template <typename Fn>
    void ForEachComponent(const Fn& fn) const {
        for (const auto& c : _components)
            if (c->IsAlive()) fn(c.get());
    }

    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto* child : children())
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then up the parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    std::vector<Component*> components() const;

    // Adds a component made elsewhere, such as a copy; null is ignored.
    Component* AddExistingComponent(std::unique_ptr<Component> component);

private:
    friend class World;
    friend class Scene;
    SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy for this object and its whole subtree
    // from the parent's (already current) value.
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* c : GetComponents<T>()) found.push_back(c);
        for (auto* child : children()) child->CollectInChildren(found, includeInactive);
    }

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // for roots; children ask their root
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;
};

// Destroys now for every query and hook, frees at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys and frees at once; for scene unloads and tests, never from inside
// the destroyed object's own hooks.
void DestroyImmediate(SceneObject* object);

}  // namespace engine
