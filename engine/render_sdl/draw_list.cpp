/*
 * Flattens the live canvases and the loaded scenes into DrawItems, one per visible graphic,
 * sprite, label, particle system or strip. One running drawIndex numbers both walks, canvases
 * first, so it can settle ties between any two items. Overlay items are sorted once during
 * collection, while world items are filtered and sorted anew for each camera. WorldItemsFor
 * returns pointers into the list it is given, so that list must outlive them and stay unchanged.
 */
#include "engine/render_sdl/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/camera/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// What stays the same for the whole walk of one root canvas; the sorting canvas and the masks vary
// by branch and are passed beside it. drawIndex points at the collector's counter, so numbering
// runs on from canvas to canvas.
struct CanvasWalk {
    const Canvas* root;
    std::vector<DrawItem>* into;
    int* drawIndex;
};

// Mirrors the UI raycaster's walk: a switched-off canvas hides its branch, a
// canvas that overrides sorting sorts what lies below it.
void WalkCanvas(const SceneObject& object, const Canvas* sorting, std::vector<const RectTransform*>& masks,
                CanvasWalk& walk) {
    // The walk never goes below an inactive object, so its own flag is enough here.
    if (!object.activeSelf()) return;
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        // The root was checked before the walk began and is already the sorting canvas passed in.
        if (canvas == walk.root) continue;
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting) sorting = canvas;
    }
    // One mask stack serves the whole walk. An object's masks go on before its graphics are
    // collected, so they clip those as well as its descendants, and the resize at the end keeps
    // them from its siblings.
    const std::size_t masksBefore = masks.size();
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>())
        if (mask->enabled())
            if (const auto* rt = object.GetComponent<RectTransform>()) masks.push_back(rt);

    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counted before the enabled check, so switching a graphic off does not renumber the
        // others.
        const int drawIndex = ++*walk.drawIndex;
        if (!graphic->enabled()) continue;
        DrawItem item;
        item.graphic = graphic;
        item.rootCanvas = walk.root;
        // A copy, because the shared stack shrinks again as the walk unwinds.
        item.masks = masks;
        // Layer and depth come from the root canvas's object, not the graphic's own, so a camera's
        // culling mask takes or leaves the canvas as a whole and its graphics tie on z.
        item.objectLayer = walk.root->sceneObject()->layer;
        item.layerValue = SortingLayer::GetLayerValueFromID(sorting->sortingLayerID);
        item.order = sorting->sortingOrder;
        item.z = walk.root->sceneObject()->transform().position().z;
        item.drawIndex = drawIndex;
        walk.into->push_back(std::move(item));
    }
    // Children are numbered after their parent's graphics and so draw over them when layer and
    // order are equal.
    for (const SceneObject* child : object.children()) WalkCanvas(*child, sorting, masks, walk);
    masks.resize(masksBefore);
}

// Where a renderer's drawing sorts among the world's.
DrawItem PlacedItem(const SceneObject& object, int sortingLayerID, int sortingOrder, int drawIndex) {
    DrawItem item;
    item.objectLayer = object.layer;
    item.layerValue = SortingLayer::GetLayerValueFromID(sortingLayerID);
    item.order = sortingOrder;
    item.z = object.transform().position().z;
    item.drawIndex = drawIndex;
    return item;
}

