#pragma once

namespace lexiburst::app {

// The tutorial's part of the gameplay scene: the controllers that run its
// steps, the description text over the board and the pointing hand. All of
// it stays idle outside the tutorial.
void BuildTutorial();

}  // namespace lexiburst::app
