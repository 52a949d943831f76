#pragma once

namespace lexiburst::app {

// The difficulty badge over the board: a pill in the difficulty's panel
// colour with its text, at the top centre above the HUD counters, shown only
// on levels whose difficulty has a look of its own (hard and super hard).
void BuildDifficultyBadge();

}  // namespace lexiburst::app
