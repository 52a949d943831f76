#pragma once

#include <cstdint>

#include "presentation/ui_motion/ui_animation.h"

namespace lexiburst {

enum class MoveAnimationType : std::int32_t { MoveAll = 0, MoveX = 1, MoveY = 2, MoveZ = 3 };

// Moves its target when triggered, never by itself on enabling: it waits for
// whoever triggers it.
class MoveAnimation : public UIAnimation {
public:
    MoveAnimationType type = MoveAnimationType::MoveAll;
    bool localMove = false;
    bool useStartPosition = false;
    float targetPositionStart = 0.0f;   // x the move starts from, with useStartPosition
    float targetPositionSingle = 0.0f;  // the one axis' end of MoveX, MoveY, MoveZ
    engine::Vector2 targetPositionVector;
    bool snapping = false;

    void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                          engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true) override;

protected:
    void OnEnable() override { FindTarget(true); }
};

}  // namespace lexiburst
