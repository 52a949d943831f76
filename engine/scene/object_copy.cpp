/*
 * Copies a subtree in two passes. CopyInto walks it depth first, cloning components and recording
 * each original with its copy; a second pass then turns references over to the copies, because a
 * reference may point at something copied later. How a component is cloned comes from the cloner
 * it carries or from the table of declared kinds, which is keyed by exact type. The root stays
 * inactive until its placement is final.
 */
#include "engine/scene/object_copy.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/copied_kinds.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

template <typename... Kinds>
bool IsOneOf(const Component& component) {
    return (... || (dynamic_cast<const Kinds*>(&component) != nullptr));
}

template <typename... Kinds>
bool IsOneOf(const Component& component, KindList<Kinds...>) {
    return IsOneOf<Kinds...>(component);
}

// Tests by dynamic_cast, so a type derived from a listed kind counts too. The cast needs each kind
// to be a complete type, hence the many engine headers included above.
bool IsEngineBehaviour(const Component& component) { return IsOneOf(component, CopiedEngineBehaviours{}); }

// The engine's widgets that point at parts of their own object.
void RemapEngineReferences(Component& copy, const CopiedObjects& copies) {
    // These tests are independent rather than a chain, so a component that matches several of the
    // types has the references of each remapped.
    if (auto* selectable = dynamic_cast<Selectable*>(&copy))
        selectable->targetGraphic = copies.Remap(selectable->targetGraphic);
    if (auto* field = dynamic_cast<InputField*>(&copy)) {
        field->textComponent = copies.Remap(field->textComponent);
        field->placeholder = copies.Remap(field->placeholder);
    }
    if (auto* toggle = dynamic_cast<Toggle*>(&copy)) toggle->graphic = copies.Remap(toggle->graphic);
    if (auto* dropdown = dynamic_cast<Dropdown*>(&copy)) dropdown->captionText = copies.Remap(dropdown->captionText);
    if (auto* scroll = dynamic_cast<ScrollRect*>(&copy)) {
        scroll->content = copies.Remap(scroll->content);
        scroll->viewport = copies.Remap(scroll->viewport);
    }
}

// Fills an already created copy and recurses into the children. The two collections are shared by
// the whole recursion, so when the outermost call returns they cover the entire subtree.
void CopyInto(const SceneObject& original, SceneObject& copy, CopiedObjects& copies,
              std::vector<Component*>& copiedComponents) {
    copies.Add(original, copy);
    copy.layer = original.layer;
    copy.tag = original.tag;
    copy.transform().localPosition = original.transform().localPosition;
    copy.transform().SetLocalEulerAngles(original.transform().localEulerAngles());
    copy.transform().localScale = original.transform().localScale;
    for (const Component* component : original.components()) {
        // A behaviour of an undeclared kind is skipped before cloning, so it causes no warning;
        // only a failed clone below does.
        if (dynamic_cast<const Behaviour*>(component) && !CopiedBehaviours::IsDeclared(*component)) continue;
        Component* added = copy.AddExistingComponent(component->CloneFields());
        if (!added) {
            Log::Warning("[SceneObject] A component of " + original.name() + " cannot be copied and was left out");
            continue;
        }
        // Components are recorded as well as objects, since a reference may point at either.
        copies.Add(*component, *added);
        copiedComponents.push_back(added);
    }
    for (const SceneObject* child : original.children()) {
        SceneObject* childCopy = SceneObject::Create(child->name(), &copy);
        CopyInto(*child, *childCopy, copies, copiedComponents);
        // Takes the child's own switch, not its effective state, and only after its subtree has
        // been filled.
        childCopy->SetActive(child->activeSelf());
    }
}

// The copy's rectangle takes the original's size against its new parent's
// rectangle, whatever its anchors make of that parent.
void KeepRectSize(const SceneObject& original, SceneObject& copy) {
    const auto* from = original.GetComponent<RectTransform>();
    auto* to = copy.GetComponent<RectTransform>();
    // Without a RectTransform on both sides there is no size to carry over, and the copy is left
    // as it is.
    if (!from || !to) return;
    const Rect rect = from->rect();
    to->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.width);
    to->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.height);
}

}  // namespace

std::unique_ptr<Component> Component::CloneFields() const {
    // A component's own cloner wins; the declared kinds are the fallback, and the result is null
    // when neither can copy it.
    if (_cloner) return _cloner(*this);
    return CopiedBehaviours::CloneDeclared(*this);
}

std::unordered_map<std::type_index, CopiedBehaviours::Kind>& CopiedBehaviours::Kinds() {
    // A function-local static is built on first use, so Declare can run from a static initialiser
    // in another file without depending on initialisation order.
    static std::unordered_map<std::type_index, Kind> kinds;
    return kinds;
}

std::unique_ptr<Component> CopiedBehaviours::CloneDeclared(const Component& original) {
    // typeid gives the object's dynamic type, so a type derived from a declared one is not found
    // unless it is declared itself.
    const auto it = Kinds().find(std::type_index(typeid(original)));
    // A kind can be declared without a clone function, when its type is not copy constructible.
    if (it == Kinds().end() || !it->second.clone) return nullptr;
    return it->second.clone(original);
}

bool CopiedBehaviours::IsDeclared(const Component& component) {
    // Engine kinds match with their derived types, declared kinds only exactly. True does not
    // promise that a clone can be made.
    return IsEngineBehaviour(component) || Kinds().count(std::type_index(typeid(component))) > 0;
}

void CopiedBehaviours::Remap(Component& copy, const CopiedObjects& copies) {
    // Both steps apply to a declared type that derives from an engine widget: first the widget's
    // references, then those its own remapper knows.
    RemapEngineReferences(copy, copies);
    const auto it = Kinds().find(std::type_index(typeid(copy)));
    if (it != Kinds().end() && it->second.remap) it->second.remap(copy, copies);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    if (!original.IsAlive()) return nullptr;
    SceneObject* copy = SceneObject::Create(original.name() + " (Clone)", parent);
    // Built switched off, so no hook runs before the whole copy is in place.
    copy->SetActive(false);
    CopiedObjects copies;
    std::vector<Component*> copiedComponents;
    CopyInto(original, *copy, copies, copiedComponents);
    // Has to wait until CopyInto is done: before that, a reference to a sibling not yet copied
    // would be left pointing at the original.
    for (Component* component : copiedComponents) CopiedBehaviours::Remap(*component, copies);
    const Transform& from = original.transform();
    // A root has no ancestors to inherit from, so the world values become its local ones. Keeping
    // the local values from CopyInto would lose what the original's parents contributed.
    if (!parent) {
        copy->transform().localPosition = from.position();
        copy->transform().SetRotation(from.rotation());
        copy->transform().localScale = from.lossyScale();
    } else if (worldPositionStays) {
        KeepRectSize(original, *copy);
        // Written after the size, so the position holds even if resizing shifted the rectangle.
        copy->transform().SetPosition(from.position());
    }
    // Everything is in place by now. An original that is switched off gives a copy that is
    // switched off.
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace engine
