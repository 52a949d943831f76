#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/core/reset_registry.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The scene's mission manager, as far as the board's modules call it. The
// round flow's manager implements it and installs itself while it lives;
// with none installed, progress goes nowhere.
class MissionManager {
public:
    virtual ~MissionManager() = default;

    virtual void ContributeMissionProgress(const std::shared_ptr<Mission>& mission, int amount) = 0;
    // Lets every mission display preview what the traced word would bring.
    virtual void CheckWordAgainstMissions(const std::shared_ptr<PlayedWordDataModel>& /*playedWord*/,
                                          WordState /*wordState*/) {}
    // Every mission display back to its state without a traced word.
    virtual void ResetMissionDisplay() {}

    // The installed manager, or nullptr. Not owned.
    static MissionManager* Instance() { return _instance; }
    static void SetInstance(MissionManager* instance) { _instance = instance; }

private:
    static inline MissionManager* _instance = nullptr;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace lexiburst