// Sprites and labels sit on plain objects anywhere in the loaded scenes.
void WalkWorld(const SceneObject& object, std::vector<DrawItem>& into, int& drawIndex) {
    if (!object.activeSelf()) return;
    // What lives under a canvas is the canvas walk's, or hidden with it.
    if (!object.GetComponents<Canvas>().empty()) return;
    for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
        ++drawIndex;
        if (!sprite->enabled() || !sprite->sprite) continue;
        DrawItem item;
        item.sprite = sprite;
        item.objectLayer = object.layer;
        item.layerValue = SortingLayer::GetLayerValueFromID(sprite->sortingLayerID);
        item.order = sprite->sortingOrder;
        item.z = object.transform().position().z;
        item.drawIndex = drawIndex;
        into.push_back(item);
    }
    for (const Text* label : object.GetComponents<Text>()) {
        ++drawIndex;
        // An empty label gives no item but has already taken its number.
        if (!label->enabled() || label->text.empty()) continue;
        DrawItem item;
        item.label = label;
        item.objectLayer = object.layer;
        item.layerValue = SortingLayer::GetLayerValueFromID(label->sortingLayerID);
        item.order = label->sortingOrder;
        item.z = object.transform().position().z;
        item.drawIndex = drawIndex;
        into.push_back(item);
    }
    for (const ParticleSystem* system : object.GetComponents<ParticleSystem>()) {
        ++drawIndex;
        if (!system->enabled() || system->particleCount() == 0) continue;
        // Without a renderer of its own a system sorts with the defaults.
        const auto* look = object.GetComponent<ParticleSystemRenderer>();
        // The reference is used at once, since a later append may move the items.
        DrawItem& item = into.emplace_back(
            PlacedItem(object, look ? look->sortingLayerID : 0, look ? look->sortingOrder : 0, drawIndex));
        item.particles = system;
    }
    for (const StripRenderer* strip : object.GetComponents<StripRenderer>()) {
        ++drawIndex;
        if (strip->enabled())
            into.emplace_back(PlacedItem(object, strip->sortingLayerID, strip->sortingOrder, drawIndex)).strip = strip;
    }
    for (const SceneObject* child : object.children()) WalkWorld(*child, into, drawIndex);
}

bool Sees(const Camera& camera, const DrawItem& item) {
    // A camera canvas is matched by its camera alone; the culling mask plays no part.
    if (item.rootCanvas && item.rootCanvas->renderMode == RenderMode::ScreenSpaceCamera)
        return item.rootCanvas->worldCamera.Get() == &camera;
    // The range test comes first so that the shift stays within the mask's 32 bits; layer 5 tests
    // the bit of value 32.
    return item.objectLayer >= 0 && item.objectLayer < 32 && (camera.cullingMask & (1 << item.objectLayer)) != 0;
}

}  // namespace

DrawList CollectDrawList() {
    DrawList list;
    int drawIndex = 0;
    for (const Canvas* canvas : Canvas::allCanvases()) {
        // Nested canvases are reached through their root's walk; starting from them too would list
        // their graphics twice.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        // A camera canvas without a camera lives in screen pixels, as an overlay.
        const bool overlay = canvas->eventCamera() == nullptr && canvas->renderMode != RenderMode::WorldSpace;
        CanvasWalk walk{canvas, overlay ? &list.overlay : &list.world, &drawIndex};
        std::vector<const RectTransform*> masks;
        WalkCanvas(*canvas->sceneObject(), canvas, masks, walk);
    }
    for (const Scene* scene : World::LoadedScenes())
        for (const SceneObject* root : scene->GetRootObjects()) WalkWorld(*root, list.world, drawIndex);
    // Overlay items ignore z: only layer, order and hierarchy count.
    std::stable_sort(list.overlay.begin(), list.overlay.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.layerValue, a.order, a.drawIndex) < std::tie(b.layerValue, b.order, b.drawIndex);
    });
    return list;
}

std::vector<const DrawItem*> WorldItemsFor(const DrawList& list, const Camera& camera) {
    std::vector<const DrawItem*> seen;
    for (const DrawItem& item : list.world)
        if (Sees(camera, item)) seen.push_back(&item);
    std::stable_sort(seen.begin(), seen.end(), [](const DrawItem* a, const DrawItem* b) {
        // The z operands are swapped to sort that key downwards: with equal layer and order, z 5
        // comes before z 2 and is painted over by it.
        return std::tie(a->layerValue, a->order, b->z, a->drawIndex) <
               std::tie(b->layerValue, b->order, a->z, b->drawIndex);
    });
    return seen;
}

}  // namespace engine
