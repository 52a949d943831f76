#pragma once

#include <functional>
#include <memory>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// How a rotation turns, in Euler degrees. The from rule matters only as the
// base of a relative end.
struct RotateSequencerCommandData {
    float Duration = 0.5f;
    EaseUtils::EaseType Ease = EaseUtils::EaseType::InOutCubic;
    bool SetOnSequenceStart = false;
    bool SetOnSequenceTriggered = false;
    bool FromIsRelative = false;
    bool RotateFromCurrent = false;
    engine::Vector3 RotateFromValues;
    bool RotateToCurrent = false;
    bool ToIsRelative = false;
    engine::Vector3 RotateToValues;

    static const engine::JsonFieldTable<RotateSequencerCommandData>& JsonFields();
};

// Turns an object's rotation; the target is the object whose transform turns
// (none leaves the command idle).
class RotateSequencerCommand : public ISequencerCommand {
public:
    RotateSequencerCommand(const RotateSequencerCommandData& parameters, engine::SceneObject* target)
        : _parameters(parameters), _target(target) {}

    void Init() override;
    void SequenceTriggered() override;
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override;
    void Disable() override { _tween.Kill(); }

    // The world rotation's Euler angles, each in 0..360.
    engine::Vector3 CurrentRotation() const;
    engine::Vector3 FromValue() const;
    engine::Vector3 ToValue() const;

private:
    void SetWorldRotation(engine::Vector3 eulerAngles);

    RotateSequencerCommandData _parameters;
    engine::Ref<engine::SceneObject> _target;
    bool _initialized = false;
    engine::Vector3 _savedRotation;
    SequencerCommandTween _tween;
};

// The same turn on the step's target when that is a transform (a scene
// object or a UI rectangle); it is not validated.
using RotateTransformSequencerCommand = RotateSequencerCommand;

// On a validated UI rectangle.
struct RotateSequencerCommandSo : BaseSequencerCommandSo {
    RotateSequencerCommandData parameters;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<RotateSequencerCommandSo>& JsonFields();
};

struct RotateTransformSequencerCommandSo : BaseSequencerCommandSo {
    RotateSequencerCommandData parameters;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<RotateTransformSequencerCommandSo>& JsonFields();
};

}  // namespace lexiburst
