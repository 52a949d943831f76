/*
 * Builds the floating debug button's canvas in code and hands the builder to the prefab registry,
 * so other code can instantiate it by name. Register must run before the template is looked up;
 * Build fills the empty root it is given.
 */
#include "sdk/ads/debug/brightfen_ads_debug_screen_overlay.h"

#include "engine/media/sprite_atlas.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/debug/debug_screen_overlay_draggable_button.h"

namespace bfn {

namespace {

void Build(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->sortingOrder = BrightfenAdsDebugScreenOverlay::SortingOrder;
    engine::ReferenceResolution::Apply(*root.AddComponent<engine::CanvasScaler>());

    engine::SceneObject* button = engine::CreateUIObject(BrightfenAdsDebugScreenOverlay::ButtonName, &root);
    auto* rect = button->GetComponent<engine::RectTransform>();
    // Both anchors sit on the same point, the middle of the left edge, so the size delta is the
    // button's whole size.
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetSizeDelta({BrightfenAdsDebugScreenOverlay::ButtonSize, BrightfenAdsDebugScreenOverlay::ButtonSize});
    auto* image = button->AddComponent<engine::Image>();
    // Without the atlas the image stays without a sprite, but the button is still made.
    if (auto atlas = engine::SpriteAtlas::Load("Sprites/ads")) image->sprite = atlas->GetSprite("debug_overlay_button");
    button->AddComponent<DebugScreenOverlayDraggableButton>();
}

}  // namespace

void BrightfenAdsDebugScreenOverlay::Register() {
    if (engine::PrefabRegistry::IsRegistered(TemplateName)) return;
    engine::PrefabRegistry::Register(TemplateName, engine::Prefab{TemplateName, &Build});
}

}  // namespace bfn
