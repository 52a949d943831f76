#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Turns the SDK host's once-per-second tick into the game's second and minute
// steps. Kept across scenes; minutes count from the moment the host came up.
class TickableCommunicatorCtrl : public engine::Behaviour {
public:
    int seconds = 0;  // 0 to 59

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Connect();
    void OnSecondElapsed();

    engine::Subscription _hostBuilt;
    engine::Subscription _second;
};

}  // namespace lexiburst
