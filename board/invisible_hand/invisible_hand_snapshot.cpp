/*
 * Deep-copies a candidate board so that a run can read it while the original goes on changing. The
 * board and both mechanic lists are cloned item by item, and the amounts are copied by assignment.
 */
#include "board/invisible_hand/invisible_hand_snapshot.h"

namespace lexiburst {

namespace {

std::vector<std::shared_ptr<MechanicValueDataModel>> CloneMechanics(
    const std::vector<std::shared_ptr<MechanicValueDataModel>>& mechanics) {
    std::vector<std::shared_ptr<MechanicValueDataModel>> copies;
    copies.reserve(mechanics.size());
    // Null entries are kept as null, so the copy has the same length and order.
    for (const auto& mechanic : mechanics) copies.push_back(mechanic ? mechanic->Clone() : nullptr);
    return copies;
}

}  // namespace

std::shared_ptr<const CandidateBoardDataModel> CloneCandidateBoard(const CandidateBoardDataModel& candidate) {
    auto copy = std::make_shared<CandidateBoardDataModel>();
    if (candidate.board) copy->board = candidate.board->Clone();
    copy->mechanicsQueue = CloneMechanics(candidate.mechanicsQueue);
    copy->boardMechanicAmounts = candidate.boardMechanicAmounts;
    copy->mechanicsToReposition = CloneMechanics(candidate.mechanicsToReposition);
    return copy;
}

}  // namespace lexiburst
