#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"
#include "engine/scene/object.h"
#include "round/missions/mission.h"

namespace lexiburst {

class MissionDisplayGeneratorCtrl;

// The gameplay scene's mission manager: the one place where the round adds
// progress to a mission, logs it and tells listeners.
class MissionManager : public Singleton<MissionManager> {
public:
    // The HUD's displays; set in the scene.
    engine::Ref<MissionDisplayGeneratorCtrl> missionDisplayGenerator;
    MissionDisplayGeneratorCtrl* MissionDisplayGenerator() const { return missionDisplayGenerator.Get(); }

    // Raised after a contribution that changed the mission's progress fraction.
    engine::Event<const std::shared_ptr<Mission>&> OnMissionUpdated;

    // Nothing for 0 or a completed mission.
    void ContributeMissionProgress(const std::shared_ptr<Mission>& mission, int progress);

    // Builds the HUD's mission displays, then shows the level-start panel
    // (or, in the tutorial, reveals them at once).
    void CreateMissionUI();
    void InitialiseLevel();
    // Every mission display back to its state without a traced word.
    void ResetMissionDisplay();
    void ClearMissionDisplay();
    // Lets every mission display preview what the traced word would bring.
    void CheckWordAgainstMissions(const std::shared_ptr<PlayedWordDataModel>& playedWord, WordState wordState);

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
