#pragma once

namespace lexiburst::app {

// The butterflies' flying bodies: their template, their pool and the scene's
// orchestrator that pairs each butterfly on the board with a body. Before
// the board is made.
void BuildButterflies();

}  // namespace lexiburst::app
