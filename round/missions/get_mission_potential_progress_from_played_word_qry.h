#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "round/missions/mission.h"

namespace lexiburst {

// What a traced word would add to a mission, for the HUD's preview and the
// idle hint's choice. 0 for a completed mission.
struct GetMissionPotentialProgressFromPlayedWordQry {
    static int Execute(const std::shared_ptr<Mission>& mission, const std::shared_ptr<PlayedWordDataModel>& word);
};

}  // namespace lexiburst
