#pragma once

#include "foundation/widgets/fade_on_input_text_ctrl.h"

namespace lexiburst {

// The text over the tutorial board that tells the player what to trace: it
// shows each step's description and keeps out of the way while a word is
// traced.
class TutorialDescriptionCtrl : public FadeOnInputTextCtrl {
protected:
    void SubscribeActions() override;
    void UnsubscribeActions() override;
    bool IsActive() const override;

private:
    void Deactivate();
};

}  // namespace lexiburst
