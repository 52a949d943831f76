#pragma once

#include <functional>
#include <memory>

#include "engine/json/json_fwd.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// Alpha pulses of a canvas group between two values; "current" is the alpha
// when the value is computed.
struct PulseFadeCanvasGroupSequencerCommandData {
    float Duration = 0.5f;  // one half-pulse
    EaseUtils::EaseType Ease = EaseUtils::EaseType::InOutCubic;
    int PulseCount = 3;  // "The number of times to fade up and back down again. -1 is infinite."
    bool SetOnSequenceStart = false;
    bool SetOnSequenceTriggered = false;
    float FadeFromOpacity = 0.0f;
    bool FadeFromCurrent = false;
    float FadeToOpacity = 1.0f;
    bool FadeToCurrent = false;

    static const engine::JsonFieldTable<PulseFadeCanvasGroupSequencerCommandData>& JsonFields();
};

struct PulseFadeCanvasGroupSequencerCommandSo : BaseSequencerCommandSo {
    PulseFadeCanvasGroupSequencerCommandData parameters;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PulseFadeCanvasGroupSequencerCommandSo>& JsonFields();
};

// An endless pulse (-1) never completes: a step waiting on it waits until
// the sequence is stopped.
class PulseFadeCanvasGroupSequencerCommand : public ISequencerCommand {
public:
    PulseFadeCanvasGroupSequencerCommand(const PulseFadeCanvasGroupSequencerCommandData& parameters,
                                         engine::CanvasGroup& group)
        : _parameters(parameters), _canvasGroup(&group) {}

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override;
    void Disable() override { _tween.Kill(); }

private:
    float FromValue() const;
    float ToValue() const;

    PulseFadeCanvasGroupSequencerCommandData _parameters;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _initialized = false;
    float _savedAlpha = 1.0f;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
