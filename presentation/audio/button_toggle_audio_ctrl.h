#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/audio/audio_mixer_group_identifier.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// The sound switch of the settings: mutes or unmutes one mixer group through
// the audio manager, which keeps the choice, and shows the group's state.
class ButtonToggleAudioCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    std::shared_ptr<AudioMixerGroupIdentifier> audioMixerIdentifier;
    engine::Ref<engine::Image> buttonImage;
    engine::Color toggledOffColour{0.5f, 0.5f, 0.5f, 1.0f};
    // Shown while the group is muted.
    std::vector<engine::Ref<engine::SceneObject>> toggledOffObjects;
    engine::Color defaultColour = engine::Color::white();

    void OnClick();

protected:
    void Start() override;

private:
    void Show(bool muted);
};

}  // namespace lexiburst
