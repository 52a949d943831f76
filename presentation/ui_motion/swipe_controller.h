#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

enum class SwipeDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// Reports one swipe per touch: the first finger (the mouse when no finger
// is down), once it has moved more than minSwipeDistance screen pixels from
// where it began, and only while the pointer is not over the UI.
class SwipeController : public engine::Behaviour {
public:
    float minSwipeDistance = 50.0f;
    engine::Vector2 startTouchPosition;
    engine::Vector2 endTouchPosition;
    bool swipeDetected = false;

    engine::Event<engine::Vector2, engine::Vector2, SwipeDirection> OnSwipeDetected;
    engine::Event<> OnSwipeUp;
    engine::Event<> OnSwipeDown;
    engine::Event<> OnSwipeLeft;
    engine::Event<> OnSwipeRight;

    // Right or Left when the move is wider than high, else Up or Down: a
    // diagonal tie counts as vertical.
    static SwipeDirection DirectionOf(engine::Vector2 start, engine::Vector2 end);

protected:
    void Update() override;

private:
    void Begin(engine::Vector2 at);
    void Move(engine::Vector2 at);
};

}  // namespace lexiburst
