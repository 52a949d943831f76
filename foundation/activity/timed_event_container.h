#pragma once

#include <functional>
#include <utility>

namespace lexiburst {

// A named countdown of whole seconds, advanced once per second by
// PlayerActivityState.
class TimedEventContainer {
public:
    TimedEventContainer(int durationSeconds, std::function<void(int)> onTick, std::function<void()> onComplete)
        : RemainingSeconds(durationSeconds), OnTick(std::move(onTick)), OnComplete(std::move(onComplete)) {}

    // One second less, then OnTick with what remains.
    void Tick() {
        --RemainingSeconds;
        if (OnTick) OnTick(RemainingSeconds);
    }
    bool IsComplete() const { return RemainingSeconds <= 0; }
    void Complete() {
        if (OnComplete) OnComplete();
    }

    int RemainingSeconds;
    std::function<void(int)> OnTick;
    std::function<void()> OnComplete;
};

}  // namespace lexiburst
