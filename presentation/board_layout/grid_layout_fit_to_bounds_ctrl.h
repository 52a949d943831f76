#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

// Moves the current-word display up or down to meet the top of the board.
class GridLayoutFitToBoundsCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> currentWord;  // nothing moves without it

    // Starts FitAfterFrame on this behaviour.
    virtual void Fit(const engine::Bounds& bounds);
    // One frame later, with the gameplay camera: the display's anchored y
    // goes halfway towards the box's top edge as seen in its rectangle; its
    // anchored x stays.
    engine::Routine FitAfterFrame(engine::Bounds bounds);
};

}  // namespace lexiburst
