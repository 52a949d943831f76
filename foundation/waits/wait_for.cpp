#include "foundation/waits/wait_for.h"

#include <cmath>
#include <memory>

#include "engine/tasks/task_scheduler.h"

namespace lexiburst {

bool WaitForFrames::keepWaiting() {
    if (framesRemaining > 0) {
        --framesRemaining;
        return true;
    }
    return false;
}

bool WaitFor::ExactLess::operator()(float a, float b) const {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

const engine::WaitForSeconds& WaitFor::Seconds(float time) {
    return CachedSeconds.try_emplace(time, engine::WaitForSeconds{time}).first->second;
}

const engine::WaitForSecondsRealtime& WaitFor::SecondsRealtime(float time) {
    return CachedSecondsRealtime.try_emplace(time, engine::WaitForSecondsRealtime{time}).first->second;
}

engine::Routine WaitFor::Frames(int frameCount) {
    if (frameCount <= 0) co_return;
    auto wait = std::make_shared<WaitForFrames>(frameCount);
    // The engine first asks a wait of its own kind in the next frame; asking
    // once now as well makes a count of n last n frames, not n + 1.
    if (wait->keepWaiting()) co_await wait;
}

engine::Task<> WaitFor::AsyncFrames(int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_await engine::Yield();
}

}  // namespace lexiburst
