#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/behaviour.h"

namespace lexiburst {

enum class GameDataCounterType {
    AppOpenCount = 0,
    AttemptsOnCurrentLevel = 1,
};

// Counts the analytics service could report. Nothing counts into it and
// nothing is kept: every count reads 0 until the game decides what to count.
class GameDataCounter : public engine::Behaviour {
public:
    std::map<GameDataCounterType, std::int32_t> data;

    // The stored count, 0 when there is none.
    std::int32_t Get(GameDataCounterType type) const;
    std::int32_t AttemptsOnCurrentLevel() const { return Get(GameDataCounterType::AttemptsOnCurrentLevel); }

    void Inc(GameDataCounterType /*type*/) {}
    void IncrementAppOpenCount() {}
    void ResetAttemptsOnCurrentLevel() {}
    void LoadData() {}
};

}  // namespace lexiburst
