/*
 * Runs a hint as one tween sequence per live target, all kept in one list. Showing and stopping
 * both complete the listed sequences before adding their own. hintStarted is raised once per hint,
 * while the tween events and hintCompleted are raised for each target.
 */
#include "board/tiles/tile_hint_ctrl.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/scale_tween_player.h"

namespace lexiburst {
namespace {

constexpr float kStopScaleDuration = 0.1f;

engine::TweenPtr MakeScale(engine::SceneObject& target, const ScaleTweenData& data) {
    return ScaleTweenPlayer{}.Play(&target, data);
}

}  // namespace

void TileHintCtrl::ShowHint(float duration, float delay) {
    if (targets.empty() || !scaleInTweenData || !scaleOutTweenData) return;
    // The old pulse is completed before hintStarted, so end events it raises come ahead of the new
    // hint's start.
    KillSequences();
    hintStarted.Raise();
    // The sequences are linked to their targets, not to this part, so each callback tests the
    // reference before raising an event.
    engine::Ref<TileHintCtrl> self(this);
    for (const auto& ref : targets) {
        engine::SceneObject* target = ref.Get();
        if (!target) continue;
        engine::TweenPtr scaleIn = MakeScale(*target, *scaleInTweenData);
        scaleIn->OnStart([self] {
            if (self) self->hintTweenInStarted.Raise();
        });
        scaleIn->OnComplete([self] {
            if (self) self->hintTweenInCompleted.Raise();
        });
        engine::TweenPtr scaleOut = MakeScale(*target, *scaleOutTweenData);
        scaleOut->OnStart([self] {
            if (self) self->hintTweenOutStarted.Raise();
        });
        scaleOut->OnComplete([self] {
            if (!self) return;
            self->hintTweenOutCompleted.Raise();
            // A handler of the event above may have destroyed this part, hence the second test.
            if (self) self->hintCompleted.Raise();
        });

        auto sequence = engine::Tweens::Sequence();
        sequence->AppendInterval(delay);
        sequence->Append(scaleIn);
        // With delay 0.5 and duration 2, scaling in starts at 0.5 s and scaling out 2 s after it
        // has ended.
        sequence->AppendInterval(duration);
        sequence->Append(scaleOut);
        sequence->SetLink(*target);
        _sequences.push_back(sequence);
    }
}

void TileHintCtrl::StopHint() {
    KillSequences();
    for (const auto& ref : targets) {
        engine::SceneObject* target = ref.Get();
        if (!target) continue;
        auto sequence = engine::Tweens::Sequence();
        sequence->Append(engine::Tweens::Scale(target->transform(), 1.0f, kStopScaleDuration));
        sequence->SetLink(*target);
        _sequences.push_back(sequence);
    }
}

void TileHintCtrl::OnDisable() { KillSequences(); }

void TileHintCtrl::KillSequences() {
    // Completing one may run callbacks that show or stop a hint again, so
    // work on a list of our own.
    auto running = std::move(_sequences);
    _sequences.clear();
    for (const auto& sequence : running) {
        if (sequence && sequence->IsActive()) sequence->Kill(true);
    }
}

}  // namespace lexiburst
