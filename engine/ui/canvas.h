#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI widgets, and the unit of draw order between such
// trees. A root canvas in screen space lays its rectangle over the whole
// screen (divided by the scale factor); a nested canvas draws with its
// parent unless it overrides sorting.
//
// Canvas positions: an overlay canvas lives in screen pixels (world x, y =
// screen x, y); a camera canvas sits planeDistance in front of its camera and
// fills its view; a world canvas is placed by its transform.
class Canvas : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Set from a CanvasScaler on the same object, when it has one.
    float scaleFactor = 1.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    int sortingLayerID = 0;

    RectTransform* rectTransform() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when it is a root
    // or overrides sorting, else the one its parent draws with.
    const Canvas* sortingCanvas() const;
    int renderOrder() const;  // sortingOrder of sortingCanvas()
    // The camera that turns screen points into this canvas's space; none for
    // an overlay canvas, which lives in screen pixels.
    Camera* eventCamera() const;

    // Fits root canvases to the screen and runs every pending layout: called
    // by the input step before pointers are routed, and by a renderer before
    // it draws.
    static void ForceUpdateCanvases();
    // Live canvases in creation order.
    static std::vector<Canvas*> allCanvases();

private:
    void FitRootToScreen();
};

// The enabled canvas an object draws on: the nearest one at or above it.
Canvas* CanvasOf(const class SceneObject* object);

}  // namespace engine
