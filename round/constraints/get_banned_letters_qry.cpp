/*
 * Turns the banned-letters constraint in force into lower-case single bytes, keeping the
 * configured order and duplicates.
 */
#include "round/constraints/get_banned_letters_qry.h"

#include <memory>

#include "round/constraints/level_constraint_data_model.h"
#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

std::vector<char> GetBannedLettersQry::Execute() {
    std::vector<char> banned;
    const auto constraint = std::dynamic_pointer_cast<LevelConstraintBannedLettersDataModel>(
        LevelConstraintsState::Find(LevelConstraintBannedLettersDataModel::Id));
    if (!constraint) return banned;
    for (const char16_t letter : constraint->letters) {
        // Dropped before the narrowing cast, which would turn 0x00E9 into a lone byte 0xE9, not a
        // character in UTF-8.
        if (letter >= 0x80) continue;
        const char c = static_cast<char>(letter);
        // Only ASCII capitals are folded: 'Q' is 81 - 65 + 97 = 113, 'q'.
        banned.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return banned;
}

}  // namespace lexiburst
