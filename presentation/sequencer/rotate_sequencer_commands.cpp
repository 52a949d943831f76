/*
 * Turns an object's rotation from authored Euler angles. Init records the rotation the object had
 * and sets its initial pose, SequenceTriggered may set the start pose again, Execute tweens to an
 * end computed at that moment, and Restore writes the recorded rotation back. Init therefore has
 * to run before Restore. Two assets feed the same command class and differ in how they find the
 * object to turn.
 */
#include "presentation/sequencer/rotate_sequencer_commands.h"

#include <cmath>

#include "engine/json/json.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_json.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/command_object_validation.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

// fmod keeps the sign of its input, so a negative remainder is moved up by one full turn: -90
// gives 270, 725 gives 5 and -450 gives 270.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

const engine::JsonFieldTable<RotateSequencerCommandData>& RotateSequencerCommandData::JsonFields() {
    using D = RotateSequencerCommandData;
    static const auto table = engine::MakeJsonFields<D>(
        engine::JsonField("Duration", &D::Duration), engine::JsonField("Ease", &D::Ease),
        engine::JsonField("SetOnSequenceStart", &D::SetOnSequenceStart),
        engine::JsonField("SetOnSequenceTriggered", &D::SetOnSequenceTriggered),
        engine::JsonField("FromIsRelative", &D::FromIsRelative),
        engine::JsonField("RotateFromCurrent", &D::RotateFromCurrent),
        engine::JsonField("RotateFromValues", &D::RotateFromValues),
        engine::JsonField("RotateToCurrent", &D::RotateToCurrent), engine::JsonField("ToIsRelative", &D::ToIsRelative),
        engine::JsonField("RotateToValues", &D::RotateToValues));
    return table;
}

const engine::JsonFieldTable<RotateSequencerCommandSo>& RotateSequencerCommandSo::JsonFields() {
    using S = RotateSequencerCommandSo;
    // The settings sit one level down, under "parameters", and are read through the table of
    // RotateSequencerCommandData.
    static const auto table = engine::MakeJsonFields<S>(engine::JsonField("parameters", &S::parameters));
    return table;
}

std::shared_ptr<ISequencerCommand> RotateSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<RotateSequencerCommand>(
        parameters, CommandObjectValidation::GetRectTransformFromObject(target).sceneObject());
}

const engine::JsonFieldTable<RotateTransformSequencerCommandSo>& RotateTransformSequencerCommandSo::JsonFields() {
    using S = RotateTransformSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(engine::JsonField("parameters", &S::parameters));
    return table;
}

std::shared_ptr<ISequencerCommand> RotateTransformSequencerCommandSo::CreateInstance(
    const SequencerTarget& target) const {
    engine::Transform* transform = TweenPlayerSupport::TransformOf(target.Get());
    // A target without a transform is not an error here: the command gets a null object, and its
    // methods then leave the rotation alone.
    return std::make_shared<RotateTransformSequencerCommand>(parameters, transform ? transform->sceneObject() : nullptr);
}

engine::Vector3 RotateSequencerCommand::CurrentRotation() const {
    const engine::SceneObject* target = _target.Get();
    if (!target) return {};
    const engine::Vector3 angles = target->transform().eulerAngles();
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

// The two flags are independent and add up per axis. With a current angle of 30 and an authored
// 10, the result is 10 with no flag, 40 with FromIsRelative, 30 with RotateFromCurrent and 60 with
// both. The sum is not wrapped again.
engine::Vector3 RotateSequencerCommand::FromValue() const {
    const engine::Vector3 current = CurrentRotation();
    return (_parameters.RotateFromCurrent ? current : _parameters.RotateFromValues) +
           (_parameters.FromIsRelative ? current : engine::Vector3::zero());
}

// A relative end is measured from FromValue, not directly from the current rotation: an authored
// end of 90 with a start value of 10 gives 100. Current angles are read at the time of the call,
// so the result can change as the object turns.
engine::Vector3 RotateSequencerCommand::ToValue() const {
    return (_parameters.RotateToCurrent ? CurrentRotation() : _parameters.RotateToValues) +
           (_parameters.ToIsRelative ? FromValue() : engine::Vector3::zero());
}

void RotateSequencerCommand::SetWorldRotation(engine::Vector3 eulerAngles) {
    if (engine::SceneObject* target = _target.Get())
        target->transform().SetRotation(engine::Quaternion::Euler(eulerAngles));
}

void RotateSequencerCommand::Init() {
    if (!_target) return;
    // The rotation is saved on the first Init only. A later Init, perhaps after the object has
    // turned, must not take the turned pose as the original, since Restore and the line below
    // depend on it.
    if (!_initialized) {
        _initialized = true;
        _savedRotation = CurrentRotation();
    }
    // The raw start values: neither current nor relative.
    SetWorldRotation(_parameters.SetOnSequenceStart ? _parameters.RotateFromValues : _savedRotation);
}

void RotateSequencerCommand::SequenceTriggered() {
    // Uses the authored angles as they are, like Init; the relative and from-current flags play no
    // part here.
    if (_parameters.SetOnSequenceTriggered) SetWorldRotation(_parameters.RotateFromValues);
}

void RotateSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::SceneObject* target = _target.Get();
    if (!target) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // The end is fixed here, once per execution. FromValue is not written to the object first; it
    // counts only inside ToValue, when the end is relative.
    auto tween = engine::Tweens::LocalRotate(target->transform(), ToValue(), _parameters.Duration,
                                             engine::RotateMode::Fast);
    tween->SetEase(EaseUtils::GetEaseFunction(_parameters.Ease));
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

void RotateSequencerCommand::Restore() {
    if (_target) SetWorldRotation(_savedRotation);
}

}  // namespace lexiburst
