/*
 * Fits cells and tiles with the controllers, drawings, sounds and effects of their mechanics.
 * BuildMechanicEffects has to run first: it makes the burst templates and stores them in a shared
 * static, which AddCellMechanics and AddTileMechanics read at once, so a cell or tile made before
 * it would keep whatever the static held then. Both of those repeat one pattern: make a controller
 * with AddKind, hang sprites under its visual parent, wire its fields and hand it to the parent's
 * slot with FillSlot. When the slots are filled, the parent builds its controller dictionary.
 */
#include "app/gameplay_mechanic_parts.h"

#include <memory>
#include <string>
#include <vector>

#include "app/board_art.h"
#include "app/scene_object_builder.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "engine/math/gradient.h"
#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/widgets/hud_element_registration_ctrl.h"
#include "foundation/widgets/hud_element_registry_consts.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/grid_items/kinds/apple_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/blocked_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/box_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/butterfly_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/camera_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/extra_move_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/ice_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/letter_apple_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/letter_apple_tile_highlighter_instance_ctrl.h"
#include "mechanics/grid_items/kinds/multiplier_grid_item_ctrl.h"
#include "mechanics/grid_items/kinds/scanner_grid_item_ctrl.h"
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

constexpr int BoxLayers = 3;
// Also the range of the art names: the loop in AddCellMechanics asks for ice_1 to ice_3, so a
// higher count needs a sprite for each added thickness.
constexpr int IceThicknesses = 3;
constexpr float BannerClipLength = 0.25f;
constexpr float ScanIdleClipLength = 1.0f;
constexpr float ScanClipLength = 0.5f;
constexpr float CameraIdleClipLength = 1.0f;
constexpr float CameraActivateClipLength = 0.35f;

// The effect templates of the scene being built; the cells and tiles made
// in it copy them.
struct EffectTemplates {
    engine::Ref<engine::ParticleSystem> boxBreak;
    engine::Ref<engine::ParticleSystem> iceCrack;
    engine::Ref<engine::ParticleSystem> iceShatter;
};
// One set for the whole program, made on first use with empty references. Building the effects
// again replaces all three, and cells or tiles made afterwards take the new ones, while earlier
// ones keep the references they were given.
EffectTemplates& Templates() {
    static EffectTemplates templates;
    return templates;
}

// Position and scale are local to the parent, so the sprite follows when the parent is moved,
// scaled or hidden. Scale applies to x and y only; z stays 1.
engine::SpriteRenderer* AddSprite(engine::SceneObject& parent, const std::string& name, const char* art, int order,
                                  engine::Vector3 at = {}, float scale = 1.0f) {
    auto* object = engine::SceneObject::Create(name, &parent);
    object->transform().localPosition = at;
    object->transform().localScale = engine::Vector3(scale, scale, 1.0f);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardArt::Get(art);
    renderer->sortingOrder = order;
    return renderer;
}

// A controller of the kind on an object of its own under `owner`, which
// stays active: its drawing lives under "Visual", shown and hidden with the
// mechanic, so hiding it never disables the controller mid-fall.
template <typename Kind>
Kind* AddKind(engine::SceneObject& owner, const char* name) {
    // Kind must have a visualParent that accepts a scene object. Callers add sprites to that
    // object and not to the controller's own, or hiding the mechanic would leave them on screen.
    auto* object = engine::SceneObject::Create(name, &owner);
    auto* controller = object->AddComponent<Kind>();
    controller->visualParent = engine::SceneObject::Create("Visual", object);
    return controller;
}

// Matches by the controller's own type, so the order of the calls does not matter. The slots must
// already exist in the parent: with no slot of that type nothing is stored and nothing is
// reported, and a slot filled twice keeps the later controller.
void FillSlot(GridItemMechanicsParentCtrl& parent, GridItemMechanicCtrl* controller) {
    for (auto& slot : parent.mechanicControllers) {
        if (slot.mechanic == controller->type) slot.controller = controller;
    }
}

