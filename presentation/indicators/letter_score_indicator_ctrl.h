#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace engine {
class Text;
}

namespace lexiburst {

class FlyItemToHudCtrl;

// The points of a word flying from the board to the score display.
class LetterScoreIndicatorCtrl : public BaseIndicatorCtrl {
public:
    // "{0} {1}": the score, a blank and the unit.
    static constexpr std::string_view PointsUnit = "Pts";

    engine::Ref<engine::Text> scoreText;
    engine::Ref<FlyItemToHudCtrl> flyItemToHudCtrl;

    // Shows a letter-score record (of exactly that class); nothing without
    // the text or the mover.
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override;

    static std::string ScoreText(int score);
};

}  // namespace lexiburst
