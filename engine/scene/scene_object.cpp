/*
 * Maintains the scene tree, in which the lists of a parent or scene own the nodes and raw pointers
 * lead back up. Moving a node transfers its unique_ptr from one list to another, refreshes the
 * cached active flag down the subtree and tells World when that flag changed. Destroyed nodes
 * remain in the lists for a while, so queries filter by IsAlive, while code that moves a node
 * searches the unfiltered lists.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) { _transform._owner = this; }

SceneObject::~SceneObject() {
    // Children go before components, so a child never outlives what it may point at.
    _children.clear();
    _components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        // Copying the parent's flag is enough, because a new object's own flag starts as true.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
        // A child made under a destroyed parent is marked destroyed as well, yet the caller still
        // gets a non-null pointer.
        if (!parent->IsAlive()) World::MarkDestroyed(*raw);
    } else {
        Scene& scene = World::ActiveScene();
        raw->_scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    return raw;
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool active = _activeSelf && IsAlive() && (!_parent || _parent->_activeInHierarchy);
    _activeInHierarchy = active;
    // Children come after this object's flag is stored, since each reads it as its parent's value.
    // A child switched off itself stays inactive even when the parent turns active.
    for (const auto& child : _children) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // The whole subtree is current before World is told, so its handlers can rely on
    // activeInHierarchy.
    RefreshActiveInHierarchy();
    World::OnActivationChanged(*this);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // A root asked to become a root stays where it is, even if its scene is not the active one.
    if (parent == _parent && (parent || _scene)) return;
    // A cycle would make objects own each other and leave the upward walks without an end.
    if (parent == this || (parent && parent->IsChildOf(this)))
        throw std::invalid_argument("Cannot parent \"" + _name + "\" under itself or its own descendant");
    // Position and active state are taken while the old parent still applies, for use after the
    // move.
    const Vector3 worldPosition = _transform.position();
    const bool wasActive = activeInHierarchy();

    std::unique_ptr<SceneObject> self;
    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holds ownership between the two lists; without it, erasing the slot would delete this
    // object.
    self = std::move(*it);
    from.erase(it);

    if (parent) {
        _parent = parent;
        // Only roots carry a scene pointer; scene() climbs to the root to find it, so a child's
        // must be null.
        _scene = nullptr;
        parent->_children.push_back(std::move(self));
    } else {
        _parent = nullptr;
        _scene = &World::ActiveScene();
        _scene->_roots.push_back(std::move(self));
    }
    RefreshActiveInHierarchy();
    if (worldPositionStays) _transform.SetPosition(worldPosition);
    // Moving from one active parent to another reports nothing; moving from an active to an
    // inactive one does.
    if (wasActive != activeInHierarchy()) World::OnActivationChanged(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> live;
    live.reserve(_children.size());
    for (const auto& c : _children)
        if (c->IsAlive()) live.push_back(c.get());
    return live;
}

SceneObject* SceneObject::GetChild(int index) const {
    const auto live = children();
    if (index < 0 || index >= static_cast<int>(live.size()))
        throw std::out_of_range("Child index " + std::to_string(index) + " out of range on \"" + _name + "\"");
    return live[static_cast<std::size_t>(index)];
}

int SceneObject::GetSiblingIndex() const {
    const std::vector<SceneObject*> siblings = _parent ? _parent->children() : (_scene ? _scene->GetRootObjects() : std::vector<SceneObject*>{});
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // The position counts live siblings only, so a destroyed object gets -1.
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    // Count live siblings only: the dead ones leave at the end of the frame.
    int live = 0;
    auto pos = list.begin();
    for (; pos != list.end(); ++pos) {
        if (!(*pos)->IsAlive()) continue;
        if (live == index) break;
        ++live;
    }
    // The index counts the others, with this object already taken out. For A, B, C, moving A to 2
    // leaves B, C; live reaches 2 at the end of the list, giving B, C, A. An index beyond the
    // count also puts it last.
    list.insert(pos, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    list.push_back(std::move(self));
}

SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* current = this;
    std::size_t start = 0;
    // For "a/b" the first round takes "a" and sets start to 2, the second takes "b" and stops. The
    // <= lets "a/" run a last round with an empty name, which matches only a child named so.
    while (current && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (auto* child : current->children()) {
            if (child->name() == part) {
                // The first live child of that name wins; a later namesake is not tried if the
                // rest of the path fails below this one.
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> live;
    for (const auto& c : _components)
        if (c->IsAlive()) live.push_back(c.get());
    return live;
}

Component* SceneObject::AddExistingComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = this;
    // Components whose kinds are still flagged unknown get them worked out by casting, before
    // World is told of the component.
    if (raw->_kinds & kinds::kUnknown) raw->_kinds = KindsByCast(*raw);
    _components.push_back(std::move(component));
    // A component added to a destroyed object is kept in the list but marked destroyed, and
    // OnComponentAdded is not called for it.
    if (!IsAlive()) {
        World::MarkDestroyed(*raw);
        return;
    }
    World::OnComponentAdded(*this, *raw);
}

void Destroy(SceneObject* object) {
    // Null is ignored, so callers need not check first.
    if (object) World::MarkDestroyed(*object);
}

void Destroy(Component* component) {
    if (component) World::MarkDestroyed(*component);
}

void DestroyImmediate(SceneObject* object) {
    if (object) World::FreeNow(*object);
}

}  // namespace engine
