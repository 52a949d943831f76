#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class SceneObject;
class Text;
struct Transform;
}  // namespace engine

namespace lexiburst {

// The star badge of the level-completed panel: it counts the celebration's
// stars as they land in it and shows the full count once the celebration
// ends, however it ended.
class LevelCompleteStarDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> starsEarnedText;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnableWhenHit;
    engine::Ref<engine::SceneObject> starLandedScaleRoot;
    PulseScaleToTargetTweenData starLandedTweenData;
    engine::Event<> onOrbitalStarLanded;
    engine::Event<> onStarDisplayComplete;

    // Back to "0" with the hit objects hidden, ready for the stars to land.
    void Configure(int starsEarned);
    void OnOrbitalStarLanded();
    void OnStarDisplayComplete();

    int StarsEarned() const { return _starsEarned; }
    int StarsDisplayed() const { return _starsDisplayed; }

protected:
    void OnEnable() override;
    void OnDestroy() override { KillTween(false); }

private:
    void ShowObjects(bool show);
    void ShowCount(int count);
    void KillTween(bool complete);

    int _starsEarned = 0;
    int _starsDisplayed = 0;
    PulseScaleToTargetTweenPlayer _pulsePlayer;
    engine::TweenPtr _tween;
};

}  // namespace lexiburst
