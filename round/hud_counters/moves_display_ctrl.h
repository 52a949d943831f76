#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/records/rect_transform_profile.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

// The moves-left counter. It moves aside for the level-constraint banner
// when the level has constraints, and shows the count only once a moves
// event says what it is.
class MovesDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<engine::Text> movesText;
    RectTransformProfile levelConstraintActiveProfile;
    RectTransformProfile defaultProfile;
    // When set, the counter shows only while it counts a level's moves: the
    // tutorial's first boards have none, and an empty or zero count would
    // read as a round already lost.
    engine::Ref<engine::CanvasGroup> countGroup;

    // Whether there are a level's moves to count.
    static bool CountsALevel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyLayoutForConstraints();
    void RefreshMoves();
    void RefreshVisibility();
};

}  // namespace lexiburst
