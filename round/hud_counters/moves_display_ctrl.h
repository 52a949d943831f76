#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/records/rect_transform_profile.h"

namespace engine {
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

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyLayoutForConstraints();
    void RefreshMoves();
};

}  // namespace lexiburst
