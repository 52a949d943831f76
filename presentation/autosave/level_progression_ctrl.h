#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Keeps the level in progress saved while the round is played, so that a
// round the app closed on resumes where it stood: after each finished word,
// each board change (until the round has ended) and each finished powerup,
// never in the tutorial. A save waits until no dynamic game element moves,
// so it never catches tiles in mid-move, and then for the end of the frame.
// At start it puts a resumed round's played words and score back.
class LevelProgressionCtrl : public engine::Behaviour {
public:
    // Kept for the scene's settings; the save does not wait on it.
    float boardModifiedDelaySave = 1.0f;

    // Replaces a pending save by a new one.
    void Save();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void PlayedWordFinished();
    void BoardModified();
    // Neither cancels nor is cancelled by the other saves.
    void PowerupCompleted(const std::string& powerupId);
    engine::Routine SaveRoutine();

    engine::RoutineHandle _currentSaveCoroutine;
};

}  // namespace lexiburst
