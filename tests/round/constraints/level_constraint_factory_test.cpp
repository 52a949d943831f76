/*
 * Runs one parameterised test over a table of constraint IDs and JSON texts, comparing the record
 * the factory makes and the exact errors it logs. Readable, empty and malformed texts all yield a
 * record for a known ID, while an absent text or an unknown ID yields none and logs nothing.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "round/constraints/level_constraint_factory.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// What a record holds, written out for comparison.
std::vector<std::string> Contents(const LevelConstraintDataModel& record) {
    // Turns the records into one comparable form by trying each concrete type in turn. A type not
    // listed here comes out as an empty list, so a new constraint kind needs its own branch.
    std::vector<std::string> out;
    // Letters are written as decimal code units, so "q" becomes "113" and "z" becomes "122".
    if (const auto* letters = dynamic_cast<const LevelConstraintBannedLettersDataModel*>(&record))
        for (char16_t letter : letters->letters) out.push_back(std::to_string(static_cast<int>(letter)));
    if (const auto* lengths = dynamic_cast<const LevelConstraintBannedWordLengthDataModel*>(&record))
        for (int length : lengths->wordLengths) out.push_back(std::to_string(length));
    if (const auto* powerups = dynamic_cast<const LevelConstraintBannedPowerupDataModel*>(&record))
        out = powerups->powerups;
    return out;
}

struct FactoryCase {
    const char* name;
    const char* id;
    // No value means there is no text at all, which is a different case from the text "null": the
    // first gives no record, the second an empty one.
    std::optional<std::string> json;
    bool expectRecord;
    std::vector<std::string> expectedContents;
    std::vector<std::string> expectedErrors;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const FactoryCase& c, std::ostream* out) { *out << c.name; }

class LevelConstraintFactoryTest : public test::EngineTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(LevelConstraintFactoryTest, Creates) {
    const FactoryCase& c = GetParam();
    const auto record = LevelConstraintFactory::Create(c.id, c.json);
    // Fatal, so a missing or unexpected record stops the case before its contents are compared.
    ASSERT_EQ(record != nullptr, c.expectRecord);
    if (record) {
        EXPECT_EQ(record->ID(), c.id);
        EXPECT_EQ(Contents(*record), c.expectedContents);
    }
    // The whole list is compared, so an extra error, a missing one or a changed order fails.
    EXPECT_EQ(log().Messages(LogLevel::Error), c.expectedErrors);
}

// These follow a failed read too, since the record left behind is empty.
const std::string kLettersEmpty = "'bannedLetters' constraint has no banned letters, ie: is empty.";
const std::string kLengthsEmpty = "'bannedWordLengths' constraint has no banned word lengths, ie: is empty.";
const std::string kPowerupsEmpty = "'bannedPowerups' constraint has no banned powerups, ie: is empty.";

// A text that cannot be read logs two errors, the failure quoting the text, ID and type, then the
// empty-list message. The last argument names each test after its case, so names must be unique
// and limited to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelConstraintFactoryTest,
    ::testing::Values(
        FactoryCase{"Letters", "bannedLetters", R"({"letters": ["q", "z"]})", true, {"113", "122"}, {}},
        FactoryCase{"Lengths", "bannedWordLengths", R"({"wordLengths": [3, 4]})", true, {"3", "4"}, {}},
        FactoryCase{"Powerups", "bannedPowerups", R"({"powerups": ["shuffle", "bomb"]})", true,
                    {"shuffle", "bomb"}, {}},
        FactoryCase{"EmptyObject", "bannedLetters", "{}", true, {}, {kLettersEmpty}},
        FactoryCase{"EmptyList", "bannedPowerups", R"({"powerups": []})", true, {}, {kPowerupsEmpty}},
        FactoryCase{"JsonNull", "bannedWordLengths", "null", true, {}, {kLengthsEmpty}},
        FactoryCase{"Malformed", "bannedWordLengths", R"({"wordLengths": [3,)", true, {},
                    {"Failed to deserialize json '{\"wordLengths\": [3,' for id 'bannedWordLengths' for type "
                     "'lexiburst::LevelConstraintBannedWordLengthDataModel'",
                     kLengthsEmpty}},
        FactoryCase{"WrongKind", "bannedWordLengths", R"({"wordLengths": ["three"]})", true, {},
                    {"Failed to deserialize json '{\"wordLengths\": [\"three\"]}' for id 'bannedWordLengths' for "
                     "type 'lexiburst::LevelConstraintBannedWordLengthDataModel'",
                     kLengthsEmpty}},
        FactoryCase{"LetterTooLong", "bannedLetters", R"({"letters": ["qu"]})", true, {},
                    {"Failed to deserialize json '{\"letters\": [\"qu\"]}' for id 'bannedLetters' for type "
                     "'lexiburst::LevelConstraintBannedLettersDataModel'",
                     kLettersEmpty}},
        FactoryCase{"NullText", "bannedLetters", std::nullopt, false, {}, {}},
        FactoryCase{"UnknownId", "bannedTiles", R"({"tiles": [1]})", false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
