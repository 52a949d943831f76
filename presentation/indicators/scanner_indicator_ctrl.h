#pragma once

#include "engine/scene/object.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace lexiburst {

class FlyItemToHudCtrl;

// A scanner page flying from the board to its mission. The record's OnComplete is the
// mechanic's business, not the indicator's.
class ScannerIndicatorCtrl : public BaseIndicatorCtrl {
public:
    engine::Ref<FlyItemToHudCtrl> flyItemToHudCtrl;

    // Shows scanner records; ignores others, and everything without a mover.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;
};

}  // namespace lexiburst
