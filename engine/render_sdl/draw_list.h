#pragma once

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class StripRenderer;
class Text;

// One thing to draw this frame, with what decides its place in the order.
// Exactly one of graphic, sprite, label, particles and strip is set.
struct DrawItem {
    const Graphic* graphic = nullptr;        // a UI graphic on a canvas
    const SpriteRenderer* sprite = nullptr;  // a sprite in the world
    const Text* label = nullptr;             // a text on no canvas: a world label
    const ParticleSystem* particles = nullptr;  // live particles in the world
    const StripRenderer* strip = nullptr;       // a line or trail in the world
    const Canvas* rootCanvas = nullptr;      // the graphic's root canvas
    // RectMask2D rectangles above a graphic: it shows only inside all of them.
    std::vector<const RectTransform*> masks;
    int objectLayer = 0;  // for the cameras' culling masks
    int layerValue = 0;   // the sorting layer's place in draw order
    int order = 0;        // order within the sorting layer
    float z = 0.0f;       // farther from the camera draws first
    int drawIndex = 0;    // hierarchy order breaks the last ties
};

// What the scene holds to draw, split by how it reaches the screen.
struct DrawList {
    // Overlay canvases (and camera canvases without a camera), in screen
    // pixels, drawn above everything in the order given.
    std::vector<DrawItem> overlay;
    // Sprites, world labels, world canvases and camera canvases: seen through
    // cameras, in no particular order until WorldItemsFor sorts them.
    std::vector<DrawItem> world;
};

// Walks the live canvases and loaded scenes the way the UI raycaster does, so
// what is drawn on top is what a touch hits.
DrawList CollectDrawList();

// The world items a camera sees, back to front: by sorting layer, order,
// distance, then hierarchy. A camera canvas is seen only by its own camera.
std::vector<const DrawItem*> WorldItemsFor(const DrawList& list, const Camera& camera);

}  // namespace engine
