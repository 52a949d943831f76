#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Loads the active level's configuration when the gameplay scene starts
// and whenever the game asks for it again (GameEvents::LoadLevelConfig).
class LevelManager : public engine::Behaviour {
public:
    // Run once, after the first load at scene start.
    std::function<void()> onStart;

    // Nothing in the tutorial; missions are loaded unless the tutorial came
    // just before; then the level is configured.
    static void LoadLevelConfig();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace lexiburst
