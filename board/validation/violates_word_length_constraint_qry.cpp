/*
 * Finds the level's banned-length constraint by its Id and searches its list for the given length;
 * without that constraint, or with an empty list, no length is banned.
 */
#include "board/validation/violates_word_length_constraint_qry.h"

#include <algorithm>
#include <memory>

#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

bool ViolatesWordLengthConstraintQry::Execute(int wordLength) {
    const auto banned = std::dynamic_pointer_cast<LevelConstraintBannedWordLengthDataModel>(
        LevelConstraintsState::Find(LevelConstraintBannedWordLengthDataModel::Id));
    if (!banned) return false;
    return std::ranges::find(banned->wordLengths, wordLength) != banned->wordLengths.end();
}

}  // namespace lexiburst
