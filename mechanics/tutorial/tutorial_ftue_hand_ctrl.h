#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/math/ease_utils.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace lexiburst {

struct TutorialStepFtueHandDataModel;

// The pointing hand that traces each tutorial step's word over the board,
// again and again, until the player touches the board; it comes back a
// little after the finger lifts.
class TutorialFtueHandCtrl : public engine::Behaviour {
public:
    struct HandSprite {
        engine::Ref<engine::SpriteRenderer> sprite;
        float targetAlpha = 1.0f;
    };

    // Moved along the path; shown only while the hand plays.
    engine::Ref<engine::SceneObject> handParent;
    std::vector<HandSprite> handSprites;
    // Added to each cell's position.
    engine::Vector3 pathOffset;
    EaseUtils::EaseType movementEase = EaseUtils::EaseType::Linear;
    bool active = false;
    bool previousFrameTouchInput = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HideHand();
    void SetUpStep();
    // Tweens killed, the hand invisible and every routine stopped.
    void StopStep();
    void StopTweens();
    void SetAlpha(float alpha);
    void FadeTo(float alpha, float duration);
    std::vector<engine::Vector3> BuildPath(const TutorialStepFtueHandDataModel& hand) const;
    engine::Routine HandLoop();
    engine::Routine RestartAfterInput();
};

}  // namespace lexiburst