// Chips flung out of the point, fading as they fall.
engine::ParticleSystem* AddBurstTemplate(engine::SceneObject& holder, const char* name, engine::Color light,
                                         engine::Color shade, int count, float speed, float size) {
    // Speed and size are upper limits, and each chip takes a value between a fraction of them and
    // the whole. BoxBreak passes 18, 4.0 and 0.2: 18 chips with speeds from 1.6 to 4.0 and sizes
    // from 0.1 to 0.2.
    auto* object = engine::SceneObject::Create(name, &holder);
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.1f;
    burst->main.playOnAwake = false;
    burst->main.startLifetime = engine::MinMaxCurve::Between(0.4f, 0.75f);
    burst->main.startSpeed = engine::MinMaxCurve::Between(speed * 0.4f, speed);
    burst->main.startSize = engine::MinMaxCurve::Between(size * 0.5f, size);
    burst->main.startRotation = engine::MinMaxCurve::Between(0.0f, 360.0f);
    burst->main.startColor = engine::MinMaxGradient::Between(light, shade);
    burst->main.gravityModifier = 0.7f;
    // Simulated in world space, so chips already in the air do not move along with the object that
    // threw them.
    burst->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    burst->main.maxParticles = count;
    // No steady stream: the chips all come from the single burst at time zero, and maxParticles
    // equals its count, so one burst fits exactly.
    burst->emission.rateOverTimeMultiplier = 0.0f;
    burst->emission.bursts = {{0.0f, count}};
    burst->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    burst->shape.radius = 0.3f;
    burst->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    // The colour keys stay white, which leaves the start colour as it is; only alpha changes. It
    // holds at 1 for the first half of a chip's life and then falls to 0, so a chip that lives 0.6
    // s starts to fade at 0.3 s.
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}},
                 {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
    burst->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    object->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = MechanicSortingOrders::Effects;
    return burst;
}

std::shared_ptr<MultiplierMechanicVisualData> BannerLook(const char* id) {
    return GetVisualDataQry::Execute<MultiplierMechanicVisualData>("mechanics", id);
}

}  // namespace

// Makes two objects: one registered under the id by which the game's effect container is looked
// up, and an inactive holder for the templates.
void BuildMechanicEffects() {
    CreateObject("GameVfxParent", [](engine::SceneObject& o) {
        auto* registration = o.AddComponent<HudElementRegistrationCtrl>();
        registration->id = std::string(HudElementRegistryConsts::GameVfxContainerId);
        registration->hudTransform = &o;
    });
    CreateObject("MechanicEffectTemplates", [](engine::SceneObject& o) {
        // Held inactive: only the copies play.
        o.SetActive(false);
        Templates().boxBreak = AddBurstTemplate(o, "BoxBreak", {0.78f, 0.52f, 0.26f, 1.0f},
                                                {0.48f, 0.3f, 0.14f, 1.0f}, 18, 4.0f, 0.2f);
        Templates().iceCrack = AddBurstTemplate(o, "IceCrack", {0.9f, 0.97f, 1.0f, 1.0f},
                                                {0.6f, 0.84f, 0.98f, 1.0f}, 10, 2.5f, 0.12f);
        Templates().iceShatter = AddBurstTemplate(o, "IceShatter", {0.92f, 0.98f, 1.0f, 1.0f},
                                                  {0.55f, 0.8f, 0.97f, 1.0f}, 28, 5.0f, 0.2f);
    });
}

