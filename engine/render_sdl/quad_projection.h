#pragma once

namespace engine {

struct DrawItem;
struct Transform;

// The renderer projects every quad flat along the view axis (+z, for the
// orthographic cameras and the overlay alike), so a quad turned about x or y
// narrows to its projection, and at a half turn to a strip. Its drawn side
// faces -z; once its rotation carries that side away from the viewer it is
// not drawn at all, so a tile's back and front can share a place and show
// one at a time. Mirroring by a negative scale is not turning away.
bool FacesViewer(const Transform& transform);
bool FacesViewer(const DrawItem& item);

}  // namespace engine
