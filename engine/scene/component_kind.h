#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
class Behaviour;
class RectTransform;
class Graphic;
class Text;
class Image;
class MeshGraphic;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class LayoutGroup;
class LayoutElement;
class ILayoutElement;
class RectMask2D;
class BaseMeshEffect;
class Selectable;
class Renderer;
class SpriteRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
class StripRenderer;
class Camera;
class Collider2D;

// The engine types that the per-frame code looks for on objects, as bits a
// component carries from the moment it is added: asking "is it a
// RectTransform" is then a test of one bit instead of a dynamic_cast that
// walks the type's bases (and compares their names). A component holds the
// bit of every listed type it is or derives from.
namespace kinds {
enum : std::uint32_t {
    kBehaviour = 1u << 0,
    kRectTransform = 1u << 1,
    kGraphic = 1u << 2,
    kText = 1u << 3,
    kImage = 1u << 4,
    kMeshGraphic = 1u << 5,
    kCanvas = 1u << 6,
    kCanvasScaler = 1u << 7,
    kCanvasGroup = 1u << 8,
    kLayoutGroup = 1u << 9,
    kLayoutElement = 1u << 10,
    kLayoutSource = 1u << 11,  // any ILayoutElement
    kRectMask2D = 1u << 12,
    kBaseMeshEffect = 1u << 13,
    kSelectable = 1u << 14,
    kRenderer = 1u << 15,
    kSpriteRenderer = 1u << 16,
    kParticleSystem = 1u << 17,
    kParticleSystemRenderer = 1u << 18,
    kStripRenderer = 1u << 19,
    kCamera = 1u << 20,
    kCollider2D = 1u << 21,
    // Not worked out yet: a component made outside AddComponent, until it
    // is attached (SceneObject then asks its type once).
    kUnknown = 1u << 31,
};
}  // namespace kinds

using ComponentKinds = std::uint32_t;

namespace detail {
template <typename Kind, typename T>
constexpr ComponentKinds KindBit(ComponentKinds bit) {
    // A kind left incomplete where T is complete cannot be a base of T, so
    // the answer is the same in every file.
    if constexpr (std::is_same_v<Kind, T>) {
        return bit;
    } else if constexpr (std::is_class_v<T> && std::is_base_of_v<Kind, T>) {
        return bit;
    } else {
        return 0;
    }
}
}  // namespace detail

// Every kind bit of T.
template <typename T>
constexpr ComponentKinds KindsOf() {
    using namespace kinds;
    using detail::KindBit;
    return KindBit<Behaviour, T>(kBehaviour) | KindBit<RectTransform, T>(kRectTransform) |
           KindBit<Graphic, T>(kGraphic) | KindBit<Text, T>(kText) | KindBit<Image, T>(kImage) |
           KindBit<MeshGraphic, T>(kMeshGraphic) | KindBit<Canvas, T>(kCanvas) |
           KindBit<CanvasScaler, T>(kCanvasScaler) | KindBit<CanvasGroup, T>(kCanvasGroup) |
           KindBit<LayoutGroup, T>(kLayoutGroup) | KindBit<LayoutElement, T>(kLayoutElement) |
           KindBit<ILayoutElement, T>(kLayoutSource) | KindBit<RectMask2D, T>(kRectMask2D) |
           KindBit<BaseMeshEffect, T>(kBaseMeshEffect) | KindBit<Selectable, T>(kSelectable) |
           KindBit<Renderer, T>(kRenderer) | KindBit<SpriteRenderer, T>(kSpriteRenderer) |
           KindBit<ParticleSystem, T>(kParticleSystem) |
           KindBit<ParticleSystemRenderer, T>(kParticleSystemRenderer) |
           KindBit<StripRenderer, T>(kStripRenderer) | KindBit<Camera, T>(kCamera) |
           KindBit<Collider2D, T>(kCollider2D);
}

// The bit that names T itself, when T is one of the listed types; 0 for any
// other type (asked by dynamic_cast then). ILayoutElement is not a component,
// so it has no bit of its own here: see LayoutSourceOf.
template <typename T>
constexpr ComponentKinds OwnKindOf() {
    using U = std::remove_cv_t<T>;
    using namespace kinds;
    if constexpr (std::is_same_v<U, Behaviour>) return kBehaviour;
    else if constexpr (std::is_same_v<U, RectTransform>) return kRectTransform;
    else if constexpr (std::is_same_v<U, Graphic>) return kGraphic;
    else if constexpr (std::is_same_v<U, Text>) return kText;
    else if constexpr (std::is_same_v<U, Image>) return kImage;
    else if constexpr (std::is_same_v<U, MeshGraphic>) return kMeshGraphic;
    else if constexpr (std::is_same_v<U, Canvas>) return kCanvas;
    else if constexpr (std::is_same_v<U, CanvasScaler>) return kCanvasScaler;
    else if constexpr (std::is_same_v<U, CanvasGroup>) return kCanvasGroup;
    else if constexpr (std::is_same_v<U, LayoutGroup>) return kLayoutGroup;
    else if constexpr (std::is_same_v<U, LayoutElement>) return kLayoutElement;
    else if constexpr (std::is_same_v<U, RectMask2D>) return kRectMask2D;
    else if constexpr (std::is_same_v<U, BaseMeshEffect>) return kBaseMeshEffect;
    else if constexpr (std::is_same_v<U, Selectable>) return kSelectable;
    else if constexpr (std::is_same_v<U, Renderer>) return kRenderer;
    else if constexpr (std::is_same_v<U, SpriteRenderer>) return kSpriteRenderer;
    else if constexpr (std::is_same_v<U, ParticleSystem>) return kParticleSystem;
    else if constexpr (std::is_same_v<U, ParticleSystemRenderer>) return kParticleSystemRenderer;
    else if constexpr (std::is_same_v<U, StripRenderer>) return kStripRenderer;
    else if constexpr (std::is_same_v<U, Camera>) return kCamera;
    else if constexpr (std::is_same_v<U, Collider2D>) return kCollider2D;
    else return 0;
}

// The kinds of a component whose type was not known where it was made,
// worked out with dynamic_cast (once, when it is attached).
ComponentKinds KindsByCast(const Component& component);

}  // namespace engine
