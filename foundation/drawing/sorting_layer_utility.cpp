/*
 * Reads and writes the sorting layer and order of a scene object. Both directions pick the
 * component the same way, sprite renderer first and world text second, so values read here can
 * later be handed to SetSorting to put the object back as it was.
 */
#include "foundation/drawing/sorting_layer_utility.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

engine::Text* WorldTextOf(const engine::SceneObject& object) {
    // Texts on a canvas are passed over rather than ending the search, so a world text listed
    // after one is still found.
    for (engine::Text* text : object.GetComponents<engine::Text>())
        if (!text->canvas()) return text;
    return nullptr;
}

}  // namespace

void SortingLayerUtility::SetSorting(engine::SceneObject* go, int layerID, int order) {
    if (!go || !go->IsAlive()) return;
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingLayerID = layerID;
        sprite->sortingOrder = order;
    } else if (engine::Text* text = WorldTextOf(*go)) {
        text->sortingLayerID = layerID;
        text->sortingOrder = order;
    }
}

std::optional<SortingLayerUtility::SortingTarget> SortingLayerUtility::GetCurrentSortingValues(
    const SortingTarget& target) {
    // Only the handle of the incoming target is used; its layer and order are ignored.
    engine::SceneObject* object = target.target.Get();
    if (!object) return std::nullopt;
    if (const auto* sprite = object->GetComponent<engine::SpriteRenderer>())
        return SortingTarget{target.target, sprite->sortingLayerID, sprite->sortingOrder};
    if (const engine::Text* text = WorldTextOf(*object))
        return SortingTarget{target.target, text->sortingLayerID, text->sortingOrder};
    return std::nullopt;
}

}  // namespace lexiburst
