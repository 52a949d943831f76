#pragma once

#include <functional>
#include <memory>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// How an anchored position flies along a quadratic arc. The arc flattens as
// start and end line up on an axis and as they come closer.
struct ArcAnchorSequencerCommandData {
    float Delay = 0.0f;
    float Duration = 0.5f;
    EaseUtils::EaseType Ease = EaseUtils::EaseType::InOutCubic;
    // "Enable 'Use Speed Instead of Duration' to use pixels per second movement"
    bool UseSpeedInsteadOfDuration = true;
    int Speed = 1500;  // UI units per second
    bool SetOnSequenceStart = false;      // "Sets the initial position at sequence start."
    bool SetOnSequenceTriggered = false;  // "Sets the initial position on sequence trigger"
    bool FromIsRelative = false;  // "Moves relative to the current position, rather than to a fixed value."
    bool MoveFromCurrent = false;
    engine::Vector2 MoveFromValues;
    bool MoveToCurrent = false;
    bool ToIsRelative = false;  // relative to the start point
    engine::Vector2 MoveToValues;
    float ArcWidth = 500.0f;   // "Perpendicular distance of the curve control point"
    float ArcWeight = 0.5f;    // "Moves the curve control point along start and end (0: start, 0.5: middle 1: end)"
    bool ScaleArcWidthAsAxesAlign = true;
    float AxisAlignDampeningFactor = 0.8f;
    float AxisAlignDampeningThreshold = 500.0f;
    bool ScaleArcWidthWithDistance = true;
    float DistanceThreshold = 750.0f;
    bool FlipArcDirection = false;

    static const engine::JsonFieldTable<ArcAnchorSequencerCommandData>& JsonFields();
};

struct ArcAnchorSequencerCommandSo : BaseSequencerCommandSo {
    ArcAnchorSequencerCommandData parameters;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<ArcAnchorSequencerCommandSo>& JsonFields();
};

class ArcAnchorSequencerCommand : public ISequencerCommand {
public:
    struct ArcLine {
        engine::Vector2 From;
        engine::Vector2 To;
    };

    ArcAnchorSequencerCommand(const ArcAnchorSequencerCommandData& parameters, engine::RectTransform& rect)
        : _parameters(parameters), _rect(&rect) {}

    void Init() override;
    void SequenceTriggered() override;
    // Along the arc between the authored values.
    void Execute(std::function<void()> onCommandComplete) override;
    // Between the caller's values in place of the authored ones; the flags
    // still apply.
    void Execute(engine::Vector2 from, engine::Vector2 to, std::function<void()> onComplete);
    void Restore() override;
    void Disable() override { _tween.Kill(); }

    // The line, control point and duration of the latest execution.
    const ArcLine& Line() const { return _arcLine; }
    engine::Vector2 ControlPoint() const { return _control; }
    float FlightDuration() const { return _duration; }

    ArcLine GetArcLine(engine::Vector2 current, engine::Vector2 fromValues, engine::Vector2 toValues) const;
    engine::Vector2 GetControlPoint(const ArcLine& line) const;

private:
    float GetDuration(const ArcLine& line, engine::Vector2 control);

    ArcAnchorSequencerCommandData _parameters;
    engine::Ref<engine::RectTransform> _rect;
    bool _initialized = false;
    bool _speedWarned = false;
    engine::Vector2 _savedPosition;
    ArcLine _arcLine;
    engine::Vector2 _control;
    float _duration = 0.0f;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
