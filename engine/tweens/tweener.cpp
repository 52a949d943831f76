/*
 * Builds a tween whose start-up, stepping and distance are handed to functions given at creation.
 * Each may be empty: start-up and stepping then do nothing, and the distance reads as 0.
 */
#include "engine/tweens/tweener.h"

namespace engine {

std::shared_ptr<Tweener> Tweener::Create(float duration, std::function<void()> startup,
                                         std::function<void(float)> apply, std::function<float()> distance) {
    std::shared_ptr<Tweener> tween(new Tweener());
    // Written this way round, the test turns a NaN duration into 0 as well as a negative one.
    tween->_duration = duration > 0.0f ? duration : 0.0f;
    tween->_startup = std::move(startup);
    tween->_apply = std::move(apply);
    tween->_distance = std::move(distance);
    return tween;
}

void Tweener::Startup() {
    if (_startup) _startup();
}

void Tweener::Apply(float eased) {
    if (_apply) _apply(eased);
}

float Tweener::Distance() const { return _distance ? _distance() : 0.0f; }

}  // namespace engine
