#pragma once

#include <memory>
#include <optional>
#include <string>

#include "round/constraints/level_constraint_data_model.h"

namespace lexiburst {

// Turns one configured constraint (id and JSON text) into its record.
struct LevelConstraintFactory {
    // nullptr for a null text or an unknown id. Malformed text logs an error
    // and gives an empty record, so a bad constraint never stops a level.
    static std::shared_ptr<LevelConstraintDataModel> Create(const std::string& id,
                                                            const std::optional<std::string>& json);

    // Each logs an error for a record with nothing in its list.
    static void ValidateBannedLetters(const LevelConstraintBannedLettersDataModel& record);
    static void ValidateBannedWordLengths(const LevelConstraintBannedWordLengthDataModel& record);
    static void ValidateBannedPowerups(const LevelConstraintBannedPowerupDataModel& record);
};

}  // namespace lexiburst
