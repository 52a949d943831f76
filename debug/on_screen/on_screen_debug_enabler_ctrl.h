#pragma once

#include "foundation/debug/debug_enabler_ctrl.h"

namespace lexiburst {

// Debug objects that show only in debug mode with the on-screen debug flag
// set, and follow the flag at once when a debug page writes it, or when
// enabled again after a write it could not hear.
class OnScreenDebugEnablerCtrl : public DebugEnablerCtrl {
public:
    bool DebugEnabled() override;

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
