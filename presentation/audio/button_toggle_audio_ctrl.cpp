/*
 * Binds a settings button to one mixer group's mute state. Start shows the stored state, and each
 * click toggles it through the audio manager and shows the state that comes back.
 */
#include "presentation/audio/button_toggle_audio_ctrl.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/toggle_button_look.h"

namespace lexiburst {

namespace {

// An unassigned identifier becomes an empty string, which the manager never maps, so the button
// shows the group as unmuted.
std::string GroupOf(const std::shared_ptr<AudioMixerGroupIdentifier>& identifier) {
    return identifier ? identifier->ID : std::string();
}

}  // namespace

void ButtonToggleAudioCtrl::Start() {
    if (engine::Button* live = button.Get())
        live->onClick.Add([self = engine::Ref<ButtonToggleAudioCtrl>(this)] {
            // Holding a Ref instead of a bare pointer lets a click that arrives after this control
            // is destroyed do nothing.
            if (ButtonToggleAudioCtrl* ctrl = self.Get()) ctrl->OnClick();
        });
    // Must be read before Show, which may tint the image.
    if (engine::Image* image = buttonImage.Get()) defaultColour = image->color;
    const AudioManager* manager = AudioManager::Instance();
    Show(manager && manager->GetAudioMixerGroupMuted(GroupOf(audioMixerIdentifier)));
}

void ButtonToggleAudioCtrl::OnClick() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    Show(manager->ToggleAudioMixerGroup(GroupOf(audioMixerIdentifier)));
}

void ButtonToggleAudioCtrl::Show(bool muted) {
    ToggleButtonLook::Show(muted, buttonImage.Get(), toggledOffColour, defaultColour, toggledOffObjects);
}

}  // namespace lexiburst
