/*
 * Builds the object tree of the full-screen video ad in code and registers the building function
 * as a named template. The children are made from back to front: black background, video image,
 * click area, close button. Both buttons only forward taps to the VideoCanvas on the root, which
 * raises its events for whoever listens. Register has to run before the template is looked up by
 * name.
 */
#include "sdk/ads/providers/brightfen/brightfen_ads_canvas.h"

#include <memory>

#include "engine/media/sprite_atlas.h"
#include "engine/media/video_player.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"

namespace bfn {

namespace {

// Anchors at opposite corners with zero offsets make the child fill its parent at any screen size.
engine::RectTransform* Stretched(const char* name, engine::SceneObject& parent) {
    auto* rect = engine::CreateUIObject(name, &parent)->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

void Build(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = BrightfenAdsCanvas::SortingOrder;
    engine::ReferenceResolution::Apply(*root.AddComponent<engine::CanvasScaler>());
    auto* player = root.AddComponent<engine::VideoPlayer>();
    auto* videoCanvas = root.AddComponent<VideoCanvas>();

    // Dark until the first frame, and over whatever the clip's shape leaves
    // uncovered; it also keeps touches from the game below.
    Stretched("Background", root)->sceneObject()->AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 1.0f};
    auto* display = Stretched("Video", root)->sceneObject()->AddComponent<engine::RawImage>();
    // The picture takes no touches itself, so taps over the clip are left to the click area.
    display->raycastTarget = false;

    // Alpha 0 keeps this layer invisible while it spans the whole screen, so a tap outside the
    // close button counts as a click on the ad.
    engine::SceneObject* clickArea = Stretched("ClickArea", root)->sceneObject();
    clickArea->AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The handler keeps a Ref and tests it at each tap, so the button holds no raw pointer to the
    // canvas behaviour.
    clickArea->AddComponent<engine::Button>()->onClick.Add([ref = engine::Ref<VideoCanvas>(videoCanvas)] {
        if (VideoCanvas* target = ref.Get()) target->RequestClick();
    });

    auto* closeRect = engine::CreateUIObject(BrightfenAdsCanvas::CloseButtonName, &root)->GetComponent<engine::RectTransform>();
    // Anchors and pivot all sit in the top-right corner, so negative positions move the button
    // inwards. With a side of 128 and a margin of 48 it covers the span from 48 to 176 units off
    // the right and top edges.
    closeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->SetPivot({1.0f, 1.0f});
    closeRect->SetSizeDelta({BrightfenAdsCanvas::CloseButtonSize, BrightfenAdsCanvas::CloseButtonSize});
    closeRect->SetAnchoredPosition({-BrightfenAdsCanvas::CloseButtonMargin, -BrightfenAdsCanvas::CloseButtonMargin});
    auto* cross = closeRect->sceneObject()->AddComponent<engine::Image>();
    // Without the atlas the image has no sprite, but the button is still created and wired.
    if (auto atlas = engine::SpriteAtlas::Load("Sprites/ads")) cross->sprite = atlas->GetSprite("close_button");
    auto* close = closeRect->sceneObject()->AddComponent<engine::Button>();
    close->onClick.Add([ref = engine::Ref<VideoCanvas>(videoCanvas)] {
        if (VideoCanvas* target = ref.Get()) target->RequestClose();
    });
    closeRect->sceneObject()->SetActive(false);

    videoCanvas->videoDisplay = display;
    videoCanvas->closeButton = close;
    videoCanvas->videoPlayer = player;
}

}  // namespace

void BrightfenAdsCanvas::Register() {
    if (engine::PrefabRegistry::IsRegistered(TemplateName)) return;
    engine::PrefabRegistry::Register(TemplateName, engine::Prefab{TemplateName, &Build});
}

}  // namespace bfn
