/*
 * Builds the prefab for one mission display and lays such displays out in a row. The prefab is
 * nested: an outer square holds a "Type" child and three inner prefabs, one each for word, score
 * and collectable missions, which stay unbuilt recipes until the display uses one. Each inner
 * prefab follows the same path: build the shared glow, body and badge, add its own artwork under
 * the body, then hand the parts to the goal animation and the display component. The side length
 * is passed down through every level, and nearly all inner sizes are fractions of it, so one
 * number scales the whole display.
 */
#include "app/mission_display_templates.h"

#include <memory>
#include <string>

#include "app/board_art.h"
#include "app/ui_building.h"
#include "board/tiles/arc_move_command_ctrl.h"
#include "board/tiles/scale_command_ctrl.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/indicators/indicator_landed_ctrl.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"
#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"
#include "round/mission_hud/mission_ui_display_collectable_ctrl.h"
#include "round/mission_hud/mission_ui_display_ctrl.h"
#include "round/mission_hud/mission_ui_display_score_ctrl.h"
#include "round/mission_hud/mission_ui_display_word_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color TrackColor{0.16f, 0.19f, 0.28f, 1.0f};
constexpr engine::Color RingColor{0.98f, 0.76f, 0.22f, 1.0f};
// Alpha is zero, so the glow is invisible at rest; the flash and pulse fades raise it to 0.9 and
// 0.35.
constexpr engine::Color GlowColor{1.0f, 0.95f, 0.6f, 0.0f};
constexpr engine::Color BadgeColor{0.86f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color DoneColor{0.35f, 0.8f, 0.4f, 1.0f};

// The reactions every kind shares: a hop and a glow pulse while the traced
// word would advance the mission, a pop and a flash when it advances.
MissionTileUiAnimationCtrl* AddGoalAnimation(engine::SceneObject& root, engine::SceneObject& body,
                                             engine::Image& glow) {
    // The hop and the pop act on the same body, one through its position and the other through its
    // scale, while both fades act on the glow alone.
    auto* animation = root.AddComponent<MissionTileUiAnimationCtrl>();
    animation->moveRoot = &body;
    animation->scaleRoot = &body;
    animation->glow = &glow;
    // The end value is an offset because the move is relative: the body rises 14 units from
    // wherever it rests. Unlike the badge sizes, this distance doesn't grow with the side.
    animation->jumpUpMoveData.endValue = {0.0f, 14.0f, 0.0f};
    animation->jumpUpMoveData.isRelative = true;
    animation->jumpUpMoveData.duration = 0.18f;
    animation->jumpUpMoveData.easeType = EaseUtils::EaseType::OutQuad;
    animation->scaleData.targetScale = {1.18f, 1.18f, 1.0f};
    animation->scaleData.duration = 0.12f;
    animation->scaleData.easeType = EaseUtils::EaseType::OutQuad;
    // Two yoyo loops make one trip out and one back, so the pop lasts 0.24 seconds in total and
    // leaves the body at its starting scale. The flash below uses the same timing, which keeps the
    // two in step.
    animation->scaleData.loopCount = 2;
    animation->scaleData.loopType = engine::LoopType::Yoyo;
    animation->flashFadeData.targetAlpha = 0.9f;
    animation->flashFadeData.duration = 0.12f;
    animation->flashFadeData.easeType = EaseUtils::EaseType::OutQuad;
    animation->flashFadeData.loopCount = 2;
    animation->flashFadeData.loopType = engine::LoopType::Yoyo;
    animation->pulseFadeData.targetAlpha = 0.35f;
    animation->pulseFadeData.duration = 0.6f;
    animation->pulseFadeData.easeType = EaseUtils::EaseType::InOutSine;
    // Unlike the flash, the pulse has no finite loop count, so it doesn't end by itself; whatever
    // starts it must also stop it.
    animation->pulseFadeData.loopCount = -1;
    animation->pulseFadeData.loopType = engine::LoopType::Yoyo;
    return animation;
}

// Carries the shared parts from BuildTypeParts to the code that wires them. The pointers don't own
// anything; the objects belong to the scene tree under the root. Body and glow go to the goal
// animation, and the other four go to the display.
struct TypeParts {
    engine::SceneObject* body = nullptr;
    engine::Image* glow = nullptr;
    engine::SceneObject* inProgress = nullptr;
    engine::SceneObject* complete = nullptr;
    engine::Text* amount = nullptr;
    engine::CanvasGroup* info = nullptr;
};

// The glow behind, the body, the count in a badge at the lower right (the
// display's info, faded while it flies) and a tick for the complete look.
TypeParts BuildTypeParts(engine::SceneObject& root, float side) {
    TypeParts parts;
    // A negative inset makes the glow larger than the root: with a side of 100 it sticks out 8
    // units on each edge, which leaves a rim visible around the body.
    engine::SceneObject* glow = ui::Fill("Glow", &root, -side * 0.08f);
    parts.glow = ui::AddImage(*glow, GlowColor);
    parts.body = ui::Fill("Body", &root);
    // The info hangs from the root and not from the body, so the badge stays still and keeps its
    // size while the body hops and pops.
    engine::SceneObject* info = ui::Fill("Info", &root);
    parts.info = info->AddComponent<engine::CanvasGroup>();
    parts.inProgress = ui::Fill("InProgress", info);
    const float badge = side * 0.42f;
    // Both anchors sit on the lower right corner, and the offsets push the badge slightly past it.
    // With a side of 100 the badge is 42 units square: 33.6 lie inside each edge and 8.4 hang
    // outside.
    engine::SceneObject* badgeObject = ui::Rect("Badge", parts.inProgress, {1.0f, 0.0f}, {1.0f, 0.0f},
                                                {-badge * 0.8f, -badge * 0.2f}, {badge * 0.2f, badge * 0.8f});
    ui::AddImage(*badgeObject, BadgeColor);
    parts.amount = ui::AddText(*ui::Fill("Amount", badgeObject), "", badge * 0.6f);
    parts.complete = ui::Fill("Complete", info);
    engine::SceneObject* tick = ui::Rect("Tick", parts.complete, {1.0f, 0.0f}, {1.0f, 0.0f},
                                         {-badge * 0.8f, -badge * 0.2f}, {badge * 0.2f, badge * 0.8f});
    ui::AddImage(*tick, DoneColor);
    ui::AddText(*ui::Fill("TickMark", tick), "OK", badge * 0.4f);
    // The tick takes the same rectangle as the badge, so just one of the two looks should be
    // active at a time; a new display starts with the count.
    parts.complete->SetActive(false);
    return parts;
}

// A template because the three display types are wired alike; a new kind works here as long as it
// has these five members under the same names.
template <typename Display>
void WireTypeParts(Display& display, MissionTileUiAnimationCtrl& animation, const TypeParts& parts) {
    display.goalAnimation = &animation;
    display.goalAmountText = parts.amount;
    display.inProgressParent = parts.inProgress;
    display.completeParent = parts.complete;
    display.infoCanvasGroup = parts.info;
}

// The root's rectangle fills the display's type parent.
void MakeFillingRect(engine::SceneObject& root) {
    // Anchors on opposite corners with zero offsets make the rectangle follow its parent's size,
    // so no side is needed here.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

// The builder captures the side by value, since it runs after this function has returned. The
// score and collectable templates do the same.
engine::Prefab WordTemplate(float side) {
    return {"WordMission", [side](engine::SceneObject& root) {
                MakeFillingRect(root);
                TypeParts parts = BuildTypeParts(root, side);
                auto* display = root.AddComponent<MissionUIDisplayWordCtrl>();
                display->background = ui::AddImage(*ui::Fill("Tile", parts.body), engine::Color::white(),
                                                   BoardArt::Get("tile_face"));
                display->targetLetters = ui::AddText(*ui::Fill("Letter", parts.body), "", side * 0.55f);
                display->targetLetters->color = {0.12f, 0.1f, 0.08f, 1.0f};
                // Later siblings are drawn on top, so this keeps the badge above the tile and its
                // letter.
                parts.info->sceneObject()->SetAsLastSibling();
                WireTypeParts(*display, *AddGoalAnimation(root, *parts.body, *parts.glow), parts);
            }};
}

engine::Prefab ScoreTemplate(float side) {
    return {"ScoreMission", [side](engine::SceneObject& root) {
                MakeFillingRect(root);
                TypeParts parts = BuildTypeParts(root, side);
                auto* display = root.AddComponent<MissionUIDisplayScoreCtrl>();
                // The ring is made of stacked layers, so the creation order matters: the track,
                // then the ring, then a hole in the track's colour that covers the middle. With a
                // side of 100 the insets are 4 and 16, which leaves a ring 12 units thick.
                ui::AddImage(*ui::Fill("Track", parts.body), TrackColor);
                engine::Image* ring = ui::AddImage(*ui::Fill("Ring", parts.body, side * 0.04f), RingColor);
                // The radial method and origin apply to a filled image only; with another type the
                // ring would be drawn whole whatever the progress.
                ring->type = engine::Image::Type::Filled;
                ring->fillMethod = engine::Image::FillMethod::Radial360;
                ring->fillOrigin = 2;  // from the top, as a clock hand
                display->scoreProgressBar = ring;
                ui::AddImage(*ui::Fill("Hole", parts.body, side * 0.16f), TrackColor);
                // The cap turns about the ring's centre; its mark sits at the top.
                engine::SceneObject* cap = ui::Fill("EndCap", parts.body);
                // With a side of 100 the mark is a 10 unit square lying 2 to 12 units below the
                // top edge. Its parent fills the body, so turning the parent carries the mark
                // around the ring.
                ui::AddImage(*ui::Rect("CapMark", cap, {0.5f, 1.0f}, {0.5f, 1.0f}, {-side * 0.05f, -side * 0.12f},
                                       {side * 0.05f, -side * 0.02f}),
                             engine::Color::white());
                display->scoreProgressBarEndCapRoot = cap;
                ui::AddText(*ui::Fill("Points", parts.body), "PTS", side * 0.2f);
                parts.info->sceneObject()->SetAsLastSibling();
                WireTypeParts(*display, *AddGoalAnimation(root, *parts.body, *parts.glow), parts);
            }};
}

engine::Prefab CollectableTemplate(float side) {
    return {"CollectableMission", [side](engine::SceneObject& root) {
                MakeFillingRect(root);
                TypeParts parts = BuildTypeParts(root, side);
                auto* display = root.AddComponent<MissionUIDisplayCollectableCtrl>();
                ui::AddImage(*ui::Fill("Back", parts.body), TrackColor);
                engine::SceneObject* icons = ui::Fill("Icon", parts.body, side * 0.14f);
                // The icon's parent and its image are the same object, so hiding or moving the
                // parent affects the image too.
                display->iconParent = icons;
                display->collectableIconImage = ui::AddImage(*icons, engine::Color::white());
                display->collectableIconImage->preserveAspect = true;
                parts.info->sceneObject()->SetAsLastSibling();
                WireTypeParts(*display, *AddGoalAnimation(root, *parts.body, *parts.glow), parts);
            }};
}

}  // namespace

engine::Prefab MissionDisplayTemplate(float side) {
    return {"MissionDisplay", [side](engine::SceneObject& root) {
                auto* rect = root.AddComponent<engine::RectTransform>();
                // With both anchors on one point the size delta is the actual size, so the display
                // stays a square of the given side whatever its parent measures.
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetSizeDelta({side, side});
                auto* display = root.AddComponent<MissionUIDisplayCtrl>();
                display->parentCanvasGroup = root.AddComponent<engine::CanvasGroup>();
                display->missionDisplayParent = ui::Fill("Type", &root);
                display->wordMissionPrefab = WordTemplate(side);
                display->scoreMissionPrefab = ScoreTemplate(side);
                display->collectableMissionPrefab = CollectableTemplate(side);
                ScaleTweenData reveal;
                reveal.targetScale = engine::Vector3::one();
                reveal.duration = 0.3f;
                // OutBack runs slightly past full size before settling on it, which gives the
                // reveal a small bounce.
                reveal.easeType = EaseUtils::EaseType::OutBack;
                display->goalRevealedTweenData = reveal;
                // Whatever lands on the display (a word's points) counts it.
                root.AddComponent<IndicatorLandedCtrl>()->onIndicatorLanded.Add(
                    [target = engine::Ref<MissionUIDisplayCtrl>(display)] {
                        // The callback holds a reference that can be checked, not a bare pointer,
                        // so a landing that comes after the display is gone does nothing.
                        if (MissionUIDisplayCtrl* live = target.Get()) live->OnIndicatorLanded();
                    });
                // The command data is created inside the builder, so each display gets its own and
                // changes to one don't reach its neighbours.
                root.AddComponent<ArcMoveCommandCtrl>()->arcMoveData =
                    std::make_shared<ArcAnchorSequencerCommandSo>();
                root.AddComponent<ScaleCommandCtrl>()->scaleData = std::make_shared<ScaleSequencerCommandSo>();
            }};
}

MissionDisplayGeneratorCtrl* AddMissionDisplayRow(engine::SceneObject& row, const char* nameAdditive, float side,
                                                  float spacing) {
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout only positions the displays: they keep their own size and aren't stretched apart.
    // Three displays of side 100 with a spacing of 20 form a centred group 340 units wide.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* generator = row.AddComponent<MissionDisplayGeneratorCtrl>();
    generator->nameAdditive = nameAdditive;
    generator->missionDisplayPrefab = MissionDisplayTemplate(side);
    // The row is its own container, so the generated displays become its children, which is what
    // the layout group arranges.
    generator->missionDisplayContainer = &row;
    return generator;
}

}  // namespace lexiburst::app
