#pragma once

namespace lexiburst::app {

// The gameplay scene's powerups: the button row under the board, the overlay
// shown while a powerup waits for a touch, the confirmation and purchase
// panels, and the controllers that run each powerup with its visuals (the
// cross-clear aim drawn through the clear preview). After the UI manager.
void BuildGameplayPowerups();

}  // namespace lexiburst::app
