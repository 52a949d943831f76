#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/model/found_word.h"
#include "engine/scene/object.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_functionality_ctrl.h"

namespace engine {
class CanvasGroup;
}

namespace lexiburst {

class SequencerCtrl;

struct FindTheWordPowerupResultsDataModel : BasePowerupsResultsDataModel {
    FoundWord selectedWord;
};

// How the powerup chooses among the board's words; the board, the
// dictionaries and the missions are handed in.
struct FindTheWordChoice {
    // Whether the word list finds a word.
    std::function<bool(const std::string&)> dictionaryFinds;
    // The labels of a word, lower case; none for an unknown word.
    std::function<const std::set<std::string>*(const std::string&)> tagsOf;
    // What playing the word would add to the level's missions.
    std::function<int(const FoundWord&)> missionProgressOf;

    // The words of the wanted lengths that the word list finds (with a label
    // set: that carry one of its labels); when none is, every word.
    std::vector<const FoundWord*> Candidates(const std::vector<FoundWord>& words,
                                             const FindTheWordPowerupConfigDataModel& config,
                                             const std::set<std::string>* labels) const;
    // The candidates that advance the missions most, in their order.
    std::vector<const FoundWord*> BestGroup(const std::vector<const FoundWord*>& candidates) const;
};

// Shows the player a word that is on the board, preferring those that
// advance the missions most. An empty board word set fails the powerup.
class FindTheWordPowerupFunctionalityCtrl : public PowerupFunctionalityCtrl {
public:
    engine::Routine DoPowerupFunctionality() override;

    // The labels of the invisible hand's labelled rules, or none.
    static std::optional<std::set<std::string>> LevelLabels(const FindTheWordPowerupConfigDataModel& config);
    // The choice over the scene's dictionaries and the level's missions.
    static FindTheWordChoice SceneChoice();
};

// Shows the chosen word as the target word, then hints it on the board.
class FindTheWordPowerupVisualsCtrl : public PowerupVisualsCtrl {
public:
    engine::Ref<engine::CanvasGroup> targetWordCanvasGroup;
    engine::Ref<SequencerCtrl> targetWordSequencer;

    engine::Routine DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel> results) override;
};

}  // namespace lexiburst
