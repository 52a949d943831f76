/*
 * Shows the pointing hand and places it against a hint's button. Configure resets the drawing and
 * starts a coroutine that, a frame later, moves the hand's object to the target and then offsets,
 * mirrors and turns the drawing by anchor. The anchor lookups are pure functions of their
 * arguments.
 */
#include "mechanics/ftue/ftue_hand_ctrl.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "mechanics/ftue/ftue_data.h"

namespace lexiburst {

namespace {

struct AnchorLook {
    float rotation;
    float sign;
};

AnchorLook LookOf(HandAnchor anchor) {
    // The left corners use the right corners' angles negated, with a mirrored drawing: TopRight is
    // 140 with sign 1, TopLeft -140 with sign -1. None and Middle share TopRight's look.
    switch (anchor) {
        case HandAnchor::None: return {140.0f, 1.0f};
        case HandAnchor::TopLeft: return {-140.0f, -1.0f};
        case HandAnchor::TopMiddle: return {180.0f, 1.0f};
        case HandAnchor::TopRight: return {140.0f, 1.0f};
        case HandAnchor::Left: return {-90.0f, 1.0f};
        case HandAnchor::Middle: return {140.0f, 1.0f};
        case HandAnchor::Right: return {90.0f, 1.0f};
        case HandAnchor::BottomLeft: return {-45.0f, -1.0f};
        case HandAnchor::BottomMiddle: return {0.0f, 1.0f};
        case HandAnchor::BottomRight: return {45.0f, 1.0f};
    }
    return {140.0f, 1.0f};
}

}  // namespace

float FtueHandCtrl::Rotation(HandAnchor anchor) { return LookOf(anchor).rotation; }

float FtueHandCtrl::HorizontalSign(HandAnchor anchor) { return LookOf(anchor).sign; }

// For a 100 by 40 rect around a centred pivot, x is -50 and y is -20: TopLeft gives (-50, 20),
// Right gives (50, 0) and BottomRight gives (50, -20). The depth is passed through unchanged.
engine::Vector3 FtueHandCtrl::AnchoredPosition(HandAnchor anchor, const engine::Rect& rect, engine::Vector3 current) {
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    switch (anchor) {
        case HandAnchor::TopLeft: return {x, -y, current.z};
        case HandAnchor::TopMiddle: return {x + w / 2.0f, -y, current.z};
        case HandAnchor::TopRight: return {x + w, -y, current.z};
        case HandAnchor::Left: return {x, y + h / 2.0f, current.z};
        case HandAnchor::Right: return {x + w, y + h / 2.0f, current.z};
        case HandAnchor::BottomLeft: return {x, -(h + y), current.z};
        case HandAnchor::BottomMiddle: return {x + w / 2.0f, -(h + y), current.z};
        case HandAnchor::BottomRight: return {x + w, -(h + y), current.z};
        case HandAnchor::None:
        case HandAnchor::Middle: return current;
    }
    return current;
}

void FtueHandCtrl::Configure(const FtueData& data, engine::RectTransform& target) {
    if (!data.useHand) {
        Hide();
        return;
    }
    sceneObject()->SetActive(true);
    if (engine::SceneObject* visual = visualTransform.Get()) {
        visual->transform().localScale = {1.0f, 1.0f, 0.0f};
        visual->transform().SetLocalEulerAngles({});
    }
    // Drops a placement still pending for an earlier target, so that it cannot move the hand after
    // this one.
    StopRoutine(_placing);
    _placing = StartRoutine(PlaceNextFrame(data.handAnchor, &target));
}

void FtueHandCtrl::Hide() {
    // Without this, a placement already waiting for its frame could still run for a hint that is
    // over.
    StopRoutine(_placing);
    sceneObject()->SetActive(false);
}

engine::Routine FtueHandCtrl::PlaceNextFrame(HandAnchor anchor, engine::Ref<engine::RectTransform> target) {
    co_await engine::NextFrame{};
    engine::RectTransform* rect = target.Get();
    // The target may have been destroyed during the wait; the hand then stays where it was.
    if (!rect) co_return;
    engine::Vector3 at = rect->sceneObject()->transform().position();
    at.z = 0.0f;
    engine::Transform& own = transform();
    own.SetPosition(at);
    own.localPosition.z = 0.0f;
    engine::SceneObject* visual = visualTransform.Get();
    if (!visual) co_return;
    engine::Transform& drawing = visual->transform();
    drawing.localPosition = AnchoredPosition(anchor, rect->rect(), drawing.localPosition);
    // The absolute value keeps the result independent of an earlier mirroring: an x scale of -1
    // with sign -1 stays -1 instead of flipping back to 1.
    drawing.localScale.x = std::fabs(drawing.localScale.x) * HorizontalSign(anchor);
    drawing.SetLocalEulerAngles({0.0f, 0.0f, Rotation(anchor)});
}

}  // namespace lexiburst