// Adds the five mechanics that belong to the cell itself, so they stay where they are when tiles
// move. The three ice sounds and effects, like the other audio here, are wired by name or
// reference only; nothing plays yet.
void AddCellMechanics(engine::SceneObject& cell, CellMechanicsParentCtrl& parent) {
    auto* blocked = AddKind<BlockedGridItemCtrl>(cell, "Blocked");
    AddSprite(*blocked->visualParent, "Stone", "blocked", MechanicSortingOrders::BlockedStone);
    FillSlot(parent, blocked);

    auto* ice = AddKind<IceGridItemCtrl>(cell, "Ice");
    // Fills the list from thinnest to thickest, so thickness n lies at index n - 1: ice_1 at 0,
    // ice_3 at 2. The order must be kept, as the controller gets no other link between a thickness
    // and its object.
    for (int thickness = 1; thickness <= IceThicknesses; ++thickness) {
        const std::string art = "ice_" + std::to_string(thickness);
        ice->iceObjects.emplace_back(
            AddSprite(*ice->visualParent, art, art.c_str(), MechanicSortingOrders::Cover)->sceneObject());
    }
    ice->iceDamageEffectPrefab = Templates().iceCrack;
    ice->iceShatterEffectPrefab = Templates().iceShatter;
    ice->iceCrackAudio = "IceCrack";
    ice->iceShatterAudio = "IceShatter";
    FillSlot(parent, ice);

    auto* multiplier = AddKind<MultiplierGridItemCtrl>(cell, "Multiplier");
    engine::SceneObject& banner = *multiplier->visualParent;
    banner.transform().localPosition = {0.0f, 0.36f, 0.0f};
    multiplier->backSprite = AddSprite(banner, "Back", "multiplier_back", MechanicSortingOrders::BadgeBack,
                                       {0.02f, -0.03f, 0.0f}, 1.6f);
    multiplier->frontSprite = AddSprite(banner, "Front", "multiplier_x3", MechanicSortingOrders::Badge, {}, 1.6f);
    auto* animator = banner.AddComponent<engine::Animator>();
    // True for IdleState alone, so one state of the three gets the flag. The test compares
    // pointers, which works because the list holds the very constant it is compared with.
    for (const char* state : {MultiplierGridItemCtrl::IdleState, MultiplierGridItemCtrl::SelectState,
                              MultiplierGridItemCtrl::DeselectState})
        animator->AddState(state, BannerClipLength, state == MultiplierGridItemCtrl::IdleState);
    multiplier->bannerAnimator = animator;
    multiplier->visualDataX2 = BannerLook("multiplier_x2");
    multiplier->visualDataX3 = BannerLook("multiplier_x3");
    FillSlot(parent, multiplier);

    auto* scanner = AddKind<ScannerGridItemCtrl>(cell, "Scanner");
    engine::SceneObject& panel = *scanner->visualParent;
    panel.transform().localPosition = {0.0f, -0.34f, 0.0f};
    // The indicator is the sprite's object, one level below the panel that carries the animator,
    // so switching the indicator off leaves the animator's object active.
    scanner->indicatorParent = AddSprite(panel, "Panel", "scanner", MechanicSortingOrders::Badge, {}, 0.6f)
                                   ->sceneObject();
    auto* scan = panel.AddComponent<engine::Animator>();
    scan->AddState(ScannerGridItemCtrl::IdleState, ScanIdleClipLength, true);
    scan->AddState(ScannerGridItemCtrl::ActivateState, ScanClipLength);
    panel.AddComponent<ScannerAnimatorEventForwarderCtrl>()->scannerGridItemCtrl = scanner;
    scanner->scannerAnimator = scan;
    FillSlot(parent, scanner);

    auto* camera = AddKind<CameraGridItemCtrl>(cell, "Camera");
    // The camera fills its cell, which never holds a tile.
    engine::SceneObject& stand = *camera->visualParent;
    auto* body = AddSprite(stand, "Body", "camera", MechanicSortingOrders::Badge, {}, 1.2f);
    // Both fields name the same object, so whatever scales the camera and whatever shows or hides
    // its indicator act on one sprite.
    camera->cameraScaleParent = body->sceneObject();
    camera->indicatorParent = body->sceneObject();
    // The flash sits on the lens, out of sight until a click pulses it.
    camera->flashScaleParent = AddSprite(stand, "Flash", "camera_flash", MechanicSortingOrders::BadgeText,
                                         {0.0f, -0.05f, 0.0f}, 1.4f)
                                   ->sceneObject();
    camera->flashScaleData.duration = 0.22f;
    camera->flashScaleData.pulseScale = engine::Vector3(1.4f, 1.4f, 1.0f);
    camera->flashScaleData.pulseScaleDurationPercentage = 0.35f;
    // A target of zero leaves the flash without size once its pulse has ended.
    camera->flashScaleData.targetScale = engine::Vector3::zero();
    camera->cameraScaleData.duration = 0.18f;
    camera->cameraScaleData.pulseScale = engine::Vector3(1.4f, 1.4f, 1.0f);
    // Equal to the scale the body sprite is created with, so a click's pulse through 1.4 ends at
    // the resting size. Change the two together, or the camera will stay larger or smaller after
    // its first click.
    camera->cameraScaleData.targetScale = engine::Vector3(1.2f, 1.2f, 1.0f);
    camera->cameraClicks = "CameraClick";
    auto* shutter = stand.AddComponent<engine::Animator>();
    shutter->AddState(CameraGridItemCtrl::IdleState, CameraIdleClipLength, true);
    shutter->AddState(CameraGridItemCtrl::ActivateState, CameraActivateClipLength);
    camera->cameraAnimator = shutter;
    FillSlot(parent, camera);
    // Comes after the five FillSlot calls, so the slots hold their controllers when the dictionary
    // is built.
    parent.BuildMechanicControllerDictionary();
}

