#pragma once

#include <memory>

#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// "No moves left": shown first when a round fails, it hands over to the
// failed panel after its display time.
class NoMovesLeftUIPanel : public UIPanelCtrl {
public:
    float displayDuration = 0.85f;

    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;

private:
    engine::Routine ShowFailedPanelAfterDisplay(bool reviveEnabled);
};

}  // namespace lexiburst
