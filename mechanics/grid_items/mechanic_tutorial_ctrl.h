#pragma once

#include <memory>

#include "engine/core/event.h"
#include "foundation/widgets/fade_on_input_text_ctrl.h"

namespace lexiburst {

class Mission;

// The one-time text that introduces a mechanic the first time a level uses
// it. It stays until the first progress of the mechanic's mission, and keeps
// out of the way while a word is traced or a target word shows.
class MechanicTutorialCtrl : public FadeOnInputTextCtrl {
public:
    // The mission whose first progress ends the text; none while idle.
    std::shared_ptr<Mission> targetMechanicMission;

    void ShowText() override;
    // Chooses the mechanic to introduce for the level that has just started.
    void OnLevelInitialised();

protected:
    void SubscribeActions() override;
    void UnsubscribeActions() override;
    bool IsActive() const override;

private:
    void Pause();
    void Unpause();
    void TurnTextOff();
    void OnTargetMissionProgressed();
    void StopListeningToMission();

    engine::Subscription _missionProgressed;
};

}  // namespace lexiburst
