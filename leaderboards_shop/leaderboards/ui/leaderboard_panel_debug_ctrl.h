#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// Where the simulation stands, over the panel, with the leaderboards debug
// flag and debug mode both on.
class LeaderboardPanelDebugCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> debugObject;
    engine::Ref<engine::Text> debugText;

    static std::string ReadOut();
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _simulationUpdate, _debugChanged;
};

}  // namespace lexiburst
