/*
 * Builds the butterfly pool and the orchestrator that draws on it. The pool's template makes a
 * body from nested nodes, with separate levels for flight, flutter and scale, so that their
 * motions can run at once without overwriting one another. Sprites, animator states and
 * controllers are attached to those nodes, and ButterflyCtrl receives references to them. One set
 * of visual data is shared by the bodies.
 */
#include "app/gameplay_butterflies.h"

#include <memory>
#include <string>

#include "app/board_art.h"
#include "app/butterfly_wing_flutter_ctrl.h"
#include "app/scene_object_builder.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer.h"
#include "mechanics/butterfly/butterfly_ctrl.h"
#include "mechanics/butterfly/butterfly_orchestrator.h"
#include "mechanics/butterfly/butterfly_shadow_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

// Above the board's own layer: the bodies fly over every tile and effect.
constexpr const char* ButterflyLayer = "Butterflies";
// The shadow lies on the board, over the tiles and under the effects.
constexpr int ShadowOrder = 24;
constexpr int BodyPoolSize = 3;

struct Clip {
    const char* state;
    float length;
    bool loop;
};

// Adds a child sprite scaled evenly in x and y. The renderer is returned, and callers that need
// the object itself go through its sceneObject().
engine::SpriteRenderer* AddSprite(engine::SceneObject& parent, const char* name, const char* art, float scale) {
    auto* object = engine::SceneObject::Create(name, &parent);
    object->transform().localScale = {scale, scale, 1.0f};
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardArt::Get(art);
    return renderer;
}

// Makes a tween to an even scale on the three axes; leaving out the last argument brings the
// target back to natural size.
ScaleTweenData Scale(float duration, EaseUtils::EaseType ease, float to = 1.0f) {
    ScaleTweenData data;
    data.duration = duration;
    data.easeType = ease;
    data.targetScale = {to, to, to};
    return data;
}

// The authored numbers of the "butterfly" record, with the tweens of this
// template.
std::shared_ptr<ButterflyMechanicVisualData> Look() {
    // Starts from a fresh record and copies the authored one into it, so the changes below do not
    // write into the authored data. Without an authored record the type's defaults stand.
    auto look = std::make_shared<ButterflyMechanicVisualData>();
    if (const auto authored = GetVisualDataQry::Execute<ButterflyMechanicVisualData>("mechanics", "butterfly"))
        *look = *authored;
    // The tweens are set after the copy, so these values win over whatever the authored record
    // holds in the same fields.
    look->launchScaleTween = Scale(0.25f, EaseUtils::EaseType::OutQuad);
    look->flightHeightScaleTween = Scale(0.3f, EaseUtils::EaseType::OutQuad);
    look->landingScaleTween = Scale(0.2f, EaseUtils::EaseType::OutBack);
    look->landingMoveTween.duration = 0.2f;
    look->landingMoveTween.easeType = EaseUtils::EaseType::OutQuad;
    look->landingRotateTween.duration = 0.2f;
    look->landingRotateTween.easeType = EaseUtils::EaseType::OutQuad;
    look->selectedMoveUp.duration = 0.15f;
    look->selectedMoveUp.easeType = EaseUtils::EaseType::OutQuad;
    look->selectedMoveUp.endValue = {0.0f, 0.12f, 0.0f};
    // Relative, so the lift is 0.12 up from where the butterfly rests; as an absolute end value it
    // would pull every selected butterfly to the same spot.
    look->selectedMoveUp.isRelative = true;
    look->selectedScaleUp = Scale(0.15f, EaseUtils::EaseType::OutBack, 1.15f);
    return look;
}

