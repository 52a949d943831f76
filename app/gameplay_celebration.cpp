/*
 * Builds and wires the celebration: a star pool and the parent that draws on it, a skip button,
 * and the completion sequence with its pool of fireworks. TriggerLevelCelebrationSequence shows
 * the button and moves the fireworks' object over the board; the end of the sequence hides the
 * button and triggers the level-complete flow. Stars move in the world, while a per-star behaviour
 * copies their place and size to images on an overlay canvas. The callbacks run long after
 * building is over, so they hold scene objects through engine::Ref and test them first.
 */
#include "app/gameplay_celebration.h"

#include "foundation/flow/flow_ctrl.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/board_art.h"
#include "app/gameplay_hud_builder.h"
#include "app/level_end_panels_builder.h"
#include "app/scene_object_builder.h"
#include "app/ui_building.h"
#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/application.h"
#include "engine/media/sprite.h"
#include "engine/media/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "presentation/sequencer/fade_sequencer_commands.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/sequencer/sequencer_step_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tile_visuals/level_celebration_firework_ctrl.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "round/level_end/level_celebration_star_ctrl.h"
#include "round/level_end/level_celebration_star_visual_data.h"
#include "round/level_end/level_celebration_stars_parent_ctrl.h"
#include "round/level_end/level_complete_star_display_ctrl.h"
#include "round/level_end/level_completion_sequence_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr const char* kDatabase = "LevelCelebrationDatabase";
// Over the tiles and their effects.
constexpr int kSortingOrder = 60;
// World units above the highest corner cell's position, not above its upper edge.
constexpr float kFireworkRise = 1.5f;
// Above the skip button's 900, so stars draw over it; their images ignore raycasts, so taps still
// reach the button.
constexpr int kStarsOverlaySortingOrder = 1000;
constexpr int kSkipButtonSortingOrder = 900;

engine::SpriteRenderer* AddSprite(engine::SceneObject& object, const char* art, float scale) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardArt::Get(art);
    renderer->sortingOrder = kSortingOrder;
    object.transform().localScale = {scale, scale, 1.0f};
    return renderer;
}

// The panels are drawn over the world, and the stars circle a badge on one
// of them: each star shows as an image on an overlay above the panels, where
// on screen its place in the world is, as big as its drawing there.
class StarOnScreenCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> overlay;
    std::shared_ptr<engine::Sprite> sprite;

    // Turns the star's world position into a screen point and then into a point local to the
    // overlay, and sizes the image to match. If a piece is missing or the conversion fails, the
    // image keeps its last place and size.
    void LateUpdate() override {
        engine::Image* shown = EnsureImage();
        const engine::Camera* camera = engine::Camera::main();
        engine::RectTransform* area = overlay.Get();
        if (!shown || !camera || !area || !sprite) return;
        const engine::Vector3 screen = camera->WorldToScreenPoint(transform().position());
        engine::Vector2 local;
        if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen.xy(), nullptr, local)) return;
        const engine::Canvas* canvas = engine::CanvasOf(area->sceneObject());
        // Falls back to 1 when there is no canvas or its factor is not positive, which keeps the
        // divisions below from dividing by zero.
        const float scale = canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
        // An orthographic camera shows twice its orthographicSize from top to bottom. At a height
        // of 1920 and a size of 8, one world unit covers 1920 / 16 = 120 pixels.
        const float pixelsPerUnit = static_cast<float>(engine::Screen::height) / (2.0f * camera->orthographicSize);
        const engine::Vector3 world = sprite->bounds().size();
        const engine::Vector3 lossy = transform().lossyScale();
        engine::RectTransform* rect = shown->rectTransform();
        rect->SetAnchoredPosition(local);
        // Dividing by the canvas scale turns pixels into canvas units. A sprite 0.5 units wide at
        // a lossy scale of 0.9, with 120 pixels per unit and a canvas scale of 1.5, becomes 0.5 *
        // 0.9 * 120 / 1.5 = 36 wide.
        rect->SetSizeDelta({world.x * lossy.x * pixelsPerUnit / scale, world.y * lossy.y * pixelsPerUnit / scale});
        // Shown again only after it has been placed, so a reused star does not flash where its
        // last flight ended.
        if (!shown->sceneObject()->activeSelf()) shown->sceneObject()->SetActive(true);
    }
    // The image hangs under the overlay, not under the star, so switching the star off would leave
    // it on screen without this.
    void OnDisable() override {
        if (engine::Image* shown = _image.Get()) shown->sceneObject()->SetActive(false);
    }
    // For the same reason the image would outlive its star if it were not destroyed here.
    void OnDestroy() override {
        if (engine::Image* shown = _image.Get()) engine::Destroy(shown->sceneObject());
    }

