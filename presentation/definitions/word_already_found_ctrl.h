#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "presentation/haptics/trigger_haptics_cmd.h"

namespace engine {
class Text;
}

namespace lexiburst {

// A short notice naming a word the player has already found in the level.
// A repeat while it shows starts it over with the new word. Keep it on an
// object that stays active: the notice object is switched on and off.
class WordAlreadyFoundCtrl : public engine::Behaviour {
public:
    std::string baseText = "Already Found";
    std::string wordColorHex = "#FFF";
    engine::Ref<engine::SceneObject> wordAlreadyFoundGo;
    engine::Ref<engine::Text> text;
    float activeDuration = 2.0f;
    engine::Event<> onWordAlreadyFound;
    // A sound-config id; empty for none.
    std::string audioWordAlreadyFound;
    HapticType hapticWordAlreadyFound = HapticType::Warning;

    void WordAlreadyFound(const std::string& word);

    bool IsShowing() const { return _timerCoroutine.IsRunning(); }

protected:
    void OnEnable() override;

private:
    engine::Routine NoticeRoutine();

    engine::RoutineHandle _timerCoroutine;
};

}  // namespace lexiburst