// The lambda holds the shared pointer by value, which keeps the look alive after this function
// returns and gives the bodies made from the template the same record.
engine::Prefab BodyTemplate(std::shared_ptr<ButterflyMechanicVisualData> look) {
    return engine::Prefab{"Butterfly", [look](engine::SceneObject& object) {
        const int layer = engine::SortingLayer::Add(ButterflyLayer);
        // The nodes nest as Move, Flutter, Scale. A change on Move carries everything below it,
        // while a change on Scale touches just the outline, wings and body.
        auto* move = engine::SceneObject::Create("Move", &object);
        auto* flutter = engine::SceneObject::Create("Flutter", move);
        auto* scale = engine::SceneObject::Create("Scale", flutter);

        // The shadow hangs from Move, beside Flutter, so it travels with the flight but does not
        // inherit the flutter or the scaling. It also keeps its default layer, unlike the three
        // sprites below.
        auto* shadowSprite = AddSprite(*move, "Shadow", "butterfly_shadow", 0.5f);
        shadowSprite->sortingOrder = ShadowOrder;
        shadowSprite->color = engine::Color{1.0f, 1.0f, 1.0f, look->maxShadowOpacity};
        auto* outline = AddSprite(*scale, "Outline", "selection_circle", 0.5f);
        auto* wings = AddSprite(*scale, "Wings", "butterfly_wings", 0.6f);
        auto* body = AddSprite(*scale, "Body", "butterfly_body", 0.6f);
        // The list's order is the drawing order: outline 0, wings 1, body 2, so the body covers
        // the wings and both cover the outline.
        int order = 0;
        for (engine::SpriteRenderer* sprite : {outline, wings, body}) {
            sprite->sortingLayerID = layer;
            sprite->sortingOrder = order++;
        }
        // The selection ring starts hidden, and ButterflyCtrl gets its object as selectionOutline.
        outline->sceneObject()->SetActive(false);

        auto* animator = object.AddComponent<engine::Animator>();
        // The flap loop, the plain idle and the four selected flutters repeat; the numbered idles,
        // landing and launching play through once. The states are found by these strings, so a
        // renamed one must change wherever it is played.
        const Clip clips[] = {{"Butterfly_FlapLoop", 0.3f, true},
                              {"Butterfly_Idle", 1.6f, true},
                              {"Butterfly_Idle02", 0.8f, false},
                              {"Butterfly_Idle03", 0.8f, false},
                              {"Butterfly_Idle04", 1.0f, false},
                              {"Butterfly_Idle05", 1.2f, false},
                              {"Butterfly_Landing", 0.3f, false},
                              {"Butterfly_Launching", 0.3f, false},
                              {"Butterfly_SelectedFlutter1", 0.2f, true},
                              {"Butterfly_SelectedFlutter2", 0.25f, true},
                              {"Butterfly_SelectedFlutter3", 0.3f, true},
                              {"Butterfly_SelectedFlutter4", 0.35f, true}};
        for (const Clip& clip : clips) animator->AddState(clip.state, clip.length, clip.loop);

        auto* mover = object.AddComponent<FlyItemToHudCtrl>();
        // Created inside the lambda, so each body has its own path data, in contrast to the shared
        // look.
        auto arc = std::make_shared<ArcPathTweenData>();
        arc->duration = 0.8f;
        arc->easeType = EaseUtils::EaseType::InOutSine;
        arc->arcWidth = 1.5f;
        mover->pathData = arc;
        // The flight is applied to Move rather than to the pooled object at the root.
        mover->moveRoot = move;

        auto* shadow = object.AddComponent<ButterflyShadowCtrl>();
        shadow->rotationSource = move;
        // The shadow sits outside the Scale node, so the controller is given that node to read the
        // body's scale from.
        shadow->scaleSource = scale;
        shadow->shadow = shadowSprite;
        shadow->visualData = look;

        auto* beat = object.AddComponent<ButterflyWingFlutterCtrl>();
        beat->animator = animator;
        // Just the wings' object is handed over, which leaves the body sprite out of the beat.
        beat->wings = wings->sceneObject();

        auto* butterfly = object.AddComponent<ButterflyCtrl>();
        butterfly->moveRoot = move;
        butterfly->flutterRoot = flutter;
        butterfly->scaleRoot = scale;
        butterfly->animator = animator;
        butterfly->selectionOutline = outline->sceneObject();
        butterfly->shadowCtrl = shadow;
        butterfly->flyToHudCtrl = mover;
        butterfly->visualData = look;
        // The outline is left out of this list, since it is passed separately and is not part of
        // the butterfly's own drawing.
        butterfly->bodySprites = {wings, body};
    }};
}

}  // namespace

void BuildButterflies() {
    // Filled by the first callback and read by the second, both through a reference to this local.
    // The pool therefore has to be created first, and both callbacks have to run before the
    // function returns.
    engine::Ref<ButterflyPoolCtrl> pool;
    CreateObject("ButterflyPool", [&pool](engine::SceneObject& o) {
        pool = o.AddComponent<ButterflyPoolCtrl>();
        // Look() runs once here, when the template is made, not once for each body.
        pool->poolConfig->template_ = BodyTemplate(Look());
        pool->poolConfig->container = &o;
        // Three bodies are asked for up front, so the first butterflies need not be built in the
        // middle of play.
        pool->poolConfig->preWarmCount = BodyPoolSize;
    });
    CreateObject("ButterflyOrchestrator", [&pool](engine::SceneObject& o) {
        o.AddComponent<ButterflyOrchestrator>()->butterflyPoolCtrl = pool;
    });
}

}  // namespace lexiburst::app
