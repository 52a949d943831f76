#pragma once

#include <cstddef>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Keeps the level in progress saved while the player plays: after each
// played word and each board change, while the round has not ended and never
// in the tutorial. A request replaces a pending one; the save waits until no
// dynamic game element is moving, so a snapshot never catches tiles in
// mid-move, and then for the end of the frame.
class LevelProgressCtrl : public engine::Behaviour {
public:
    void RequestSave();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SaveWhenStill();

    engine::RoutineHandle _pending;
    std::size_t _playedToken = 0;
    std::size_t _modifiedToken = 0;
    bool _subscribed = false;
};

// Puts the saved played words of the level in progress back into the score
// state; nothing when there is no level in progress.
struct RestoreSavedPlayedWordsCmd {
    static void Execute();
};

}  // namespace lexiburst
