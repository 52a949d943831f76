/*
 * Builds the player's explanation of the level's constraints. Execute prefers the level's own
 * text; otherwise it has DescribeConstraint word each active record and joins the results. Powerup
 * names go through a replaceable function, with the id as fallback.
 */
#include "round/constraints/get_level_constraint_description_qry.h"

#include <memory>
#include <vector>

#include "engine/text/utf8.h"
#include "mechanics/powerups/powerup_queries.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_state.h"

namespace lexiburst {

namespace {

// The separator goes before each part but the first, so one part stands alone and none gives an
// empty text.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += ", ";
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string GetLevelConstraintDescriptionQry::ConfiguredPowerupDisplayName(const std::string& id) {
    const auto powerup = GetPowerupFromIdQry<>::Execute(id);
    return powerup ? powerup->name : std::string();
}

namespace {

// The function can be replaced or emptied, and calling an empty std::function throws, hence the
// test before the call.
std::string PowerupName(const std::string& id) {
    const auto& resolve = GetLevelConstraintDescriptionQry::PowerupDisplayName;
    if (!resolve) return id;
    std::string name = resolve(id);
    return name.empty() ? id : name;
}

// Empty for a record of a kind that has no description.
std::string DescribeConstraint(const LevelConstraintDataModel& constraint) {
    // The record's kind is found by casting, so a new kind of constraint needs its own branch
    // here. Banned lengths 3 and 4 come out as "No 3, 4 letter words".
    std::vector<std::string> parts;
    if (const auto* letters = dynamic_cast<const LevelConstraintBannedLettersDataModel*>(&constraint)) {
        for (char16_t letter : letters->letters) {
            std::string text;
            engine::AppendUtf8(text, letter);
            parts.push_back(std::move(text));
        }
        return "No " + Join(parts) + " letters";
    }
    if (const auto* powerups = dynamic_cast<const LevelConstraintBannedPowerupDataModel*>(&constraint)) {
        for (const auto& id : powerups->powerups) parts.push_back(PowerupName(id));
        return "No " + Join(parts) + " powerups";
    }
    if (const auto* lengths = dynamic_cast<const LevelConstraintBannedWordLengthDataModel*>(&constraint)) {
        for (int length : lengths->wordLengths) parts.push_back(std::to_string(length));
        return "No " + Join(parts) + " letter words";
    }
    return {};
}

}  // namespace

std::string GetLevelConstraintDescriptionQry::Execute() {
    // The level's own text is returned without consulting the constraint state.
    const auto& level = LevelState::ActiveLevel();
    if (level && level->levelConstraints && !level->levelConstraints->constraintDescription.empty())
        return level->levelConstraints->constraintDescription;

    std::vector<std::string> lines;
    for (const auto& [id, constraint] : LevelConstraintsState::Constraints()) {
        if (constraint) lines.push_back(DescribeConstraint(*constraint));
    }
    // A single line is returned without a line break, while lines "a" and "b" become "a\nb\n".
    // With no constraints the loop below adds nothing and the text is empty.
    if (lines.size() == 1) return lines.front();
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

}  // namespace lexiburst