private:
    // Creates the image on first use and hands back the same one afterwards; with no overlay it
    // returns null and a later frame tries again. The sprite is copied only at creation, so it
    // must be set before the first LateUpdate.
    engine::Image* EnsureImage() {
        if (engine::Image* shown = _image.Get()) return shown;
        engine::RectTransform* area = overlay.Get();
        if (!area) return nullptr;
        engine::SceneObject* object = engine::CreateUIObject("CelebrationStar", area->sceneObject());
        auto* rect = object->GetComponent<engine::RectTransform>();
        // With both anchors on the overlay's centre, the size delta is the image's whole size and
        // the anchored position is an offset from that centre.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        _image = image;
        return image;
    }

    engine::Ref<engine::Image> _image;
};

engine::Prefab StarTemplate(std::shared_ptr<LevelCelebrationStarVisualData> data,
                            engine::Ref<LevelCompleteStarDisplayCtrl> badge, engine::Ref<engine::RectTransform> overlay) {
    // Captures by value, since the pool can run this builder long after StarTemplate has returned.
    // The stars share one data object, one badge and one overlay.
    return engine::Prefab{"CelebrationStar", [data, badge, overlay](engine::SceneObject& object) {
                              auto* orbit = engine::SceneObject::Create("Orbit", &object);
                              orbit->transform().localScale = {0.9f, 0.9f, 1.0f};
                              // Sits on the orbiting child rather than the star's root, so the
                              // image follows the orbit and takes in the child's 0.9 scale through
                              // lossyScale.
                              auto* onScreen = orbit->AddComponent<StarOnScreenCtrl>();
                              onScreen->overlay = overlay;
                              onScreen->sprite = BoardArt::Get("celebration_star");
                              auto* star = object.AddComponent<LevelCelebrationStarCtrl>();
                              star->visualData = data;
                              star->orbitRoot = orbit;
                              // Subscribed while the star is being built, not at each flight, so
                              // reusing a pooled star adds no second handler and a landing counts
                              // once.
                              star->onStarLandedAtBadge.Add([badge] {
                                  if (badge) badge->OnOrbitalStarLanded();
                              });
                          }};
}

engine::Prefab FireworkTemplate() {
    return engine::Prefab{"CelebrationFirework", [](engine::SceneObject& object) {
                              AddSprite(object, "celebration_firework", 0.8f);
                              // A short streak behind it, gold fading to clear; the pool
                              // switching a firework off forgets the streak.
                              auto* trail = object.AddComponent<engine::TrailRenderer>();
                              trail->time = 0.25f;
                              trail->minVertexDistance = 0.05f;
                              trail->startWidth = 0.28f;
                              trail->endWidth = 0.0f;
                              trail->startColor = engine::Color{1.0f, 0.85f, 0.35f, 1.0f};
                              trail->endColor = engine::Color{1.0f, 0.5f, 0.2f, 0.0f};
                              // One order below the firework's own sprite, 59 against 60, so the
                              // streak stays behind it.
                              trail->sortingOrder = kSortingOrder - 1;
                              auto* mover = object.AddComponent<FlyItemToHudCtrl>();
                              // Made inside the builder, so each firework owns its path data and a
                              // change to one arc cannot bend the others.
                              auto arc = std::make_shared<ArcPathTweenData>();
                              arc->duration = 0.5f;
                              arc->easeType = EaseUtils::EaseType::InOutSine;
                              arc->arcWidth = 1.5f;
                              mover->pathData = arc;
                              // The root that moves and the item that flies are the same object,
                              // so the sprite and the trail travel together.
                              mover->moveRoot = &object;
                              mover->SetItem(&object.transform());
                              auto* firework = object.AddComponent<LevelCelebrationFireworkCtrl>();
                              firework->movementCtrl = mover;
                          }};
}

