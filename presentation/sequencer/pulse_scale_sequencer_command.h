#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/json/json_fwd.h"
#include "engine/scene/scene_object.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// Uniform scale pulses of an object: up to scaleTo and back, pulseCount
// times, or endlessly for -1 (an endless pulse never completes).
struct PulseScaleSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 0.5f;  // one half-pulse
    std::optional<EaseUtils::EaseType> ease;
    int pulseCount = 3;  // "The number of times to scale up and back down again."
    bool setOnSequenceStart = false;
    bool setOnSequenceTriggered = false;
    float scaleFrom = 1.0f;
    float scaleTo = 1.15f;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PulseScaleSequencerCommandSo>& JsonFields();
};

class PulseScaleSequencerCommand : public ISequencerCommand {
public:
    PulseScaleSequencerCommand(const PulseScaleSequencerCommandSo& settings, engine::SceneObject& target)
        : _settings(settings), _target(&target) {}

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override { _tween.Kill(); }

private:
    void SetScale(float scale);

    PulseScaleSequencerCommandSo _settings;
    engine::Ref<engine::SceneObject> _target;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
