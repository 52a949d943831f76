/*
 * Pulses a canvas group's alpha between two values with a yoyo tween. Init records the original
 * alpha the first time it runs, and Restore writes that value back, so Init has to come first;
 * otherwise Restore would write the default of 1. Execute settles both ends, jumps to the first
 * and starts the loops.
 */
#include "presentation/sequencer/pulse_fade_canvas_group_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

const engine::JsonFieldTable<PulseFadeCanvasGroupSequencerCommandData>&
PulseFadeCanvasGroupSequencerCommandData::JsonFields() {
    using D = PulseFadeCanvasGroupSequencerCommandData;
    // These keys begin with a capital and sit inside the "parameters" object read by the outer
    // table, as in {"parameters": {"PulseCount": 3}}.
    static const auto table = engine::MakeJsonFields<D>(
        engine::JsonField("Duration", &D::Duration), engine::JsonField("Ease", &D::Ease),
        engine::JsonField("PulseCount", &D::PulseCount), engine::JsonField("SetOnSequenceStart", &D::SetOnSequenceStart),
        engine::JsonField("SetOnSequenceTriggered", &D::SetOnSequenceTriggered),
        engine::JsonField("FadeFromOpacity", &D::FadeFromOpacity), engine::JsonField("FadeFromCurrent", &D::FadeFromCurrent),
        engine::JsonField("FadeToOpacity", &D::FadeToOpacity), engine::JsonField("FadeToCurrent", &D::FadeToCurrent));
    return table;
}

const engine::JsonFieldTable<PulseFadeCanvasGroupSequencerCommandSo>&
PulseFadeCanvasGroupSequencerCommandSo::JsonFields() {
    using S = PulseFadeCanvasGroupSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(engine::JsonField("parameters", &S::parameters));
    return table;
}

std::shared_ptr<ISequencerCommand> PulseFadeCanvasGroupSequencerCommandSo::CreateInstance(
    const SequencerTarget& target) const {
    return std::make_shared<PulseFadeCanvasGroupSequencerCommand>(
        parameters, CommandObjectValidation::GetCanvasGroupFromObject(target));
}

float PulseFadeCanvasGroupSequencerCommand::FromValue() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    // The condition groups as (FadeFromCurrent && group), so a missing group falls back to the
    // authored opacity instead of being dereferenced.
    return _parameters.FadeFromCurrent && group ? group->alpha : _parameters.FadeFromOpacity;
}

float PulseFadeCanvasGroupSequencerCommand::ToValue() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return _parameters.FadeToCurrent && group ? group->alpha : _parameters.FadeToOpacity;
}

void PulseFadeCanvasGroupSequencerCommand::Init() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    if (!_initialized) {
        _initialized = true;
        _savedAlpha = group->alpha;
    }
    // Without SetOnSequenceStart the saved alpha is written, which undoes what an earlier run left
    // behind.
    group->alpha = _parameters.SetOnSequenceStart ? FromValue() : _savedAlpha;
}

void PulseFadeCanvasGroupSequencerCommand::SequenceTriggered() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group && _parameters.SetOnSequenceTriggered) group->alpha = FromValue();
}

void PulseFadeCanvasGroupSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // Both ends are read before alpha changes. With alpha at 0.8, FadeToCurrent and a start of 0,
    // reading the end after the jump would give 0 and nothing would fade.
    const float from = FromValue();
    const float to = ToValue();
    group->alpha = from;
    auto tween = engine::Tweens::Fade(*group, to, _parameters.Duration);
    tween->SetEase(EaseUtils::GetEaseFunction(_parameters.Ease));
    // Each pulse is two loops, up and back: 3 pulses give 6 loops, or 3 seconds at a Duration of
    // 0.5. The endless marker -1 must pass through undoubled.
    tween->SetLoops(_parameters.PulseCount == -1 ? -1 : 2 * _parameters.PulseCount, engine::LoopType::Yoyo);
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

void PulseFadeCanvasGroupSequencerCommand::Restore() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = _savedAlpha;
    // An endless pulse has no last loop, so it is killed here; a finite one is killed only by
    // Disable or a later Execute without a group.
    if (_parameters.PulseCount == -1) _tween.Kill();
}

}  // namespace lexiburst
