#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "mechanics/ftue/hand_anchor.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lexiburst {

struct FtueData;

// The hand that points at a hint's copied button. Its own object stands on
// the button's pivot; the drawing (visualTransform, its fingertip at its
// pivot, pointing up) goes to the anchor's edge or corner and turns to point
// at the button.
class FtueHandCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> visualTransform;

    // Degrees about the view axis, and the sign of the horizontal scale.
    static float Rotation(HandAnchor anchor);
    static float HorizontalSign(HandAnchor anchor);
    // The drawing's local position for the anchor, from the target's rect
    // (in the target's own units, around its pivot); None and Middle keep
    // the current one.
    static engine::Vector3 AnchoredPosition(HandAnchor anchor, const engine::Rect& rect, engine::Vector3 current);

    // Hidden unless the hint asks for the hand; otherwise shown at once and
    // placed at the target a frame later, once the target's layout stands.
    void Configure(const FtueData& data, engine::RectTransform& target);
    void Hide();

private:
    engine::Routine PlaceNextFrame(HandAnchor anchor, engine::Ref<engine::RectTransform> target);

    engine::RoutineHandle _placing;
};

}  // namespace lexiburst
