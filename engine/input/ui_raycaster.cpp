/*
 * Finds the UI graphics under a screen point by walking each active root canvas depth-first,
 * parent before children, and numbering graphics as it meets them. A graphic becomes a hit when it
 * passes its own raycast, the masks above it and its canvas groups. The draw counter carries over
 * from one root canvas to the next, so no two hits of a call share a number. The hits are then
 * sorted from top-most to bottom-most and reduced to their public results.
 */
#include "engine/input/ui_raycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/sorting_layer.h"

namespace engine {

namespace {

struct Hit {
    RaycastResult result;
    int modeRank;
    int layerValue;
    int order;
    int drawIndex;
};

struct Walk {
    Vector2 point;
    Camera* camera;
    const Canvas* root;
    int drawIndex = 0;
    std::vector<Hit> hits;
};

// Handles one object and then its subtree. The sorting pointer is passed by value, so a nested
// canvas that overrides it affects this object and its descendants but not its siblings. The mask
// list is shared by reference and must leave with the length it came in with; both early returns
// come before the first push.
void Traverse(SceneObject& object, const Canvas* sorting, std::vector<const RectTransform*>& masks, Walk& walk) {
    if (!object.activeSelf()) return;
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas == walk.root) continue;
        // A switched-off canvas hides everything it holds.
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting) sorting = canvas;
    }
    std::size_t masksBefore = masks.size();
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>())
        if (mask->enabled())
            if (const auto* rt = object.GetComponent<RectTransform>()) masks.push_back(rt);

    // The object's own masks are already in the list here, so they clip its own graphics too.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counted before the checks below, so a disabled or missed graphic still takes a number
        // and the others keep theirs.
        const int drawIndex = ++walk.drawIndex;
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        if (!graphic->Raycast(walk.point, walk.camera)) continue;
        const bool clipped = std::any_of(masks.begin(), masks.end(), [&](const RectTransform* rt) {
            return !RectTransformUtility::RectangleContainsScreenPoint(*rt, walk.point, walk.camera);
        });
        if (clipped || !CanvasGroup::AllowsRaycasts(&object)) continue;
        Hit hit;
        hit.result.object = &object;
        hit.result.graphic = graphic;
        hit.result.eventCamera = walk.camera;
        hit.result.screenPosition = walk.point;
        hit.result.sortingLayer = sorting->sortingLayerID;
        hit.result.sortingOrder = sorting->sortingOrder;
        hit.result.depth = drawIndex;
        // Taken from the root canvas, while layer and order come from the nearest overriding
        // canvas.
        hit.modeRank = walk.root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        hit.layerValue = SortingLayer::GetLayerValueFromID(sorting->sortingLayerID);
        hit.order = sorting->sortingOrder;
        hit.drawIndex = drawIndex;
        walk.hits.push_back(hit);
    }
    for (SceneObject* child : object.children()) Traverse(*child, sorting, masks, walk);
    masks.resize(masksBefore);
}

}  // namespace

std::vector<RaycastResult> RaycastUI(Vector2 screenPosition) {
    std::vector<Hit> hits;
    int drawIndex = 0;
    for (const Canvas* canvas : Canvas::allCanvases()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        Walk walk{screenPosition, canvas->eventCamera(), canvas, drawIndex, {}};
        std::vector<const RectTransform*> masks;
        Traverse(*canvas->sceneObject(), canvas, masks, walk);
        drawIndex = walk.drawIndex;
        hits.insert(hits.end(), walk.hits.begin(), walk.hits.end());
    }
    // Larger tuples come first, and an earlier key outweighs the later ones: an overlay hit (1, 0,
    // 0, 3) goes before a non-overlay hit (0, 5, 50, 9). With equal layer and order, the graphic
    // met later in the walk wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.modeRank, a.layerValue, a.order, a.drawIndex) >
               std::tie(b.modeRank, b.layerValue, b.order, b.drawIndex);
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (auto& hit : hits) results.push_back(hit.result);
    return results;
}

}  // namespace engine
