#pragma once

#include "presentation/indicators/indicator_queue_ctrl.h"

namespace lexiburst::app {

// The gameplay scene's indicators: an overlay canvas above the HUD holding
// the scene's one IndicatorQueueCtrl and a pool per indicator kind the
// scene shows. The combo text sits over the board's middle.
IndicatorQueueCtrl* BuildGameplayIndicators();

// The combo presentation: the combo's milestone effects around the board and
// the combo text's looks, one per milestone level.
void BuildComboPresentation();

}  // namespace lexiburst::app
