#pragma once

namespace lexiburst::app {

// The first-time hints' overlay of a scene: a canvas over the scene's own
// UI with the dimmed backdrop, the parent of the copied buttons and the
// pointing hand, faded in and out by authored sequences. It stays hidden and
// lets every touch through until a hint is raised.
void BuildFtueOverlay();

}  // namespace lexiburst::app
