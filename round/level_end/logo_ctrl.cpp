/*
 * Shows and hides a logo and starts its animator states, particle effects and sounds, each through
 * its own call. Playing a state shows the visual parent first but sets off no effect or sound;
 * those calls have to be made separately. Missing references are skipped quietly.
 */
#include "round/level_end/logo_ctrl.h"

#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

namespace {

const int StaticHash = engine::Animator::StringToHash(LogoCtrl::StaticState);
const int InHash = engine::Animator::StringToHash(LogoCtrl::InState);
const int OutHash = engine::Animator::StringToHash(LogoCtrl::OutState);

void PlaySound(const std::shared_ptr<SoundConfig>& sound) {
    if (!sound) return;
    if (AudioManager* manager = PlaySoundCmd::Manager()) manager->Play(sound);
}

}  // namespace

void LogoCtrl::Awake() { SetVisible(visibleAtStart); }

// Playing in also shows the logo, so with playAtStart set it appears even when visibleAtStart is
// false.
void LogoCtrl::Start() {
    if (playAtStart) PlayIn();
}

void LogoCtrl::SetVisible(bool visible) {
    if (engine::SceneObject* parent = visualParent.Get(); parent && parent->activeSelf() != visible)
        parent->SetActive(visible);
}

// Nothing here hides the logo when a state ends: after PlayOut the parent stays active until Hide
// is called.
void LogoCtrl::PlayState(int stateHash) {
    SetVisible(true);
    if (engine::Animator* logoAnimator = animator.Get()) logoAnimator->Play(stateHash);
}

void LogoCtrl::PlayIn() { PlayState(InHash); }
void LogoCtrl::PlayStatic() { PlayState(StaticHash); }
void LogoCtrl::PlayOut() { PlayState(OutHash); }

void LogoCtrl::PlayInEffect() {
    if (engine::ParticleSystem* effect = inEffect.Get()) effect->Play();
}

void LogoCtrl::PlayOutEffect() {
    if (engine::ParticleSystem* effect = outEffect.Get()) effect->Play();
}

void LogoCtrl::PlayInSound() { PlaySound(inSound); }
void LogoCtrl::PlayOutSound() { PlaySound(outSound); }
void LogoCtrl::Show() { SetVisible(true); }
void LogoCtrl::Hide() { SetVisible(false); }

}  // namespace lexiburst
