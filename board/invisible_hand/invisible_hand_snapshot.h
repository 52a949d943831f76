#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/invisible_hand/invisible_hand_rules_snapshot.h"
#include "board/model/candidate_board_data_model.h"

namespace lexiburst {

// A cell whose new tile waits for its letter, named by the tile it held when
// it was registered: a letter only lands on that very tile.
struct InvisibleHandWaitingCell {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::string tileGuid;

    bool operator==(const InvisibleHandWaitingCell&) const = default;
};

// Everything one run of the worker reads, fixed when it is published on the
// main thread and never changed after: the worker thread may keep it while
// the main thread registers the next board.
struct InvisibleHandSnapshot {
    std::shared_ptr<const CandidateBoardDataModel> candidate;
    std::vector<InvisibleHandWaitingCell> cellsWaitingForValues;
    std::vector<std::string> desiredLetters;
    // The level's rules as they stood when the board was registered.
    std::shared_ptr<const InvisibleHandRulesSnapshot> rules;
};

// A copy of the candidate that shares nothing mutable with it: the board and
// every queued mechanic are cloned. A candidate without a board keeps none.
std::shared_ptr<const CandidateBoardDataModel> CloneCandidateBoard(const CandidateBoardDataModel& candidate);

}  // namespace lexiburst
