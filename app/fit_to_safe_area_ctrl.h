#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst::app {

// Shrinks a panel built for the portrait reference screen until it fits the
// safe area, keeping its proportions: a landscape window is shorter than
// most panels are tall. It never grows a panel past its own size. With
// insideParent it fits the parent's rectangle instead (a menu path longer
// than the room it is given).
class FitToSafeAreaCtrl : public engine::Behaviour {
public:
    // Kept free around the panel, in reference units.
    float margin = 24.0f;
    bool insideParent = false;

    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace lexiburst::app
