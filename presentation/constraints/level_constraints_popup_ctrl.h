#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Text;
}

namespace lexiburst {

class SequencerCtrl;

// Flashes a short message when the player runs into a constraint: a banned
// word length or a banned powerup, the offending value in its own colour.
// A new violation while the message shows starts it over with the new text.
class LevelConstraintsPopupCtrl : public engine::Behaviour {
public:
    std::string bannedWordLengthText = "words can't be {0} letters long";
    std::string bannedPowerupText = "{0} is banned";
    engine::Color bannedInstanceColor = engine::Color::white();
    engine::Ref<engine::SceneObject> parentObject;
    engine::Ref<engine::Text> text;
    float activeDuration = 2.0f;
    engine::Ref<SequencerCtrl> popupShowSequencer;
    engine::Ref<SequencerCtrl> popupHideSequencer;

    void OnWordLengthViolated(const std::string& word);
    void OnPowerupViolated(const std::string& powerupId);
    // Stops a running popup and shows it again from the start.
    void TriggerPopup();

    bool IsShowing() const { return _timerCoroutine.IsRunning(); }
    // "RRGGBB" of the colour, channels clamped and rounded.
    static std::string HexRgb(const engine::Color& color);

protected:
    // Sequences the scene does not give are the authored show and hide,
    // played on the popup's parent object.
    void Awake() override;
    void OnEnable() override;

private:
    void ShowMessage(const std::string& message, const std::string& value);
    engine::Routine PopupRoutine();

    engine::RoutineHandle _timerCoroutine;
    std::string colorHexCode;
};

}  // namespace lexiburst
