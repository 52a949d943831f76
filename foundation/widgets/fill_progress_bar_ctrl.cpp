/*
 * Maps the displayed amount to an image's fill, for direct sets and animation steps alike; a
 * missing image is skipped.
 */
#include "foundation/widgets/fill_progress_bar_ctrl.h"

namespace lexiburst {

void FillProgressBarCtrl::SetBarColour(engine::Color colour) {
    if (engine::Image* image = barTarget.Get()) image->color = colour;
}

void FillProgressBarCtrl::Draw() {
    if (engine::Image* image = barTarget.Get()) image->SetFillAmount(GetBarValueForAmount(displayedAmount));
}

}  // namespace lexiburst
