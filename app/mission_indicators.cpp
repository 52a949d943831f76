/*
 * Defines the two kinds of flying indicator, a points label and a letter tile, and registers a
 * pool for each with the indicator queue. Both put their looks under a separate visual child,
 * which lets the pool hide them while the root and its components remain. The points label flies
 * along an arc through a mover component, while the tile carries its own path data.
 */
#include "app/mission_indicators.h"

#include <memory>

#include "app/board_art.h"
#include "app/ui_building.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/indicators/indicator_landing_ctrl.h"
#include "presentation/indicators/indicator_queue_ctrl.h"
#include "presentation/indicators/letter_score_indicator_ctrl.h"
#include "presentation/indicators/tile_indicator_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color PointsColor{0.98f, 0.82f, 0.35f, 1.0f};
constexpr float kTileSide = 150.0f;

// The visual part, shown and hidden by the pool.
engine::SceneObject* AddVisualParent(engine::SceneObject& root) { return ui::Fill("VisualParent", &root); }

engine::Prefab LetterScoreTemplate() {
    return {"LetterScoreIndicator",
            [](engine::SceneObject& root) {
                // The rectangle is added first because the indicator looks it up on the root
                // further down.
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({360.0f, 110.0f});
                engine::SceneObject* visual = AddVisualParent(root);
                engine::Text* text = ui::AddText(*visual, "", 72.0f);
                text->color = PointsColor;
                root.AddComponent<IndicatorLandingCtrl>();
                auto* mover = root.AddComponent<FlyItemToHudCtrl>();
                auto arc = std::make_shared<ArcPathTweenData>();
                arc->duration = 0.55f;
                arc->easeType = EaseUtils::EaseType::InOutSine;
                arc->arcWidth = 260.0f;
                mover->pathData = arc;
                auto pulse = std::make_shared<PulseScaleToTargetTweenData>();
                pulse->pulseScale = {1.3f, 1.3f, 1.0f};
                pulse->targetScale = {0.5f, 0.5f, 1.0f};
                // Matches the arc's duration, so the label swells to 1.3 and shrinks to half size
                // just as the flight ends. Change both together.
                pulse->duration = 0.55f;
                mover->pulseScaleToTargetData = pulse;
                // The landing reaches the score display through the hook above.
                mover->SetItem(&root.transform());
                auto* indicator = root.AddComponent<LetterScoreIndicatorCtrl>();
                indicator->rectTransform = root.GetComponent<engine::RectTransform>();
                indicator->visualParent = visual;
                indicator->scoreText = text;
                indicator->flyItemToHudCtrl = mover;
            },
            true};
}

engine::Prefab TileTemplate() {
    return {"TileIndicator",
            [](engine::SceneObject& root) {
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({kTileSide, kTileSide});
                engine::SceneObject* visual = AddVisualParent(root);
                ui::AddImage(*visual, engine::Color::white(), BoardArt::Get("tile_face"));
                auto* indicator = root.AddComponent<TileIndicatorCtrl>();
                indicator->rectTransform = root.GetComponent<engine::RectTransform>();
                indicator->visualParent = visual;
                auto path = std::make_shared<WaypointPathTweenData>();
                // Only the timing is set here; the waypoints are not part of the template.
                path->duration = 0.6f;
                path->easeType = EaseUtils::EaseType::InOutSine;
                indicator->pathData = path;
                // Scaling acts on the visual child, so the root's own scale is left alone during
                // the flight.
                indicator->scaleRoot = visual;
            },
            true};
}

// Bundles a template with its pool settings. The container is kept as a bare pointer, so it must
// outlive the config.
std::shared_ptr<IndicatorQueueCtrl::IndicatorPoolConfig> PoolOf(engine::Prefab prefab, engine::SceneObject& container,
                                                                int preWarmCount) {
    auto config = std::make_shared<IndicatorQueueCtrl::IndicatorPoolConfig>();
    config->template_ = std::move(prefab);
    config->container = &container;
    config->preWarmCount = preWarmCount;
    // Indicators take their place relative to the container when parented, instead of keeping
    // their former world position and scale.
    config->worldPositionStays = false;
    return config;
}

}  // namespace

void AddMissionIndicatorPools(IndicatorQueueCtrl& queue) {
    // The queue's own object is the container for both pools, so it has to be attached to the
    // canvas the indicators are drawn on.
    engine::SceneObject& canvas = *queue.sceneObject();
    queue.poolConfigs.push_back(PoolOf(LetterScoreTemplate(), canvas, 2));
    queue.poolConfigs.push_back(PoolOf(TileTemplate(), canvas, 6));
}

}  // namespace lexiburst::app
