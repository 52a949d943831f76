#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {
class SequencerCtrl;
}

namespace lexiburst::app {

struct GameplayHud;

// Brings the HUD's score and moves in once the board has been revealed:
// each text fades and slides into its place by its own authored sequence,
// which first lets the board settle (the last tiles finish turning and
// stand a moment), so the eye goes to the letters before the counters.
// Until then the sequences' start leaves them hidden.
class GameplayHudEntranceCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<SequencerCtrl>> entrances;

    void PlayEntrances();

protected:
    void OnEnable() override;
};

// Gives the HUD's counters their entrance sequences.
void AddGameplayHudEntrance(const GameplayHud& hud);

}  // namespace lexiburst::app
