#pragma once

#include <type_traits>

namespace engine {

class Behaviour;
class Graphic;
class Selectable;
class ScrollRect;
class LayoutGroup;
class LayoutElement;
class CanvasGroup;
class Canvas;
class CanvasScaler;
class RectMask2D;
class BaseMeshEffect;
class Renderer;
class AudioSource;
class ParticleSystem;
class Animator;
class Collider2D;
class Camera;

template <typename... Kinds>
struct KindList {
    // T is one of the kinds or derives from one. A kind left incomplete here
    // cannot be a base of T, so the answer is the same in every file.
    template <typename T>
    static constexpr bool Covers = (... || std::is_base_of_v<Kinds, T>);
};

// The engine's own behaviours that a copy of an object takes along, with
// everything derived from them (see Instantiate in object_copy.h).
using CopiedEngineBehaviours = KindList<Graphic, Selectable, ScrollRect, LayoutGroup, LayoutElement, CanvasGroup,
                                        Canvas, CanvasScaler, RectMask2D, BaseMeshEffect, Renderer, AudioSource,
                                        ParticleSystem, Animator, Collider2D, Camera>;

// Whether a copy of an object always takes a component of type T along: plain
// components (data) and the engine's behaviours above. Other behaviours come
// along only when declared with CopiedBehaviours::Declare, which provides
// their copy then; so the copy of T is generated only where it can be used.
template <typename T>
inline constexpr bool kAlwaysCopied = !std::is_base_of_v<Behaviour, T> || CopiedEngineBehaviours::Covers<T>;

}  // namespace engine
