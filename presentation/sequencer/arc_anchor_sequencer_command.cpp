/*
 * Flies a UI rect's anchored position along a quadratic arc between two points worked out from
 * authored values and the rect's own position. Execute works out the line, control point and
 * duration afresh, places the rect at the start and gives the tween holder a 0 to 1 tween whose
 * callback evaluates the curve. The line is shared state: the first Init fills it and each Execute
 * replaces it, so Init has to run before SequenceTriggered and Restore can use what it saved. The
 * rect is looked up again at each step, and a rect that is gone is left alone.
 */
#include "presentation/sequencer/arc_anchor_sequencer_command.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"
#include "presentation/tweens/arc_path_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

const engine::JsonFieldTable<ArcAnchorSequencerCommandData>& ArcAnchorSequencerCommandData::JsonFields() {
    using D = ArcAnchorSequencerCommandData;
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // quoted names are the keys of the authored JSON: a member can be renamed without touching the
    // data, a key cannot.
    static const auto table = engine::MakeJsonFields<D>(
        engine::JsonField("Delay", &D::Delay), engine::JsonField("Duration", &D::Duration),
        engine::JsonField("Ease", &D::Ease), engine::JsonField("UseSpeedInsteadOfDuration", &D::UseSpeedInsteadOfDuration),
        engine::JsonField("Speed", &D::Speed), engine::JsonField("SetOnSequenceStart", &D::SetOnSequenceStart),
        engine::JsonField("SetOnSequenceTriggered", &D::SetOnSequenceTriggered),
        engine::JsonField("FromIsRelative", &D::FromIsRelative), engine::JsonField("MoveFromCurrent", &D::MoveFromCurrent),
        engine::JsonField("MoveFromValues", &D::MoveFromValues), engine::JsonField("MoveToCurrent", &D::MoveToCurrent),
        engine::JsonField("ToIsRelative", &D::ToIsRelative), engine::JsonField("MoveToValues", &D::MoveToValues),
        engine::JsonField("ArcWidth", &D::ArcWidth), engine::JsonField("ArcWeight", &D::ArcWeight),
        engine::JsonField("ScaleArcWidthAsAxesAlign", &D::ScaleArcWidthAsAxesAlign),
        engine::JsonField("AxisAlignDampeningFactor", &D::AxisAlignDampeningFactor),
        engine::JsonField("AxisAlignDampeningThreshold", &D::AxisAlignDampeningThreshold),
        engine::JsonField("ScaleArcWidthWithDistance", &D::ScaleArcWidthWithDistance),
        engine::JsonField("DistanceThreshold", &D::DistanceThreshold),
        engine::JsonField("FlipArcDirection", &D::FlipArcDirection));
    return table;
}

const engine::JsonFieldTable<ArcAnchorSequencerCommandSo>& ArcAnchorSequencerCommandSo::JsonFields() {
    using S = ArcAnchorSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(engine::JsonField("parameters", &S::parameters));
    return table;
}

// The validation throws for an unset target or one without a RectTransform, which is why the
// constructor can take a reference. The command keeps its own copy of the parameters, so later
// changes to this object do not reach it.
std::shared_ptr<ISequencerCommand> ArcAnchorSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    return std::make_shared<ArcAnchorSequencerCommand>(parameters,
                                                       CommandObjectValidation::GetRectTransformFromObject(target));
}

ArcAnchorSequencerCommand::ArcLine ArcAnchorSequencerCommand::GetArcLine(engine::Vector2 current,
                                                                         engine::Vector2 fromValues,
                                                                         engine::Vector2 toValues) const {
    ArcLine line;
    // From has to be settled first because a relative To is measured from it, not from the current
    // position. With current (100, 0), from values (50, 0) and FromIsRelative, From is (150, 0);
    // to values (0, 200) with ToIsRelative then give To (150, 200).
    line.From = (_parameters.MoveFromCurrent ? current : fromValues) +
                (_parameters.FromIsRelative ? current : engine::Vector2{});
    line.To = (_parameters.MoveToCurrent ? current : toValues) + (_parameters.ToIsRelative ? line.From : engine::Vector2{});
    return line;
}

engine::Vector2 ArcAnchorSequencerCommand::GetControlPoint(const ArcLine& line) const {
    // The world-space arc's control point, taken in the plane of the UI.
    ArcPathTweenData arc;
    // Copied field by field: an arc setting added to the parameters has no effect on the curve
    // until it is copied here as well. Delay, ease and speed stay out, as they shape the timing
    // and not the path.
    arc.arcWidth = _parameters.ArcWidth;
    arc.arcWeight = _parameters.ArcWeight;
    arc.scaleArcWidthAsAxesAlign = _parameters.ScaleArcWidthAsAxesAlign;
    arc.axisAlignDampeningFactor = _parameters.AxisAlignDampeningFactor;
    arc.axisAlignDampeningThreshold = _parameters.AxisAlignDampeningThreshold;
    arc.scaleArcWidthWithDistance = _parameters.ScaleArcWidthWithDistance;
    arc.distanceThreshold = _parameters.DistanceThreshold;
    arc.flipArcDirection = _parameters.FlipArcDirection;
    return ArcPathTweenPlayer::GetControlPoint({line.From, line.To}, arc).xy();
}

