#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IsLive(const Component* component) {
    if (component->IsKind(kinds::kBehaviour)) return static_cast<const Behaviour*>(component)->isActiveAndEnabled();
    return component->IsAlive();
}

// Active objects with a rect transform, parents before children.
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return;
    out.push_back(&object);
    for (SceneObject* child : object.children()) Collect(*child, out);
}

void CalculateInputs(const std::vector<SceneObject*>& objects, int axis) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        (*it)->ForEachComponent([axis](Component* component) {
            if (ILayoutElement* element = LayoutSourceOf(component); element && IsLive(component)) {
                if (axis == 0)
                    element->CalculateLayoutInputHorizontal();
                else
                    element->CalculateLayoutInputVertical();
            }
        });
}

void SetLayouts(const std::vector<SceneObject*>& objects, int axis) {
    for (SceneObject* object : objects)
        for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) {
                if (axis == 0)
                    group->SetLayoutHorizontal();
                else
                    group->SetLayoutVertical();
            }
}

// A group the canvases lay out, with how deep its object lies.
struct LaidOutGroup {
    LayoutGroup* group;
    int depth;
};

// The depth of the object when an active root canvas lays it out: there is
// one on it or above it, with a rect transform on every object from there
// down to it (the chain the canvas's layout walks). -1 otherwise.
int DepthUnderRootCanvas(const SceneObject& object) {
    int depth = 0;
    bool chain = true;
    const Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent(), ++depth) {
        const bool hasRect = o->GetComponent<RectTransform>() != nullptr;
        const Canvas* enabled = nullptr;
        o->ForEachComponent<Canvas>([&](const Canvas* c) {
            if (!enabled && c->enabled()) enabled = c;
        });
        chain = chain && hasRect;
        // The topmost enabled canvas is the root; reached through a broken
        // chain it does not lay this object out.
        if (enabled) root = chain ? enabled : nullptr;
    }
    if (!root || !root->isActiveAndEnabled()) return -1;
    int rootDepth = 0;
    for (const SceneObject* o = root->sceneObject(); o->parent(); o = o->parent()) ++rootDepth;
    return depth - 1 - rootDepth;
}

std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Everything a group's layout reads or leaves: its settings, its rectangle,
// and for each child it places the child's identity, rectangle, position
// and layout sizes. Equal keys mean equal layouts.
void AppendKey(const LayoutGroup& group, std::vector<float>& key) {
    group.AppendSettings(key);
    const SceneObject* owner = group.sceneObject();
    const RectTransform* own = owner->GetComponent<RectTransform>();
    if (!own) return;
    const Rect rect = own->rect();
    key.insert(key.end(), {rect.x, rect.y, rect.width, rect.height});
    for (const SceneObject* child : owner->children()) {
        if (!child->activeInHierarchy()) continue;
        const RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        // The child's address, as two numbers that compare bit for bit.
        const auto address = reinterpret_cast<std::uintptr_t>(rt);
        float parts[2];
        const std::uint32_t low = static_cast<std::uint32_t>(address), high = static_cast<std::uint32_t>(address >> 32);
        std::memcpy(&parts[0], &low, sizeof low);
        std::memcpy(&parts[1], &high, sizeof high);
        const Vector3 local = child->transform().localPosition;
        key.insert(key.end(), {parts[0], parts[1], rt->anchorMin().x, rt->anchorMin().y, rt->anchorMax().x,
                               rt->anchorMax().y, rt->pivot().x, rt->pivot().y, rt->sizeDelta().x, rt->sizeDelta().y,
                               local.x, local.y});
        for (int axis = 0; axis < 2; ++axis)
            key.insert(key.end(), {LayoutUtility::GetMinSize(*rt, axis), LayoutUtility::GetPreferredSize(*rt, axis),
                                   LayoutUtility::GetFlexibleSize(*rt, axis)});
    }
}

// Compared bit for bit, so that a NaN equals itself and the pass settles.
bool SameKey(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Bits(a[i]) != Bits(b[i])) return false;
    return true;
}

struct PassScratch {
    std::vector<LaidOutGroup> groups;
    std::vector<std::vector<float>> before;
    std::vector<float> after;
};

PassScratch& Scratch() {
    static PassScratch scratch;
    return scratch;
}

}  // namespace

void LayoutRebuilder::RebuildCanvasLayouts() {
    PassScratch& scratch = Scratch();
    auto& groups = scratch.groups;
    groups.clear();
    for (LayoutGroup* group : LayoutGroup::allGroups()) {
        if (!group->isActiveAndEnabled()) continue;
        const int depth = DepthUnderRootCanvas(*group->sceneObject());
        if (depth >= 0) groups.push_back({group, depth});
    }
    if (groups.size() > scratch.before.size()) scratch.before.resize(groups.size());
    bool needed = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::vector<float>& key = scratch.before[i];
        key.clear();
        AppendKey(*groups[i].group, key);
        needed = needed || !groups[i].group->_settled || !SameKey(key, groups[i].group->_laidOutKey);
    }
    if (!needed) return;

    // The same pass a full rebuild of each canvas makes, on the groups (the
    // other elements compute nothing ahead of being read): sizes asked
    // children first, placed parents first; width before height.
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return groups[a].depth < groups[b].depth; });
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            LayoutGroup* group = groups[*it].group;
            if (!group->isActiveAndEnabled()) continue;
            if (axis == 0)
                group->CalculateLayoutInputHorizontal();
            else
                group->CalculateLayoutInputVertical();
        }
        for (std::size_t index : order) {
            LayoutGroup* group = groups[index].group;
            if (!group->isActiveAndEnabled()) continue;
            if (axis == 0)
                group->SetLayoutHorizontal();
            else
                group->SetLayoutVertical();
        }
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        LayoutGroup* group = groups[i].group;
        if (!group->IsAlive()) continue;
        scratch.after.clear();
        AppendKey(*group, scratch.after);
        // A run that moved nothing leaves a state it keeps: until the key
        // changes, running again would do the same.
        group->_settled = SameKey(scratch.before[i], scratch.after);
        group->_laidOutKey = scratch.after;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->sceneObject()) return;
    std::vector<SceneObject*> objects;
    Collect(*rect->sceneObject(), objects);
    if (objects.empty()) return;
    // Heights may depend on widths (wrapped text), so width goes first.
    CalculateInputs(objects, 0);
    SetLayouts(objects, 0);
    CalculateInputs(objects, 1);
    SetLayouts(objects, 1);
}

}  // namespace engine
