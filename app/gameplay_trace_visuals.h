#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class CellAnimationCtrl;
class GameplayTileInputManager;
}  // namespace lexiburst

namespace lexiburst::app {

// Sorting order of the trace line: over the tiles' faces, under their letters.
struct TraceSortingOrders {
    static constexpr int Line = 11;
};

// The line through the traced tiles and the jostle of their neighbours, on
// the tracing input's object.
void AddTraceLineAndJostle(engine::SceneObject& inputObject, GameplayTileInputManager& input);

// The pop of a traced cell: what the cell holds lifts and grows.
void ConfigureCellPop(CellAnimationCtrl& animation, engine::SceneObject& contents);

}  // namespace lexiburst::app