// In speed mode the time is the length from start to control to end, divided by the speed. From
// (0, 0) over (300, 400) to (600, 0) that is 500 + 500 = 1000 units, about 0.67 seconds at a speed
// of 1500. The two legs are never shorter than the curve, so the average speed along the arc does
// not exceed the authored one.
float ArcAnchorSequencerCommand::GetDuration(const ArcLine& line, engine::Vector2 control) {
    if (!_parameters.UseSpeedInsteadOfDuration) return _parameters.Duration;
    if (_parameters.Speed <= 0) {
        // A speed of 0 would give no finite flight: the authored duration serves.
        if (!_speedWarned) {
            // Set before logging and never cleared, so a command that runs repeatedly warns once.
            _speedWarned = true;
            engine::SceneObject* owner = _rect ? _rect->sceneObject() : nullptr;
            engine::Log::Warning("[Sequencer] The arc of \"" + (owner ? owner->name() : std::string("?")) +
                                 "\" is speed-based without a positive speed; it flies for its duration instead");
        }
        return _parameters.Duration;
    }
    // The control polygon's length stands for the arc's.
    return ((control - line.From).magnitude() + (line.To - control).magnitude()) /
           static_cast<float>(_parameters.Speed);
}

void ArcAnchorSequencerCommand::Init() {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    // Only the first Init samples the rect. Later ones may find it where a flight left it, and
    // sampling again would lose the position that Restore goes back to.
    if (!_initialized) {
        _initialized = true;
        _savedPosition = rect->anchoredPosition();
        _arcLine = GetArcLine(_savedPosition, _parameters.MoveFromValues, _parameters.MoveToValues);
    }
    // Written in both cases, so a repeated Init also takes the rect back from where an earlier run
    // left it.
    rect->SetAnchoredPosition(_parameters.SetOnSequenceStart ? _arcLine.From : _savedPosition);
}

void ArcAnchorSequencerCommand::SequenceTriggered() {
    engine::RectTransform* rect = _rect.Get();
    if (rect && _parameters.SetOnSequenceTriggered) rect->SetAnchoredPosition(_arcLine.From);
}

void ArcAnchorSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    Execute(_parameters.MoveFromValues, _parameters.MoveToValues, std::move(onCommandComplete));
}

void ArcAnchorSequencerCommand::Execute(engine::Vector2 fromValues, engine::Vector2 toValues,
                                        std::function<void()> onComplete) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        // An earlier flight is ended before the completion is dealt with, since no new tween will
        // take its place.
        _tween.Kill();
        ReportNothingToDo(onComplete);
        return;
    }
    // The current position must be read before the rect is moved to From below, or the relative
    // and current options would measure from the new place.
    _arcLine = GetArcLine(rect->anchoredPosition(), fromValues, toValues);
    _control = GetControlPoint(_arcLine);
    _duration = GetDuration(_arcLine, _control);
    // Placed at once and not by the tween, so the rect waits out any delay at the start point.
    rect->SetAnchoredPosition(_arcLine.From);

    const engine::Vector3 from(_arcLine.From), to(_arcLine.To), control(_control);
    // The callback holds copies of the points and its own reference to the rect, not the command.
    // A later Execute that replaces the line therefore cannot bend a flight already under way, and
    // the check inside covers a rect destroyed in mid-flight.
    engine::Ref<engine::RectTransform> target = _rect;
    auto tween = engine::Tweens::Virtual(0.0f, 1.0f, _duration, [target, from, to, control](float t) {
        if (!target) return;
        // The curve's rounding must not leave the flight a hair short of its end.
        target->SetAnchoredPosition(t == 1.0f ? to.xy() : ArcPathTweenPlayer::EvaluatePosition(from, to, control, t).xy());
    });
    tween->SetTarget(rect);
    tween->SetLink(*rect);
    tween->SetEase(EaseUtils::GetEaseFunction(_parameters.Ease));
    tween->SetDelay(_parameters.Delay);
    _tween.Start(std::move(tween), std::move(onComplete));
}

// Only puts the position back; ending a running flight is left to Disable.
void ArcAnchorSequencerCommand::Restore() {
    if (engine::RectTransform* rect = _rect.Get()) rect->SetAnchoredPosition(_savedPosition);
}

}  // namespace lexiburst