// The controllers go under front, while tile is used only to find the highlight controller at the
// end.
void AddTileMechanics(engine::SceneObject& tile, engine::SceneObject& front, TileMechanicsParentCtrl& parent) {
    // The drawings sit on the face, which turns with the tile; the
    // controllers on objects that stay active.
    auto* box = AddKind<BoxGridItemCtrl>(front, "Box");
    // Layers run from bottom to top, each one sorting order above the last. The scales are 1.0,
    // 0.92 and 0.84 and the heights 0, 0.04 and 0.08, so the rims of the lower boxes stay visible.
    for (int layer = 0; layer < BoxLayers; ++layer) {
        // Each layer a little smaller and higher, so a stack reads as one.
        const float shrink = 1.0f - 0.08f * static_cast<float>(layer);
        box->boxObjects.emplace_back(AddSprite(*box->visualParent, "Layer" + std::to_string(layer + 1), "box",
                                               MechanicSortingOrders::Cover + layer,
                                               {0.0f, 0.04f * static_cast<float>(layer), 0.0f}, shrink)
                                         ->sceneObject());
    }
    box->breakEffectPrefab = Templates().boxBreak;
    box->boxBreakAudio = "BoxBreak";
    FillSlot(parent, box);

    auto* extraMove = AddKind<ExtraMoveGridItemCtrl>(front, "ExtraMove");
    engine::SceneObject& badge = *extraMove->visualParent;
    // The upper left corner; the letter apple and the butterfly's target use the upper right, so
    // the badge does not cover them.
    badge.transform().localPosition = {-0.28f, 0.28f, 0.0f};
    AddSprite(badge, "Badge", "extra_move_badge", MechanicSortingOrders::Badge, {}, 0.8f);
    auto* count = engine::SceneObject::Create("Count", &badge);
    count->transform().localPosition = {0.0f, 0.015f, 0.0f};
    auto* text = count->AddComponent<engine::Text>();
    text->fontSize = 0.24f;
    text->font = "DejaVuSans-Bold";
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = false;
    text->color = engine::Color::white();
    text->raycastTarget = false;
    text->sortingOrder = MechanicSortingOrders::BadgeText;
    extraMove->extraMoveText = text;
    FillSlot(parent, extraMove);

    auto* apple = AddKind<AppleGridItemCtrl>(front, "Apple");
    apple->appleSprite = AddSprite(*apple->visualParent, "Apple", "apple", MechanicSortingOrders::Cover, {}, 1.1f)
                             ->sceneObject();
    FillSlot(parent, apple);

    auto* letterApple = AddKind<LetterAppleGridItemCtrl>(front, "LetterApple");
    engine::SceneObject& bounce = *letterApple->visualParent;
    engine::SpriteRenderer* letterAppleSprite =
        AddSprite(bounce, "Apple", "apple", MechanicSortingOrders::Badge, {0.27f, 0.27f, 0.0f}, 0.5f);
    // Two separate handles: the sprite's object for the apple alone, and its parent for the
    // cleared-letter tween. Scaling the parent also scales the selection circle added to it below,
    // and moves the apple outwards, since it sits off the parent's centre.
    letterApple->appleSprite = letterAppleSprite->sceneObject();
    letterApple->letterTileClearedVisualParent = &bounce;
    ScaleTweenData in;
    in.duration = 0.12f;
    in.targetScale = engine::Vector3(1.2f, 1.2f, 1.0f);
    ScaleTweenData out;
    // Only the duration is set, so the way back uses the default target scale of ScaleTweenData; a
    // change to that default changes where this bounce ends.
    out.duration = 0.18f;
    letterApple->letterTileClearedIn = in;
    letterApple->letterTileClearedOut = out;
    FillSlot(parent, letterApple);

    // The butterfly's body flies free; the tile only says where it lands.
    auto* butterfly = AddKind<ButterflyGridItemCtrl>(front, "Butterfly");
    // On the tile's corner, so its letter stays readable.
    butterfly->butterflyTarget = engine::SceneObject::Create("ButterflyTarget", &front);
    butterfly->butterflyTarget->transform().localPosition = {0.25f, 0.25f, 0.0f};
    FillSlot(parent, butterfly);
    // The highlighter made below is not a mechanic controller and takes no slot, so it can follow
    // this call.
    parent.BuildMechanicControllerDictionary();

    // Placed under the letter apple's visual parent, so it disappears with the mechanic even while
    // a word is being traced.
    auto* circle = AddSprite(bounce, "SelectionCircle", "selection_circle", MechanicSortingOrders::SelectionCircle);
    circle->sceneObject()->SetActive(false);
    auto* highlighter = circle->sceneObject()->AddComponent<LetterAppleTileHighlighterInstanceCtrl>();
    highlighter->appleTintSprites = {letterAppleSprite};
    highlighter->selectionCircle = circle;
    // A tile without a highlight controller is still complete, but its circle stays inactive as
    // far as this function goes. The container is appended, so highlights the tile already has are
    // kept, and one highlighter serves all three word states listed.
    if (auto* highlight = tile.GetComponent<TileHighlightCtrl>()) {
        HighlightContainer container;
        container.matchedStates = {WordState::PartiallyCorrect, WordState::Correct, WordState::Incorrect};
        container.instanceCtrls.emplace_back(highlighter);
        highlight->highlightContainers.push_back(std::move(container));
    }
}

}  // namespace lexiburst::app
