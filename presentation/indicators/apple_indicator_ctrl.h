#pragma once

#include "engine/scene/object.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace lexiburst {

class FlyItemToHudCtrl;

// An apple flying from the board to its mission. The record's OnComplete is
// the mechanic's business, not the indicator's.
class AppleIndicatorCtrl : public BaseIndicatorCtrl {
public:
    engine::Ref<FlyItemToHudCtrl> flyItemToHudCtrl;

    // Shows apple records (letter apples included); ignores others, and
    // everything without a mover.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;
};

// An apple that carries a letter.
class LetterAppleIndicatorCtrl : public AppleIndicatorCtrl {};

}  // namespace lexiburst
