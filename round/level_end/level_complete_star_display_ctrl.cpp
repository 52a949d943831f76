/*
 * Shows the running star count at the level's end. Configure resets it, each landed star raises it
 * by one with a pulse, and the celebration's completion event forces the final total.
 */
#include "round/level_end/level_complete_star_display_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

void LevelCompleteStarDisplayCtrl::OnEnable() {
    subscriptions() += GameEvents::OnLevelCelebrationStarsComplete.Add([this] { OnStarDisplayComplete(); });
}

void LevelCompleteStarDisplayCtrl::Configure(int starsEarned) {
    KillTween(false);
    // The objects stay hidden until the first star lands or the display completes.
    ShowObjects(false);
    _starsEarned = starsEarned;
    _starsDisplayed = 0;
    ShowCount(0);
}

void LevelCompleteStarDisplayCtrl::OnOrbitalStarLanded() {
    ShowObjects(true);
    ++_starsDisplayed;
    ShowCount(_starsDisplayed);
    onOrbitalStarLanded.Raise();
    // Stars can land faster than a pulse lasts, so the old one is dropped before the next starts.
    KillTween(false);
    if (engine::SceneObject* root = starLandedScaleRoot.Get())
        _tween = _pulsePlayer.Play(root, starLandedTweenData);
}

void LevelCompleteStarDisplayCtrl::OnStarDisplayComplete() {
    ShowObjects(true);
    // Covers stars that never landed: with 3 of 5 counted, the text still ends at 5.
    _starsDisplayed = _starsEarned;
    ShowCount(_starsEarned);
    KillTween(true);
    onStarDisplayComplete.Raise();
}

void LevelCompleteStarDisplayCtrl::ShowObjects(bool show) {
    for (const auto& object : objectsToEnableWhenHit)
        if (engine::SceneObject* live = object.Get()) live->SetActive(show);
}

void LevelCompleteStarDisplayCtrl::ShowCount(int count) {
    if (engine::Text* text = starsEarnedText.Get()) text->text = std::to_string(count);
}

void LevelCompleteStarDisplayCtrl::KillTween(bool complete) {
    if (_tween) _tween->Kill(complete);
    _tween.reset();
}

}  // namespace lexiburst
