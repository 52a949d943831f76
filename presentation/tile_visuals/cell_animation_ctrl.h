#pragma once

#include "board/tiles/cell_component.h"

namespace lexiburst {

// Animates a traced cell. The animation belongs to the presentation, which
// overrides these.
class CellAnimationCtrl : public CellComponent {
public:
    virtual void AnimateSelectionStart() {}
    virtual void AnimateSelectionStop() {}
    virtual void AnimateSelectionReset() {}
};

}  // namespace lexiburst
