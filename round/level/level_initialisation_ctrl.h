#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// One thing a level start waits for.
struct LevelInitialisationStep {
    std::string stepName;
    bool completed = false;
};

// Declares the level initialised one frame after the last of its steps has
// reported, whichever order they came in, then opens the steps again for the
// next level. Only levels count: reports in other modes are ignored.
class LevelInitialisationCtrl : public engine::Behaviour {
public:
    LevelInitialisationCtrl();

    std::vector<LevelInitialisationStep> levelInitialisationSteps;

protected:
    void OnEnable() override;

private:
    void OnStepComplete(const std::string& stepName);
    engine::Routine InitializeNextFrame();
};

}  // namespace lexiburst
