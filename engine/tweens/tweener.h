#pragma once

#include <functional>
#include <memory>

#include "engine/tweens/tween.h"

namespace engine {

// A tween of one value from its start (read at start-up) to an end value.
// Built by the Tweens factories.
class Tweener : public Tween {
public:
    static std::shared_ptr<Tweener> Create(float duration, std::function<void()> startup,
                                           std::function<void(float eased)> apply, std::function<float()> distance);

protected:
    void Startup() override;
    void Apply(float eased) override;
    float Distance() const override;

private:
    Tweener() = default;
    std::function<void()> _startup;
    std::function<void(float)> _apply;
    std::function<float()> _distance;
};

}  // namespace engine
