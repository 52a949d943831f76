/*
 * Scales a UI rectangle between a start and an end worked out from authored values, the current
 * scale or a mix of both. Init saves the original scale and computes the start pose from it, and
 * SequenceTriggered and Restore rely on those two results, so Init has to come first. Execute
 * works out its own start and end from the scale it finds, jumps to the start and tweens to the
 * end.
 */
#include "presentation/sequencer/scale_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

const engine::JsonFieldTable<ScaleSequencerCommandSo>& ScaleSequencerCommandSo::JsonFields() {
    using S = ScaleSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("setOnSequenceStart", &S::setOnSequenceStart),
        engine::JsonField("setOnSequenceTriggered", &S::setOnSequenceTriggered),
        engine::JsonField("scaleFromCurrent", &S::scaleFromCurrent),
        engine::JsonField("scaleFromValues", &S::scaleFromValues),
        engine::JsonField("fromIsRelative", &S::fromIsRelative),
        engine::JsonField("scaleToCurrent", &S::scaleToCurrent), engine::JsonField("scaleToValues", &S::scaleToValues),
        engine::JsonField("toIsRelative", &S::toIsRelative));
    return table;
}

std::shared_ptr<ISequencerCommand> ScaleSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    // The whole asset is copied into the command, so its flags and values stay with the command
    // for later calls.
    return std::make_shared<ScaleSequencerCommand>(*this, CommandObjectValidation::GetRectTransformFromObject(target));
}

// Gives null both when the rectangle is gone and when it has no scene object, so callers need one
// check before touching localScale.
engine::Transform* ScaleSequencerCommand::Target() const {
    engine::RectTransform* rect = _rect.Get();
    return rect && rect->sceneObject() ? &rect->sceneObject()->transform() : nullptr;
}

// Relative means added, not multiplied. With a current scale of 2 and a from value of 0.5, the
// result is 0.5 with no flag, 2.5 with fromIsRelative, 2 with scaleFromCurrent and 4 with both.
engine::Vector3 ScaleSequencerCommand::FromValue(engine::Vector3 current, engine::Vector3 fromValues) const {
    return (_settings.scaleFromCurrent ? current : fromValues) +
           (_settings.fromIsRelative ? current : engine::Vector3::zero());
}

engine::Vector3 ScaleSequencerCommand::ToValue(engine::Vector3 current, engine::Vector3 fromValues,
                                               engine::Vector3 toValues) const {
    // With the start scale set at sequence start, "current" is the scale the
    // object had before that, so the scale comes back to it.
    const engine::Vector3 currentBase = _settings.setOnSequenceStart ? _savedScale : current;
    // For example, with a saved scale of 1, a start of 0 set by Init and scaleToCurrent on, the
    // end is 1 although the object stands at 0. toIsRelative then adds the start value to
    // whichever end was chosen.
    return (_settings.scaleToCurrent ? currentBase : toValues) +
           (_settings.toIsRelative ? FromValue(current, fromValues) : engine::Vector3::zero());
}

void ScaleSequencerCommand::Init() {
    engine::Transform* target = Target();
    if (!target) return;
    // Saved once, so a repeated Init returns to the first scale and start pose instead of adopting
    // one left by an animation.
    if (!_initialized) {
        _initialized = true;
        _savedScale = target->localScale;
        _start = FromValue(_savedScale, _settings.scaleFromValues);
    }
    target->localScale = _settings.setOnSequenceStart ? _start : _savedScale;
}

void ScaleSequencerCommand::SequenceTriggered() {
    engine::Transform* target = Target();
    // Reuses the start computed by the first Init; it is not worked out again from the scale the
    // object has now.
    if (target && _settings.setOnSequenceTriggered) target->localScale = _start;
}

void ScaleSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    Execute(_settings.scaleFromValues, _settings.scaleToValues, std::move(onCommandComplete));
}

void ScaleSequencerCommand::Execute(engine::Vector3 fromValues, engine::Vector3 toValues,
                                    std::function<void()> onComplete) {
    engine::Transform* target = Target();
    if (!target) {
        _tween.Kill();
        ReportNothingToDo(onComplete);
        return;
    }
    // Copied before the start is written below. Read after that, a scaleToCurrent end would pick
    // up the start value and the object would have nowhere to go.
    const engine::Vector3 current = target->localScale;
    const engine::Vector3 from = FromValue(current, fromValues);
    const engine::Vector3 to = ToValue(current, fromValues, toValues);
    target->localScale = from;
    auto tween = engine::Tweens::Scale(*target, to, _settings.duration);
    ApplyCommandEase(*tween, _settings.ease);
    _tween.Start(std::move(tween), std::move(onComplete));
}

void ScaleSequencerCommand::Restore() {
    // Only writes the saved scale; stopping a running tween is left to Disable.
    if (engine::Transform* target = Target()) target->localScale = _savedScale;
}

}  // namespace lexiburst
