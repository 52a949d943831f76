#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"

namespace lexiburst {

// A tester's way into the tutorial at any time, whatever has been played.
class TestTutorialCtrl : public engine::Behaviour {
public:
    // Raised once the tutorial is set up, before the gameplay scene is asked for.
    engine::Event<> onLoadTutorial;

    // Sets the tutorial up (LoadTutorialCmd), then raises `onLoadTutorial`
    // and MainMenuEvents::LoadToGameplay.
    engine::Task<> LoadTutorial();
};

}  // namespace lexiburst
