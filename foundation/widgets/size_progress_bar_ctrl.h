#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/widgets/typed_progress_bar_ctrl.h"

namespace lexiburst {

// Draws the amount as the width of a rectangle, keeping its anchors.
class SizeProgressBarCtrl : public TypedProgressBarCtrl<engine::RectTransform> {
public:
    // The colour of an image on the bar's rectangle, when it has one.
    void SetBarColour(engine::Color colour) override;

protected:
    void OnProgressBarValueSet() override { Draw(); }
    void OnTweenUpdatedBarProgress() override { Draw(); }

private:
    void Draw();
};

}  // namespace lexiburst
