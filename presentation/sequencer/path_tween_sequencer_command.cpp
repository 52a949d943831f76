/*
 * Moves a transform along authored waypoints with a single tween. CreateInstance accepts a target
 * without a transform and passes null on, leaving Execute to deal with it. Execute builds the
 * tween, applies the authored options and gives it to _tween together with the completion
 * callback; Disable kills it.
 */
#include "presentation/sequencer/path_tween_sequencer_command.h"

#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

const engine::JsonFieldTable<PathTweenSequencerCommandSo>& PathTweenSequencerCommandSo::JsonFields() {
    using S = PathTweenSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("isSpeedBased", &S::isSpeedBased), engine::JsonField("delay", &S::delay),
        engine::JsonField("closePath", &S::closePath), engine::JsonField("updateType", &S::updateType),
        engine::JsonField("waypoints", &S::waypoints), engine::JsonField("pathType", &S::pathType),
        engine::JsonField("pathMode", &S::pathMode), engine::JsonField("resolution", &S::resolution),
        engine::JsonField("loopCount", &S::loopCount), engine::JsonField("loopType", &S::loopType));
    return table;
}

std::shared_ptr<ISequencerCommand> PathTweenSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    engine::Transform* transform = TweenPlayerSupport::TransformOf(target.Get());
    return std::make_shared<PathTweenSequencerCommand>(*this, transform ? transform->sceneObject() : nullptr);
}

void PathTweenSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::SceneObject* target = _target.Get();
    // A missing target and an empty waypoint list are treated alike: any tween from an earlier
    // Execute is killed and the callback goes to ReportNothingToDo.
    if (!target || _settings.waypoints.empty()) {
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    auto tween = engine::Tweens::Path(target->transform(), _settings.waypoints, _settings.duration);
    tween->SetPathType(_settings.pathType).SetPathMode(_settings.pathMode).SetResolution(_settings.resolution);
    tween->SetSpeedBased(_settings.isSpeedBased);
    ApplyCommandEase(*tween, _settings.ease);
    tween->SetDelay(_settings.delay);
    tween->SetClosed(_settings.closePath);
    // SetUpdate takes both values, so the tween's own unscaled-time setting is passed back to
    // change only the update type.
    tween->SetUpdate(_settings.updateType, tween->UnscaledTime());
    if (_settings.loopCount != 0) tween->SetLoops(_settings.loopCount, _settings.loopType);
    // Ownership moves to _tween here, so every option has to be set before this line.
    _tween.Start(std::move(tween), std::move(onCommandComplete));
}

}  // namespace lexiburst
