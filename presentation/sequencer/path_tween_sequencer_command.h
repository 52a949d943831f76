/*
 * Declares the authored settings of a waypoint move and the command that plays them. The settings
 * object creates the command, which keeps its own copy of the settings, so later edits to the
 * authored object do not reach it. Only Execute and Disable act; the command neither sets a
 * position beforehand nor restores one afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/path_tween.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "presentation/sequencer/sequencer_command.h"
#include "presentation/sequencer/sequencer_command_tween.h"

namespace lexiburst {

// A move of the world position through waypoints. The step's target is the
// transform itself (a scene object or a UI rectangle); it is not validated.
struct PathTweenSequencerCommandSo : BaseSequencerCommandSo {
    float duration = 1.0f;
    // Linear unless authored otherwise; the optional may also be empty, and ApplyCommandEase
    // receives it as it is.
    std::optional<EaseUtils::EaseType> ease = EaseUtils::EaseType::Linear;
    bool isSpeedBased = false;
    float delay = 0.0f;
    bool closePath = false;
    engine::UpdateType updateType = engine::UpdateType::Normal;
    // If left empty, Execute starts no tween.
    std::vector<engine::Vector3> waypoints;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::PathMode pathMode = engine::PathMode::Full3D;
    int resolution = 10;
    int loopCount = 0;  // 0: loops are not set; -1: endless
    engine::LoopType loopType = engine::LoopType::Restart;

    std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const override;
    static const engine::JsonFieldTable<PathTweenSequencerCommandSo>& JsonFields();
};

class PathTweenSequencerCommand : public ISequencerCommand {
public:
    // Takes a pointer rather than a reference because null is allowed here; Execute checks for it.
    PathTweenSequencerCommand(const PathTweenSequencerCommandSo& settings, engine::SceneObject* target)
        : _settings(settings), _target(target) {}

    void Init() override {}
    void SequenceTriggered() override {}
    void Execute(std::function<void()> onCommandComplete) override;
    void Restore() override {}
    void Disable() override { _tween.Kill(); }

private:
    PathTweenSequencerCommandSo _settings;
    engine::Ref<engine::SceneObject> _target;
    SequencerCommandTween _tween;
};

}  // namespace lexiburst