// The HUD draws in screen units and the board in the world, so the
// fireworks set off from the world point over the board's top right corner,
// under the moves counter.
engine::Vector3 FireworkOrigin(engine::Vector3 fallback) {
    BoardManager* board = BoardManager::Instance();
    // Without a board, or with an empty one, the caller's fallback comes back unchanged.
    if (!board || board->Rows() <= 0 || board->Columns() <= 0) return fallback;
    engine::Vector3 best = fallback;
    bool found = false;
    // Looks at the four corner cells only. On a board with one row or column some corners
    // coincide, and visiting a cell twice changes nothing.
    for (std::int32_t row : {0, board->Rows() - 1})
        for (std::int32_t column : {0, board->Columns() - 1}) {
            TileCell* cell = board->GetCell(row, column);
            if (!cell) continue;
            const engine::Vector3 at = cell->transform().position();
            // Compares world positions instead of indices, so it does not matter which way rows
            // and columns run. With corners at (0, 0), (4, 0), (0, 6) and (4, 6), the two at y = 6
            // tie, x = 4 wins, and the rise gives (4, 7.5).
            if (!found || at.y > best.y || (at.y == best.y && at.x > best.x)) best = at;
            found = true;
        }
    // The rise is added only to a real cell. The caller passes its own current position as the
    // fallback, so raising that too would lift the origin by 1.5 at each celebration.
    if (found) best.y += kFireworkRise;
    return best;
}

// Shows the skip button when the celebration starts (the sequence hides it
// when it ends) and puts the fireworks' start over the board.
class CelebrationStartCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> button;

protected:
    void OnEnable() override {
        engine::Ref<engine::SceneObject> target = button;
        // The handler holds Refs and not this, so it can tell when the button or the controller
        // has been destroyed.
        engine::Ref<CelebrationStartCtrl> self(this);
        subscriptions() += GameEvents::TriggerLevelCelebrationSequence.Add([target, self] {
            if (target) target->SetActive(true);
            if (self) self->transform().SetPosition(FireworkOrigin(self->transform().position()));
        });
    }
};

// A clear button over the whole screen, shown only while the celebration
// plays: a tap anywhere jumps to its end. Its sequence fades in a hint that
// says so, once the celebration has got going.
engine::Button* AddSkipButton(engine::SceneObject& panelCanvas, SequencerCtrl*& skipSequence) {
    engine::SceneObject* object = ui::Fill("CelebrationSkipButton", &panelCanvas);
    // Over the summary too, which opens while the stars still fly to it.
    auto* canvas = object->AddComponent<engine::Canvas>();
    // A nested canvas takes its place from its parent's order unless it overrides sorting; without
    // this the order below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSkipButtonSortingOrder;
    // Clear, but it takes the touch.
    ui::AddImage(*object, engine::Color{0.0f, 0.0f, 0.0f, 0.0f})->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    engine::SceneObject* hint = ui::Rect("SkipHint", object, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 220.0f}, {0.0f, 320.0f});
    ui::AddText(*hint, "Tap to skip", 52.0f)->color = engine::Color{1.0f, 1.0f, 1.0f, 0.85f};
    // Starts clear, matching the fade's opening opacity, so the hint does not show during the
    // delay before the fade.
    hint->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;

    auto fade = std::make_shared<FadeCanvasGroupSequencerCommandSo>();
    fade->duration = 0.4f;
    fade->fadeFromOpacity = 0.0f;
    fade->fadeToOpacity = 1.0f;
    fade->setOnSequenceTriggered = true;
    auto step = std::make_shared<SequencerStepCtrl>();
    step->targetObject = hint;
    step->command = fade;
    // The fade starts 1.0 into the sequence and lasts 0.4, so the hint is fully visible at 1.4.
    step->commandExecutionDelay = 1.0;
    skipSequence = object->AddComponent<SequencerCtrl>();
    skipSequence->sequenceSteps.push_back(step);
    // Comes after the step is added, so that initialisation finds it in the list.
    skipSequence->Init();
    // Switched off last, once everything on it is wired; CelebrationStartCtrl switches it on.
    object->SetActive(false);
    return button;
}

