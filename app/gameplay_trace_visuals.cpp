/*
 * Builds the line through traced tiles and the jostle on the input's object, and tunes how a
 * traced cell's contents pop. Both functions only create or fill components: the first stores the
 * finished drawer and jostle in the input manager, the second writes its targets into an animation
 * controller that must already exist.
 */
#include "app/gameplay_trace_visuals.h"

#include "board/input/gameplay_tile_input_manager.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "presentation/jostle/tile_jostle_ctrl.h"
#include "presentation/path/transform_path_drawer.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"

namespace lexiburst::app {

void AddTraceLineAndJostle(engine::SceneObject& inputObject, GameplayTileInputManager& input) {
    auto* lineObject = engine::SceneObject::Create("WordPath", &inputObject);
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.16f;
    line->endWidth = 0.16f;
    line->numCornerVertices = 4;
    line->numCapVertices = 4;
    line->sortingOrder = TraceSortingOrders::Line;
    auto* drawer = lineObject->AddComponent<TransformPathDrawer>();
    drawer->lineRenderer = line;
    // Towards the camera, so the line lies over the tiles it joins.
    drawer->zPositionOffset = -0.1f;
    input.wordPathDrawer = drawer;

    auto* jostle = inputObject.AddComponent<TileJostleCtrl>();
    // The mask is read from the input at this point, so it has to be set before this function
    // runs.
    jostle->raycastFilter.SetLayerMask(input.RaycastMask());
    jostle->selectionRadius = 2.0f;
    input.tileJostleCtrl = jostle;
}

void ConfigureCellPop(CellAnimationCtrl& animation, engine::SceneObject& contents) {
    // Only the contents object is animated. The cell's slot and its collider stay outside it, so a
    // popped tile does not shift the area a finger has to hit.
    animation.transformsToAnimate = {engine::Ref<engine::SceneObject>(&contents)};
    animation.selectedMove.endValue = {0.0f, 0.06f, -0.5f};
    animation.selectedMove.duration = 0.14f;
    // OutBack runs past its target and then settles, so the contents briefly rise and grow beyond
    // the values set here.
    animation.selectedMove.easeType = EaseUtils::EaseType::OutBack;
    animation.selectedScale.targetScale = {1.12f, 1.12f, 1.0f};
    animation.selectedScale.duration = 0.14f;
    animation.selectedScale.easeType = EaseUtils::EaseType::OutBack;
    // Zero and one match the untouched transform that the cell template gives the contents; change
    // both together.
    animation.deselectedMove.endValue = engine::Vector3::zero();
    animation.deselectedMove.duration = 0.1f;
    animation.deselectedMove.easeType = EaseUtils::EaseType::OutQuad;
    animation.deselectedScale.targetScale = engine::Vector3::one();
    animation.deselectedScale.duration = 0.1f;
    animation.deselectedScale.easeType = EaseUtils::EaseType::OutQuad;
}

}  // namespace lexiburst::app
