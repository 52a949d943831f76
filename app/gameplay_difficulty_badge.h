#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// A pill in the current level's difficulty colour with its text, under
// parent, its look kept by controls placed on `controls`; shown only for a
// difficulty with a look of its own. The caller places it.
engine::SceneObject* AddDifficultyPill(engine::SceneObject& parent, engine::SceneObject& controls, float textSize);

// The difficulty badge over the board: a pill in the difficulty's panel
// colour with its text, at the top centre above the HUD counters, shown only
// on levels whose difficulty has a look of its own (hard and super hard).
void BuildDifficultyBadge();

}  // namespace lexiburst::app
