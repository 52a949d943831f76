#pragma once

#include "engine/ui/image.h"
#include "foundation/widgets/typed_progress_bar_ctrl.h"

namespace lexiburst {

// Draws the amount as the fill of an image.
class FillProgressBarCtrl : public TypedProgressBarCtrl<engine::Image> {
public:
    void SetBarColour(engine::Color colour) override;

protected:
    void OnProgressBarValueSet() override { Draw(); }
    void OnTweenUpdatedBarProgress() override { Draw(); }

private:
    void Draw();
};

}  // namespace lexiburst
