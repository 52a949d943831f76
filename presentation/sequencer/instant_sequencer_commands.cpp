/*
 * Fires one-shot effects from a sequence: particles, another sequence, a sound or an animator
 * trigger. CreateInstance resolves the authored target into a command, and Execute later looks
 * that target up again, makes a single call on it and reports completion in the same call. A
 * following step therefore never waits for the effect to finish. Only the particle and animator
 * commands undo anything, and they do so in Disable.
 */
#include "presentation/sequencer/instant_sequencer_commands.h"

#include "engine/json/json.h"
#include "presentation/sequencer/command_object_validation.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

namespace {

// Calling an empty std::function throws std::bad_function_call, so a caller that wants no
// notification may pass an empty one.
void Report(const std::function<void()>& onCommandComplete) {
    if (onCommandComplete) onCommandComplete();
}

}  // namespace

const engine::JsonFieldTable<PlayParticleSystemSequencerCommandSo>& PlayParticleSystemSequencerCommandSo::JsonFields() {
    using S = PlayParticleSystemSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(engine::JsonField("alsoPlayChildren", &S::alsoPlayChildren));
    return table;
}

std::shared_ptr<ISequencerCommand> PlayParticleSystemSequencerCommandSo::CreateInstance(
    const SequencerTarget& target) const {
    return std::make_shared<PlayParticleSystemSequencerCommand>(
        CommandObjectValidation::GetParticleSystemFromObject(target), alsoPlayChildren);
}

void PlayParticleSystemSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Play(_alsoPlayChildren);
    Report(onCommandComplete);
}

void PlayParticleSystemSequencerCommand::Disable() {
    // The first argument is fixed at true rather than _alsoPlayChildren, so children are stopped
    // and cleared even if Execute did not start them.
    if (engine::ParticleSystem* system = _particleSystem.Get())
        system->Stop(true, engine::ParticleSystemStopBehaviour::StopEmittingAndClear);
}

std::shared_ptr<ISequencerCommand> PlaySequenceSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<PlaySequenceSequencerCommand>(CommandObjectValidation::GetSequencerCtrlFromObject(target));
}

// Defined here because the header only forward-declares SequencerCtrl; the full type comes from
// this file's includes.
PlaySequenceSequencerCommand::PlaySequenceSequencerCommand(SequencerCtrl& sequencer) : _sequencer(&sequencer) {}

void PlaySequenceSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    // The started sequence runs on its own: the outer one moves on at once, and disabling this
    // command does not stop it.
    if (SequencerCtrl* sequencer = _sequencer.Get()) sequencer->Play();
    Report(onCommandComplete);
}

std::shared_ptr<ISequencerCommand> PlaySoundConfigSequencerCommandSo::CreateInstance(
    const SequencerTarget& target) const {
    // The cast gives null for an asset of another type or for no asset, and Execute then skips
    // playback but still reports.
    return std::make_shared<PlaySoundConfigSequencerCommand>(std::dynamic_pointer_cast<SoundConfig>(target.asset));
}

AudioManager* PlaySoundConfigSequencerCommand::Manager() {
    // Looked up on first use and again whenever the cached reference is empty; the result can
    // still be null, so Execute checks it.
    if (!_audioManager) _audioManager = AudioManager::Instance();
    return _audioManager.Get();
}

void PlaySoundConfigSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    if (_soundConfig) {
        if (AudioManager* manager = Manager()) manager->Play(_soundConfig);
    }
    Report(onCommandComplete);
}

const engine::JsonFieldTable<PlayAnimationSequencerCommandSo>& PlayAnimationSequencerCommandSo::JsonFields() {
    using S = PlayAnimationSequencerCommandSo;
    static const auto table =
        engine::MakeJsonFields<S>(engine::JsonField("animatorTriggerKey", &S::animatorTriggerKey));
    return table;
}

std::shared_ptr<ISequencerCommand> PlayAnimationSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<SetAnimationTriggerSequencerCommand>(CommandObjectValidation::GetAnimatorFromObject(target),
                                                                 animatorTriggerKey);
}

void SetAnimationTriggerSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    // Only sets the trigger; a step that must follow the animation's end needs its own delay.
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_triggerKey);
    Report(onCommandComplete);
}

void SetAnimationTriggerSequencerCommand::Disable() {
    if (engine::Animator* animator = _animator.Get()) animator->StopPlayback();
}

}  // namespace lexiburst
