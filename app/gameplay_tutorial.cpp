/*
 * Assembles the tutorial's objects in the gameplay scene as separate trees: one for the step
 * controllers, a canvas for the description text and a sprite in world units for the hand. Nothing
 * here links the trees to each other; the description and hand controllers receive pointers only
 * to parts of their own tree.
 */
#include "app/gameplay_tutorial.h"

#include <memory>
#include <string_view>

#include "app/gameplay_tile_templates.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "app/scene_object_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/layout/safe_area_view_ctrl.h"
#include "mechanics/tutorial/tutorial_description_ctrl.h"
#include "mechanics/tutorial/tutorial_ftue_hand_ctrl.h"
#include "mechanics/tutorial/word_game_tutorial_ctrl.h"
#include "mechanics/tutorial/word_game_tutorial_sequencing_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr std::string_view kTutorialAtlas = "Sprites/tutorial";
constexpr engine::Color DescriptionColor{1.0f, 0.93f, 0.62f, 1.0f};
// In reference units, between the board and the HUD's bottom row: above
// the board the last step's mission panel would lie under it.
constexpr float kMargin = 72.0f;
constexpr float kBottom = 190.0f;
constexpr float kDescriptionSize = 56.0f;
// The hand's fingertip sits this far from the middle of its drawing (in
// world units), so the hand's object stands where the finger points.
constexpr engine::Vector3 kFingertipOffset{0.1f, -0.46f, 0.0f};

// The atlas is constructed on the first call and kept until the program ends, so building the
// scene again reuses it.
engine::LazySpriteAtlas& TutorialAtlas() {
    static engine::LazySpriteAtlas atlas{kTutorialAtlas};
    return atlas;
}

void BuildDescription() {
    engine::SceneObject* canvas = engine::CreateUIObject("TutorialCanvas");
    // The canvas stays off until the last line of this function, so nothing below it is active in
    // the hierarchy while its pointers are still unset.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 11;
    engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    engine::SceneObject* safeArea = engine::CreateUIObject("SafeArea", canvas);
    auto* safeRect = safeArea->GetComponent<engine::RectTransform>();
    safeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    safeRect->SetOffsetMin({0.0f, 0.0f});
    safeRect->SetOffsetMax({0.0f, 0.0f});
    safeArea->AddComponent<SafeAreaViewCtrl>();

    // The controller sits beside the text's object, not on it, because that object is switched off
    // below and would take the controller with it.
    engine::SceneObject* holder = engine::CreateUIObject("TutorialDescription", safeArea);
    auto* description = holder->AddComponent<TutorialDescriptionCtrl>();
    engine::SceneObject* parent = engine::CreateUIObject("TutorialDescriptionText", safeArea);
    auto* rect = parent->GetComponent<engine::RectTransform>();
    // Both anchors lie on the bottom edge, so the vertical offsets are heights above it: the box
    // runs from 190 to 190 + 56 * 3.6 = 391.6. Across, it stretches with the safe area, less 72 on
    // each side.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetOffsetMin({kMargin, kBottom});
    rect->SetOffsetMax({-kMargin, kBottom + kDescriptionSize * 3.6f});
    auto* text = parent->AddComponent<engine::Text>();
    text->fontSize = kDescriptionSize;
    text->font = "DejaVuSans-Bold";
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = true;
    text->color = DescriptionColor;
    // The board lies under the text: it must not take the touches.
    text->raycastTarget = false;
    auto* group = parent->AddComponent<engine::CanvasGroup>();
    // The text starts hidden twice over, by its alpha and by its inactive object; both have to
    // change before it can be seen.
    group->alpha = 0.0f;
    parent->SetActive(false);
    description->textParent = parent;
    description->canvasGroup = group;
    description->text = text;
    canvas->SetActive(true);
}

void BuildHand() {
    CreateObject("TutorialHand", [](engine::SceneObject& o) {
        engine::SceneObject* hand = engine::SceneObject::Create("Hand", &o);
        engine::SceneObject* drawing = engine::SceneObject::Create("HandSprite", hand);
        // Only the drawing is shifted, so the origin of its parent falls on the fingertip, at
        // (-0.1, 0.46) from the drawing's middle. Moving the parent therefore moves the point of
        // the finger; a new drawing needs a new offset.
        drawing->transform().localPosition = kFingertipOffset;
        auto* sprite = drawing->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = TutorialAtlas().Get("hand");
        // At 20 the hand lies over the tiles' letters at 12 and the trace line at 11.
        sprite->sortingOrder = BoardSortingOrders::TutorialHand;
        auto* ctrl = o.AddComponent<TutorialFtueHandCtrl>();
        ctrl->handParent = hand;
        ctrl->handSprites.push_back({sprite, 1.0f});
        ctrl->movementEase = EaseUtils::EaseType::InOutSine;
    });
}

}  // namespace

void BuildTutorial() {
    CreateObject("Tutorial", [](engine::SceneObject& o) {
        o.AddComponent<WordGameTutorialCtrl>();
        o.AddComponent<WordGameTutorialSequencingCtrl>();
    });
    BuildDescription();
    BuildHand();
}

}  // namespace lexiburst::app
