/*
 * Builds the pill that shows a level's difficulty at the top centre of the safe area, on a canvas
 * of its own. AddDifficultyPill can serve other screens too: it draws under one object and puts
 * the controllers that drive the drawing on another. BuildDifficultyBadge keeps the whole tree
 * inactive until those controllers are wired.
 */
#include "app/gameplay_difficulty_badge.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/layout/safe_area_view_ctrl.h"
#include "round/difficulty/level_difficulty_lobby_visual_ctrl.h"
#include "round/difficulty/level_difficulty_visual_ctrl.h"

namespace lexiburst::app {

namespace {

// In reference units, inside the safe area's top margin.
constexpr float kTop = 6.0f;
constexpr float kHeight = 46.0f;
constexpr float kWidth = 380.0f;
constexpr float kTextSize = 32.0f;

engine::SceneObject* AddStretched(const char* name, engine::SceneObject& parent) {
    engine::SceneObject* object = engine::CreateUIObject(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Anchors on the parent's corners with zero offsets make the object follow the parent's size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return object;
}

}  // namespace

engine::SceneObject* AddDifficultyPill(engine::SceneObject& parent, engine::SceneObject& controls, float textSize) {
    engine::SceneObject* pill = engine::CreateUIObject("Pill", &parent);
    auto* panel = pill->AddComponent<engine::Image>();
    panel->raycastTarget = false;

    engine::SceneObject* label = AddStretched("Label", *pill);
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = textSize;
    text->font = "DejaVuSans-Bold";
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = false;
    text->color = engine::Color::white();
    text->raycastTarget = false;

    // The controllers sit on controls because the pill is in their list of objects to enable; on
    // the pill itself, they would be switched off along with it.
    auto* look = controls.AddComponent<LevelDifficultyUiVisualCtrl>();
    look->objectsToEnable = {engine::Ref<engine::SceneObject>(pill)};
    look->panelColorImages = {engine::Ref<engine::Image>(panel)};
    look->difficultyMaterialImages = {engine::Ref<engine::Image>(panel)};
    auto* caption = controls.AddComponent<LevelDifficultyLobbyButtonVisualCtrl>();
    caption->unlockedVisualParent = engine::Ref<engine::SceneObject>(label);
    caption->difficultyTextField = engine::Ref<engine::Text>(text);
    return pill;
}

void BuildDifficultyBadge() {
    engine::SceneObject* badge = engine::CreateUIObject("DifficultyBadge");
    // Inactive during building, so that no controller is enabled before its references are set.
    badge->SetActive(false);
    {
        engine::SceneObject& canvas = *badge;
        canvas.AddComponent<engine::Canvas>()->sortingOrder = 11;
        engine::ReferenceResolution::Apply(*canvas.AddComponent<engine::CanvasScaler>());
        engine::SceneObject* safeArea = AddStretched("SafeArea", canvas);
        safeArea->AddComponent<SafeAreaViewCtrl>();

        engine::SceneObject* pill = AddDifficultyPill(*safeArea, canvas, kTextSize);
        auto* rect = pill->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Both anchors are at the top centre, so offsets count from there: x runs from -190 to 190
        // and y from -52 to -6, a box 380 by 46 lying 6 units below the edge.
        rect->SetOffsetMin({-kWidth / 2.0f, -kTop - kHeight});
        rect->SetOffsetMax({kWidth / 2.0f, -kTop});
    }
    // Has to come last, as this is what enables the finished controllers.
    badge->SetActive(true);
}

}  // namespace lexiburst::app
