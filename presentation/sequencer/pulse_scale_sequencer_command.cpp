/*
 * Pulses an object's scale between two authored values with a yoyo tween. Init and
 * SequenceTriggered can put the object at scaleFrom early, while Execute always does so before
 * starting. The original scale is not recorded and Restore does nothing, so the object keeps the
 * last scale written.
 */
#include "presentation/sequencer/pulse_scale_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

const engine::JsonFieldTable<PulseScaleSequencerCommandSo>& PulseScaleSequencerCommandSo::JsonFields() {
    using S = PulseScaleSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("pulseCount", &S::pulseCount),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("scaleFrom", &S::scaleFrom), engine::JsonField("scaleTo", &S::scaleTo));
    return table;
}

std::shared_ptr<ISequencerCommand> PulseScaleSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    // Every scene object has the transform it scales.
    return std::make_shared<PulseScaleSequencerCommand>(*this, CommandObjectValidation::ValidateTargetObject(target));
}

void PulseScaleSequencerCommand::SetScale(float scale) {
    // Overwrites all three axes with an absolute value, so an object with uneven scale loses its
    // proportions.
    if (engine::SceneObject* target = _target.Get()) target->transform().localScale = {scale, scale, scale};
}

void PulseScaleSequencerCommand::Init() {
    if (_settings.setOnSequenceStart) SetScale(_settings.scaleFrom);
}

void PulseScaleSequencerCommand::SequenceTriggered() {
    if (_settings.setOnSequenceTriggered) SetScale(_settings.scaleFrom);
}

void PulseScaleSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::SceneObject* target = _target.Get();
    if (!target) {
        // Drops any tween left from an earlier Execute before the callback is dealt with.
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    SetScale(_settings.scaleFrom);
    auto tween = engine::Tweens::Scale(target->transform(), _settings.scaleTo, _settings.duration);
    ApplyCommandEase(*tween, _settings.ease);
    // Up and back down are two loops.
    tween->SetLoops(_settings.pulseCount == -1 ? -1 : 2 * _settings.pulseCount, engine::LoopType::Yoyo);
    // With the defaults, 3 pulses make 6 loops of 0.5 seconds: the scale goes from 1 to 1.15 and
    // back three times, and completion comes after 3 seconds.
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

}  // namespace lexiburst