// Above the panels, below the coins.
engine::Ref<engine::RectTransform> StarsOverlay() {
    engine::SceneObject* object = engine::CreateUIObject("CelebrationStarsOverlay");
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kStarsOverlaySortingOrder;
    // This scaler sets the canvas scale that StarOnScreenCtrl divides by when it sizes the images.
    engine::ReferenceResolution::Apply(*object->AddComponent<engine::CanvasScaler>());
    return engine::Ref<engine::RectTransform>(object->GetComponent<engine::RectTransform>());
}

}  // namespace

void BuildLevelCelebration(engine::SceneObject& panelCanvas, const GameplayHud& hud,
                           LevelCompleteStarDisplayCtrl* badge, FlowCtrl* levelCompleteFlow) {
    auto data = GetVisualDataQry::Execute<LevelCelebrationStarVisualData>(kDatabase, "CelebrationStars");
    // Missing data is replaced by default values, so the celebration still runs. The stars, their
    // parent and the sequence all share this one instance.
    if (!data) data = std::make_shared<LevelCelebrationStarVisualData>();

    // Filled in by the builder below and read by the next one, so the pool has to be created
    // before the stars' parent, and both before the sequence.
    LevelCelebrationStarsPoolCtrl* starPool = nullptr;
    CreateObject("CelebrationStarPool", [&](engine::SceneObject& o) {
        starPool = o.AddComponent<LevelCelebrationStarsPoolCtrl>();
        starPool->poolConfig->container = &o;
        // StarsOverlay runs once, here, so all the pool's stars draw on a single canvas.
        starPool->poolConfig->template_ =
            StarTemplate(data, engine::Ref<LevelCompleteStarDisplayCtrl>(badge), StarsOverlay());
    });
    LevelCelebrationStarsParentCtrl* stars = nullptr;
    CreateObject("CelebrationStars", [&](engine::SceneObject& o) {
        stars = o.AddComponent<LevelCelebrationStarsParentCtrl>();
        stars->poolCtrl = starPool;
        stars->starVisualData = data;
        stars->starBadgeId = std::string(kLevelCompleteStarBadgeId);
    });

    SequencerCtrl* skipSequence = nullptr;
    engine::Button* skip = AddSkipButton(panelCanvas, skipSequence);
    CreateObject("CelebrationFireworks", [&](engine::SceneObject& o) {
        // First, so the button is shown before the celebration plays its sequence.
        engine::Ref<engine::SceneObject> skipObject(skip->sceneObject());
        o.AddComponent<CelebrationStartCtrl>()->button = skipObject;
        auto* sequence = o.AddComponent<LevelCompletionSequenceCtrl>();
        sequence->skipButton = skip;
        sequence->skipButtonSequence = skipSequence;
        sequence->starsParentCtrl = stars;
        sequence->visualData = data;
        sequence->movesText = hud.movesText;
        auto pool = std::make_shared<PoolConfig<LevelCelebrationFireworkCtrl>>();
        pool->template_ = FireworkTemplate();
        // The pool's container is the object CelebrationStartCtrl moves, so idle fireworks are
        // kept under the launch point.
        pool->container = &o;
        pool->defaultCapacity = 16;
        // Equal to the default capacity: sixteen fireworks are built ahead of time, and the pool's
        // maximum is three times that.
        pool->preWarmCount = 16;
        pool->maxSize = 48;
        sequence->fireworksPoolConfig = pool;
        sequence->onSequenceComplete.Add([skipObject, flow = engine::Ref<FlowCtrl>(levelCompleteFlow)] {
            // Hidden before the flow is triggered; the button covers the whole screen and would
            // otherwise take the taps meant for the popups.
            if (skipObject) skipObject->SetActive(false);
            // Scripted checks wait for it before they tap the summary.
            engine::Log::Info("[Gameplay] Celebration over");
            // A flow that was null from the start or has since been destroyed is skipped, and the
            // celebration simply ends.
            if (FlowCtrl* live = flow.Get()) live->TryTrigger();
        });
    });
}

}  // namespace lexiburst::app
