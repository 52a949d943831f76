#pragma once

#include "engine/scene/routine.h"

namespace lexiburst {

// Waits frame by frame while a dynamic game element other than the powerups'
// own and falling tiles is still updating.
engine::Routine WaitForBoardToSettle();

}  // namespace lexiburst
