#include "app/gameplay_hud_builder.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/layout/safe_area_view_ctrl.h"
#include "mechanics/grid_items/mechanic_tutorial_ctrl.h"
#include "presentation/vfx/screen_shake_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_rect_transform_listener_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color HudTextColour{0.95f, 0.95f, 0.95f, 1.0f};

// In reference units: the texts keep a margin from the safe area's edges
// and the two top texts a gap between them.
constexpr float kMargin = 56.0f;
constexpr float kGap = 24.0f;
constexpr float kCounterSize = 72.0f;
constexpr float kCurrentWordSize = 120.0f;
constexpr float kTutorialSize = 56.0f;

engine::Text* AddHudText(engine::SceneObject& parent, const char* name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax, float size,
                         engine::TextAnchor alignment) {
    engine::SceneObject* object = engine::CreateUIObject(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = size;
    text->font = "DejaVuSans-Bold";
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = HudTextColour;
    // The board lies under the HUD: its texts must not take the touches.
    text->raycastTarget = false;
    return text;
}

// The one-time text that introduces a mechanic, under the counters and
// above the board; hidden until a level asks for it.
void AddMechanicTutorialText(engine::SceneObject& safeArea, float top) {
    engine::SceneObject* holder = engine::CreateUIObject("MechanicTutorial", &safeArea);
    auto* tutorial = holder->AddComponent<MechanicTutorialCtrl>();
    engine::Text* text = AddHudText(safeArea, "MechanicTutorialText", {0.0f, 1.0f}, {1.0f, 1.0f},
                                    {kMargin, top - kTutorialSize * 3.2f}, {-kMargin, top}, kTutorialSize,
                                    engine::TextAnchor::MiddleCenter);
    text->wordWrap = true;
    engine::SceneObject* parent = text->sceneObject();
    auto* group = parent->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    parent->SetActive(false);
    tutorial->textParent = parent;
    tutorial->canvasGroup = group;
    tutorial->text = text;
}

}  // namespace

GameplayHudCtrl* BuildGameplayHud() {
    engine::SceneObject* canvas = engine::CreateUIObject("Hud");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    auto* hud = canvas->AddComponent<GameplayHudCtrl>();

    // The UI shake moves this full-screen layer, so the safe area inside it
    // keeps its own fitting.
    // In reference pixels, where the camera's shakes are in world units.
    ScreenShakeData& uiShake = canvas->AddComponent<ScreenShakeBroadcastCtrl>()->screenShakeData;
    uiShake.duration = 0.35f;
    uiShake.strengthMin = 8.0f;
    uiShake.strengthMax = 14.0f;
    engine::SceneObject* shakeLayer = engine::CreateUIObject("ShakeLayer", canvas);
    auto* shakeRect = shakeLayer->GetComponent<engine::RectTransform>();
    shakeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    shakeRect->SetOffsetMin({0.0f, 0.0f});
    shakeRect->SetOffsetMax({0.0f, 0.0f});
    shakeLayer->AddComponent<ScreenShakeRectTransformListenerCtrl>();

    engine::SceneObject* safeArea = engine::CreateUIObject("SafeArea", shakeLayer);
    auto* safeRect = safeArea->GetComponent<engine::RectTransform>();
    safeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    safeRect->SetOffsetMin({0.0f, 0.0f});
    safeRect->SetOffsetMax({0.0f, 0.0f});
    safeArea->AddComponent<SafeAreaViewCtrl>();

    const float counterHeight = kCounterSize * 1.6f;
    hud->scoreText = AddHudText(*safeArea, "Score", {0.0f, 1.0f}, {0.5f, 1.0f}, {kMargin, -kMargin - counterHeight},
                                {-kGap / 2.0f, -kMargin}, kCounterSize, engine::TextAnchor::MiddleLeft);
    hud->movesText = AddHudText(*safeArea, "Moves", {0.5f, 1.0f}, {1.0f, 1.0f}, {kGap / 2.0f, -kMargin - counterHeight},
                                {-kMargin, -kMargin}, kCounterSize, engine::TextAnchor::MiddleRight);
    hud->currentWordText = AddHudText(*safeArea, "CurrentWord", {0.0f, 0.0f}, {1.0f, 0.0f}, {kMargin, 120.0f},
                                      {-kMargin, 120.0f + kCurrentWordSize * 1.6f}, kCurrentWordSize,
                                      engine::TextAnchor::MiddleCenter);
    AddMechanicTutorialText(*safeArea, -kMargin - counterHeight - kGap);
    canvas->SetActive(true);
    return hud;
}

}  // namespace lexiburst::app
