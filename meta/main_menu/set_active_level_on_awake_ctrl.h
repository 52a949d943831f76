#pragma once

#include "engine/scene/behaviour.h"
#include "round/level/load_current_level_config_cmd.h"

namespace lexiburst {

// Makes the level the saved progress points at the active one as the
// scene's objects come up.
class SetActiveLevelOnAwakeCtrl : public engine::Behaviour {
protected:
    void Awake() override { LoadCurrentLevelConfigCmd::Execute(); }
};

}  // namespace lexiburst
