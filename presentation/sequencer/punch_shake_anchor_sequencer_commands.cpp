/*
 * Turns authored punch and shake settings into commands that vibrate a UI rectangle's anchored
 * position. Both assets build the same command class and differ only in the starter function they
 * hand to it. CreateInstance copies the authored values into that starter, and no tween exists
 * until Execute calls it. The rectangle is held through a reference that can come back null, so
 * Execute checks it on each run.
 */
#include "presentation/sequencer/punch_shake_anchor_sequencer_commands.h"

#include "engine/json/json.h"
#include "engine/math/vector_json.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

const engine::JsonFieldTable<PunchAnchorSequencerCommandSo>& PunchAnchorSequencerCommandSo::JsonFields() {
    using S = PunchAnchorSequencerCommandSo;
    // Built on the first call and shared by later ones. The strings are the keys used in the asset
    // JSON, so a member can be renamed freely while changing a string changes the asset format.
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("punch", &S::punch), engine::JsonField("vibrato", &S::vibrato),
        engine::JsonField("elasticity", &S::elasticity), engine::JsonField("snapping", &S::snapping));
    return table;
}

std::shared_ptr<ISequencerCommand> PunchAnchorSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    engine::PunchSettings settings;
    settings.punch = engine::Vector3(punch);
    settings.vibrato = vibrato;
    settings.elasticity = elasticity;
    settings.snapping = snapping;
    // The starter runs later, on Execute, so it captures copies of the settings, duration and
    // ease. Capturing this instead would tie the command to the lifetime of the asset.
    return std::make_shared<PunchAnchorSequencerCommand>(
        CommandObjectValidation::GetRectTransformFromObject(target),
        [settings, duration = duration, ease = ease](engine::RectTransform& rect) -> engine::TweenPtr {
            auto tween = engine::Tweens::PunchAnchor(rect, duration, settings);
            ApplyCommandEase(*tween, ease);
            return tween;
        });
}

const engine::JsonFieldTable<ShakeAnchorSequencerCommandSo>& ShakeAnchorSequencerCommandSo::JsonFields() {
    using S = ShakeAnchorSequencerCommandSo;
    static const auto table = engine::MakeJsonFields<S>(
        engine::JsonField("duration", &S::duration), engine::JsonField("ease", &S::ease),
        engine::JsonField("strength", &S::strength), engine::JsonField("vibrato", &S::vibrato),
        engine::JsonField("randomness", &S::randomness), engine::JsonField("snapping", &S::snapping),
        engine::JsonField("fadeOut", &S::fadeOut), engine::JsonField("randomnessMode", &S::randomnessMode));
    return table;
}

std::shared_ptr<ISequencerCommand> ShakeAnchorSequencerCommandSo::CreateInstance(const SequencerTarget& target) const {
    engine::ShakeSettings settings;
    // One authored strength drives both x and y and leaves z still: 20 becomes (20, 20, 0).
    settings.strength = engine::Vector3{strength, strength, 0.0f};
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.snapping = snapping;
    settings.fadeOut = fadeOut;
    settings.randomnessMode = randomnessMode;
    return std::make_shared<ShakeAnchorSequencerCommand>(
        CommandObjectValidation::GetRectTransformFromObject(target),
        [settings, duration = duration, ease = ease](engine::RectTransform& rect) -> engine::TweenPtr {
            auto tween = engine::Tweens::ShakeAnchor(rect, duration, settings);
            ApplyCommandEase(*tween, ease);
            return tween;
        });
}

void VibrateAnchorSequencerCommand::Execute(std::function<void()> onCommandComplete) {
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        // With the rectangle gone, a vibration left from an earlier execution is killed, and the
        // callback goes to ReportNothingToDo because no tween will carry it.
        _tween.Kill();
        ReportNothingToDo(onCommandComplete);
        return;
    }
    // The starter builds a new tween for each execution, so no tween is reused between runs.
    _tween.Start(_starter(*rect), std::move(onCommandComplete));
}

}  // namespace lexiburst
