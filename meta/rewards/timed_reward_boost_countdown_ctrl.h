#pragma once

#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// Shows its objects only while a timed reward boost runs, with the time left
// as "mm:ss" (whole minutes in full, so 120 minutes read "120:00").
class TimedRewardBoostCountdownCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> parents;
    engine::Ref<engine::Text> countdownText;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool active);
    void ShowTimeLeft(int seconds);

    engine::Subscription _activeChanged;
    engine::Subscription _tick;
};

}  // namespace lexiburst
