#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// The desktop has no ad network: nothing loads, and the game reports "No
// Ads". For testers (debug mode with the debug flag for ads set) it answers
// each request the dummy provider holds once, with a dummy ad, so that the
// game's ad paths can be walked on the desktop.
class DesktopDummyAdFiller final : public engine::Behaviour {
public:
    void Update() override;
    // One pass: a loading dummy unit of each kind gets its ad.
    static void FillPendingRequests();
};

}  // namespace lexiburst
