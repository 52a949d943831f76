#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/json/json_fwd.h"
#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_config.h"
#include "presentation/sequencer/sequencer_command.h"

namespace lexiburst {

class SequencerCtrl;

// The commands below act at once and report completion before Execute
// returns, whether or not their target is still there.

struct PlayParticleSystemSequencerCommandSo : BaseSequencerCommandSo {
    bool alsoPlayChildren = true;  // "Plays all child systems if TRUE."

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PlayParticleSystemSequencerCommandSo>& JsonFields();
};

class PlayParticleSystemSequencerCommand : public ISequencerCommand {
public:
    PlayParticleSystemSequencerCommand(engine::ParticleSystem& system, bool alsoPlayChildren)
        : _particleSystem(&system), _alsoPlayChildren(alsoPlayChildren) {}

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    // Stops the system and its children emitting and clears their particles.
    void Disable() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _alsoPlayChildren;
};

// Starts another sequence without waiting for it.
struct PlaySequenceSequencerCommandSo : BaseSequencerCommandSo {
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
};

class PlaySequenceSequencerCommand : public ISequencerCommand {
public:
    explicit PlaySequenceSequencerCommand(SequencerCtrl& sequencer);

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override {}

private:
    engine::Ref<SequencerCtrl> _sequencer;
};

// The step's target is the sound config asset itself; any other target
// leaves the command silent.
struct PlaySoundConfigSequencerCommandSo : BaseSequencerCommandSo {
    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
};

class PlaySoundConfigSequencerCommand : public ISequencerCommand {
public:
    explicit PlaySoundConfigSequencerCommand(std::shared_ptr<SoundConfig> soundConfig)
        : _soundConfig(std::move(soundConfig)) {}

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override {}

    // Shared by every command of this kind; found again once it is gone.
    static AudioManager* Manager();

private:
    std::shared_ptr<SoundConfig> _soundConfig;

    static inline engine::Ref<AudioManager> _audioManager;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _audioManager = nullptr; });
};

struct PlayAnimationSequencerCommandSo : BaseSequencerCommandSo {
    std::string animatorTriggerKey;  // "The name of the animation trigger to set"

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PlayAnimationSequencerCommandSo>& JsonFields();
};

class SetAnimationTriggerSequencerCommand : public ISequencerCommand {
public:
    SetAnimationTriggerSequencerCommand(engine::Animator& animator, std::string triggerKey)
        : _animator(&animator), _triggerKey(std::move(triggerKey)) {}

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    // Stops the animator's playback.
    void Disable() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _triggerKey;
};

}  // namespace lexiburst
