#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class SceneObject;

// The objects and components of a copied subtree, each to its copy.
class CopiedObjects {
public:
    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

    // The copy of what the reference points at when that lies in the copied
    // subtree; otherwise the reference itself, so references out of the
    // subtree keep pointing where the original's did.
    template <typename T>
    Ref<T> Remap(const Ref<T>& reference) const {
        T* target = reference.Get();
        if (!target) return reference;
        const auto it = _copies.find(static_cast<const Object*>(target));
        if (it == _copies.end()) return reference;
        return Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// Behaviours act on the world around them (they register, listen, save), so
// a copy of an object takes along only the kinds that say it may: the
// engine's own (widgets, renderers, colliders, particles, sound, cameras)
// and the kinds declared here, each with how its references into the copied
// subtree follow the copy. Plain components are data and always come along.
struct CopiedBehaviours {
    using Remapper = std::function<void(Component& copy, const CopiedObjects& copies)>;

    // Declares the exact type T; remap, when given, runs on each copy of it.
    // The copy of T's fields is generated here, once, rather than in every
    // file that adds a T. Returns true, for static initialisers.
    template <typename T>
    static bool Declare(void (*remap)(T& copy, const CopiedObjects& copies) = nullptr) {
        Kind kind;
        if constexpr (std::is_copy_constructible_v<T>)
            kind.clone = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        if (remap)
            kind.remap = [remap](Component& copy, const CopiedObjects& copies) {
                if (auto* typed = dynamic_cast<T*>(&copy)) remap(*typed, copies);
            };
        Kinds()[std::type_index(typeid(T))] = std::move(kind);
        return true;
    }
    static bool IsDeclared(const Component& component);
    // A fresh copy of a declared behaviour's fields; none for other types.
    static std::unique_ptr<Component> CloneDeclared(const Component& original);
    // Turns the copy's references into the copied subtree to the copies.
    static void Remap(Component& copy, const CopiedObjects& copies);

private:
    struct Kind {
        std::unique_ptr<Component> (*clone)(const Component&) = nullptr;  // none for a type that cannot be copied
        Remapper remap;
    };
    static std::unordered_map<std::type_index, Kind>& Kinds();
};

// Copies a live object with its children and components. Each copied
// component is a fresh one of the same type with the original's field values
// (behaviours only of the kinds above): its hooks run for the copy from Awake
// on, no handler that listened to the original's events hears the copy's,
// references into the copied subtree point at the copies (for the engine's
// widgets and the declared kinds), and references out of it still point
// where the original's did. A component type that cannot be copied is left
// out, with a warning; a behaviour kind not declared is left out quietly.
//
// Under a parent, the copy keeps the original's local placement, or, when
// worldPositionStays, its place in the world (a rectangle keeps its size too,
// so the copy covers what the original covers). Without one it becomes a root
// of the active scene where the original stands. The copy's root is named
// after the original with " (Clone)" added; null for a destroyed original.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);

}  // namespace engine
