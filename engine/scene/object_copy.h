#pragma once

namespace engine {

class SceneObject;

// Copies a live object with its children and components. Each copied
// component is a fresh one of the same type with the original's field values:
// its hooks run for the copy from Awake on, no handler that listened to the
// original's events hears the copy's, and references it holds still point
// where the original's did. A component type that cannot be copied is left
// out, with a warning.
//
// Under a parent, the copy keeps the original's local placement, or, when
// worldPositionStays, its place in the world. Without one it becomes a root
// of the active scene where the original stands. The copy's root is named
// after the original with " (Clone)" added; null for a destroyed original.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);

}  // namespace engine
