/*
 * Chooses the record type from the constraint id, parses the JSON text into it and logs an error
 * if its list is empty. Read absorbs parse failures, and validation only reports, so a known id
 * with a text gives a record even when the content is unusable.
 */
#include "round/constraints/level_constraint_factory.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/json/json_text.h"

namespace lexiburst {

namespace {

// The type name is used only in the error message; the record type comes from the template
// argument.
template <typename Record>
std::shared_ptr<Record> Read(const std::string& id, const std::string& json, const char* typeName) {
    auto record = std::make_shared<Record>();
    try {
        // Blank text and JSON null leave the record empty.
        engine::FromJsonText(json, *record);
    } catch (const std::exception&) {
        engine::Log::Error("Failed to deserialize json '" + json + "' for id '" + id + "' for type '" + typeName +
                           "'");
        // Parsing may have filled part of the record before it threw, so a fresh one replaces it
        // and no half-read list is put in force.
        record = std::make_shared<Record>();
    }
    return record;
}

}  // namespace

std::shared_ptr<LevelConstraintDataModel> LevelConstraintFactory::Create(const std::string& id,
                                                                         const std::optional<std::string>& json) {
    // A missing text ends here without an error, unlike a blank one, which goes on to give an
    // empty record and a logged error.
    if (!json) return nullptr;
    // Ids are compared exactly, including case: "BannedLetters" matches no branch and ends as
    // nullptr.
    if (id == LevelConstraintBannedLettersDataModel::Id) {
        auto record = Read<LevelConstraintBannedLettersDataModel>(id, *json,
                                                                  "lexiburst::LevelConstraintBannedLettersDataModel");
        // This also runs after a failed parse, so malformed text logs two errors: one for the
        // parse and one for the empty list.
        ValidateBannedLetters(*record);
        return record;
    }
    if (id == LevelConstraintBannedWordLengthDataModel::Id) {
        auto record = Read<LevelConstraintBannedWordLengthDataModel>(
            id, *json, "lexiburst::LevelConstraintBannedWordLengthDataModel");
        ValidateBannedWordLengths(*record);
        return record;
    }
    if (id == LevelConstraintBannedPowerupDataModel::Id) {
        auto record = Read<LevelConstraintBannedPowerupDataModel>(id, *json,
                                                                  "lexiburst::LevelConstraintBannedPowerupDataModel");
        ValidateBannedPowerups(*record);
        return record;
    }
    return nullptr;
}

// The record is const and nothing is returned: an empty list is logged, and Create still hands the
// record out.
void LevelConstraintFactory::ValidateBannedLetters(const LevelConstraintBannedLettersDataModel& record) {
    if (record.letters.empty())
        engine::Log::Error("'" + record.ID() + "' constraint has no banned letters, ie: is empty.");
}

void LevelConstraintFactory::ValidateBannedWordLengths(const LevelConstraintBannedWordLengthDataModel& record) {
    if (record.wordLengths.empty())
        engine::Log::Error("'" + record.ID() + "' constraint has no banned word lengths, ie: is empty.");
}

void LevelConstraintFactory::ValidateBannedPowerups(const LevelConstraintBannedPowerupDataModel& record) {
    if (record.powerups.empty())
        engine::Log::Error("'" + record.ID() + "' constraint has no banned powerups, ie: is empty.");
}

}  // namespace lexiburst
