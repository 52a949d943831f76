#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The gameplay scene's mission manager: the one place where the round adds
// progress to a mission, logs it and tells listeners.
class MissionManager : public Singleton<MissionManager> {
public:
    // Raised after a contribution that changed the mission's progress fraction.
    engine::Event<const std::shared_ptr<Mission>&> OnMissionUpdated;

    // Nothing for 0 or a completed mission.
    void ContributeMissionProgress(const std::shared_ptr<Mission>& mission, int progress);

    // Builds the mission displays; the HUD's displays are not part of the
    // scene yet, so there is nothing to build.
    void CreateMissionUI();
    void InitialiseLevel();
    // Every mission display back to its state without a traced word.
    void ResetMissionDisplay() {}
    void ClearMissionDisplay() {}
    // Lets every mission display preview what the traced word would bring.
    void CheckWordAgainstMissions(const std::shared_ptr<PlayedWordDataModel>& /*playedWord*/,
                                  WordState /*wordState*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken _levelConfigToken = 0;
    engine::EventToken _createUiToken = 0;
};

}  // namespace lexiburst
