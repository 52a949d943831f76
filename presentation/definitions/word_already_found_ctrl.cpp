/*
 * Shows a notice for a repeated word and hides it again after a set time, with one routine handle
 * serving both as the timer and as the sign that the notice is showing.
 */
#include "presentation/definitions/word_already_found_ctrl.h"

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

void WordAlreadyFoundCtrl::OnEnable() {
    engine::Ref<WordAlreadyFoundCtrl> self(this);
    subscriptions() += GameEvents::WordAlreadyFound.Add([self](const std::string& word) {
        if (self) self->WordAlreadyFound(word);
    });
}


void WordAlreadyFoundCtrl::WordAlreadyFound(const std::string& word) {
    // Without the stop, the old timer would cut the new notice short: a repeat 1.5 seconds into a
    // 2-second notice would vanish after half a second.
    StopRoutine(_timerCoroutine);
    if (text) text->text = "<color=" + wordColorHex + ">" + word + "</color> " + baseText;
    _timerCoroutine = StartRoutine(NoticeRoutine());
    onWordAlreadyFound.Raise();
}

engine::Routine WordAlreadyFoundCtrl::NoticeRoutine() {
    if (wordAlreadyFoundGo) wordAlreadyFoundGo->SetActive(true);
    PlaySoundCmd::Execute(audioWordAlreadyFound);
    TriggerHapticsCmd::Execute(hapticWordAlreadyFound);
    co_await engine::WaitForSeconds{activeDuration};
    if (wordAlreadyFoundGo) wordAlreadyFoundGo->SetActive(false);
    _timerCoroutine = {};
}

}  // namespace lexiburst
