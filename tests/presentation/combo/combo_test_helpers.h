/*
 * Supplies the combo tests with input and a way to observe output: builders for a played word and
 * a combo configuration, and a milestone effect that writes its calls to one shared log in the
 * order they come.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/combo/combo_state.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "presentation/combo/combo_milestone_ctrl.h"

namespace lexiburst::test {

// Returned by reference so that tests can clear it. As the function is inline, all sources that
// include it share the same list.
inline std::vector<std::string>& EffectLog() {
    static std::vector<std::string> log;
    return log;
}

// A milestone effect that only writes what it was asked to do.
class RecordingMilestoneCtrl : public ComboMilestoneCtrl {
public:
    explicit RecordingMilestoneCtrl(std::string label) : label(std::move(label)) {}
    // The overrides do not call the base class, so a recorder needs no outline or visual child.
    void MilestoneReached() override { EffectLog().push_back(label + " reached"); }
    void ProgressedWhileAtMilestone() override { EffectLog().push_back(label + " progressed"); }
    void ComboReset() override { EffectLog().push_back(label + " reset"); }
    void DespawnOutline() override { EffectLog().push_back(label + " despawn"); }
    std::string label;
};

// A played word whose path has one cell per letter, along row 0.
inline std::shared_ptr<PlayedWordDataModel> WordOfLength(int length) {
    auto word = std::make_shared<PlayedWordDataModel>();
    // Length 5 gives abcde in columns 0 to 4; length 0 leaves both word and path empty.
    for (int i = 0; i < length; ++i) {
        auto cell = std::make_shared<TileCellData>();
        cell->SetPosition(0, i);
        word->wordPath.push_back(cell);
        word->word += static_cast<char>('a' + i);
    }
    return word;
}

inline std::shared_ptr<ComboConfigDataModel> MilestoneConfig(std::vector<int> milestones, std::vector<bool> outlines,
                                                             std::vector<bool> texts) {
    auto config = std::make_shared<ComboConfigDataModel>();
    config->enabled = true;
    // The lists are stored as given, without matching their lengths, so a test can pass flags that
    // are short or empty.
    config->milestones = std::move(milestones);
    config->milestonesComboOutlinesEnabled = std::move(outlines);
    config->milestonesComboTextEnabled = std::move(texts);
    config->scorePerComboLevel = {10};
    return config;
}

}  // namespace lexiburst::test
