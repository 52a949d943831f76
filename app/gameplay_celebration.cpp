#include "app/gameplay_celebration.h"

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
#include "engine/media/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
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
constexpr float kFireworkRise = 1.5f;

engine::SpriteRenderer* AddSprite(engine::SceneObject& object, const char* art, float scale) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardArt::Get(art);
    renderer->sortingOrder = kSortingOrder;
    object.transform().localScale = {scale, scale, 1.0f};
    return renderer;
}

engine::Prefab StarTemplate(std::shared_ptr<LevelCelebrationStarVisualData> data,
                            engine::Ref<LevelCompleteStarDisplayCtrl> badge) {
    return engine::Prefab{"CelebrationStar", [data, badge](engine::SceneObject& object) {
                              auto* orbit = engine::SceneObject::Create("Orbit", &object);
                              AddSprite(*orbit, "celebration_star", 0.9f);
                              auto* star = object.AddComponent<LevelCelebrationStarCtrl>();
                              star->visualData = data;
                              star->orbitRoot = orbit;
                              star->onStarLandedAtBadge.Add([badge] {
                                  if (badge) badge->OnOrbitalStarLanded();
                              });
                          }};
}

engine::Prefab FireworkTemplate() {
    return engine::Prefab{"CelebrationFirework", [](engine::SceneObject& object) {
                              AddSprite(object, "celebration_firework", 0.8f);
                              auto* mover = object.AddComponent<FlyItemToHudCtrl>();
                              auto arc = std::make_shared<ArcPathTweenData>();
                              arc->duration = 0.5f;
                              arc->easeType = EaseUtils::EaseType::InOutSine;
                              arc->arcWidth = 1.5f;
                              mover->pathData = arc;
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
    if (!board || board->Rows() <= 0 || board->Columns() <= 0) return fallback;
    engine::Vector3 best = fallback;
    bool found = false;
    for (std::int32_t row : {0, board->Rows() - 1})
        for (std::int32_t column : {0, board->Columns() - 1}) {
            TileCell* cell = board->GetCell(row, column);
            if (!cell) continue;
            const engine::Vector3 at = cell->transform().position();
            if (!found || at.y > best.y || (at.y == best.y && at.x > best.x)) best = at;
            found = true;
        }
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
        engine::Ref<CelebrationStartCtrl> self(this);
        subscriptions() += GameEvents::TriggerLevelCelebrationSequence.Add([target, self] {
            if (target) target->SetActive(true);
            if (self) self->transform().SetPosition(FireworkOrigin(self->transform().position()));
        });
    }
};

// A clear button over the whole screen, shown only while the celebration
// plays: a tap anywhere jumps to its end.
engine::Button* AddSkipButton(engine::SceneObject& panelCanvas) {
    engine::SceneObject* object = ui::Fill("CelebrationSkipButton", &panelCanvas);
    ui::AddImage(*object, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto* button = object->AddComponent<engine::Button>();
    object->SetActive(false);
    return button;
}

}  // namespace

void BuildLevelCelebration(engine::SceneObject& panelCanvas, const GameplayHud& hud,
                           LevelCompleteStarDisplayCtrl* badge) {
    auto data = GetVisualDataQry::Execute<LevelCelebrationStarVisualData>(kDatabase, "CelebrationStars");
    if (!data) data = std::make_shared<LevelCelebrationStarVisualData>();

    LevelCelebrationStarPoolCtrl* starPool = nullptr;
    CreateObject("CelebrationStarPool", [&](engine::SceneObject& o) {
        starPool = o.AddComponent<LevelCelebrationStarPoolCtrl>();
        starPool->poolConfig->container = &o;
        starPool->poolConfig->template_ = StarTemplate(data, engine::Ref<LevelCompleteStarDisplayCtrl>(badge));
    });
    LevelCelebrationStarsParentCtrl* stars = nullptr;
    CreateObject("CelebrationStars", [&](engine::SceneObject& o) {
        stars = o.AddComponent<LevelCelebrationStarsParentCtrl>();
        stars->poolCtrl = starPool;
        stars->starVisualData = data;
        stars->starBadgeId = std::string(kLevelCompleteStarBadgeId);
    });

    engine::Button* skip = AddSkipButton(panelCanvas);
    CreateObject("CelebrationFireworks", [&](engine::SceneObject& o) {
        auto* sequence = o.AddComponent<LevelCompletionSequenceCtrl>();
        sequence->skipButton = skip;
        sequence->starsParentCtrl = stars;
        sequence->visualData = data;
        sequence->movesText = hud.movesText;
        auto pool = std::make_shared<PoolConfig<LevelCelebrationFireworkCtrl>>();
        pool->template_ = FireworkTemplate();
        pool->container = &o;
        pool->defaultCapacity = 16;
        pool->preWarmCount = 16;
        pool->maxSize = 48;
        sequence->fireworksPoolConfig = pool;
        engine::Ref<engine::SceneObject> skipObject(skip->sceneObject());
        o.AddComponent<CelebrationStartCtrl>()->button = skipObject;
        sequence->onSequenceComplete.Add([skipObject] {
            if (skipObject) skipObject->SetActive(false);
        });
    });
}

}  // namespace lexiburst::app
