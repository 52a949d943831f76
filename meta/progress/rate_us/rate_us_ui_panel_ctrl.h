#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
}

namespace lexiburst {

class RateUsStarButtonCtrl;

// Asks for one to five stars. The stars light up one by one and settle at
// the configured start; a tap chooses a rating, and submitting records it
// and, from the threshold up, opens the system's review.
class RateUsUIPanelCtrl : public UIPanelCtrl {
public:
    engine::Ref<engine::Button> submit;
    float animationStartDelay = 0.5f;  // seconds
    float perStarDelay = 0.1f;         // seconds
    std::vector<engine::Ref<RateUsStarButtonCtrl>> starCtrls;
    // An authored hook; nothing in the game raises it.
    engine::Event<int> RatingChanged;

    void SetRating(int newRating);
    void OnSubmitButtonPressed();

    int StartRating() const { return _startRating; }
    int Rating() const { return _rating; }
    bool HasSelectedRating() const { return hasSelectedRating; }
    bool StarAnimationRunning() const;

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    int StarCount() const { return static_cast<int>(starCtrls.size()); }
    RateUsStarButtonCtrl* Star(int index) const;
    void StartStarAnimation();
    void StopStarAnimation();
    engine::Routine StarAnimation();

    int _startRating = 0;
    int _rating = 0;
    engine::RoutineHandle _startAnim;
    bool hasSelectedRating = false;
    engine::Subscription _submitClicked;
    engine::Subscription _shown;
};

}  // namespace lexiburst
