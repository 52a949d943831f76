/*
 * Turns the packaged comma-separated names text into rows and makes bot names from them.
 * LoadBotNames fills one shared list under the mutex, and AppendBotNames does the parsing for both
 * it and ParseBotNames. GetBotName loads the list if need be, then draws a row and a form;
 * GenerateBotName first draws whether to use the list at all. Draws are taken in a fixed order, so
 * the same generator state and list give the same name.
 */
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/text/invariant_text.h"
#include "foundation/random/random_utils.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"

namespace lexiburst {

namespace {

constexpr std::size_t kFieldCount = 6;

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty pieces are kept or dropped by `dropEmpty`. The pieces are views into `text`, so they must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, auto isSeparator, bool dropEmpty) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the end so that the last piece needs no separator after it: "a,b" yields
    // "a" at i = 1 and "b" at i = 3.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i])) continue;
        const auto piece = text.substr(start, i - start);
        if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
        start = i + 1;
    }
    return pieces;
}

// Draws only when the field does not parse, so a well-formed row uses no random numbers.
int NumberOr(std::string_view field, int min, int max, IRandomGenerator* random) {
    if (const auto parsed = engine::ParseInt32Invariant(Trimmed(field))) return *parsed;
    return RandomUtils::Range(min, max, random);
}

}  // namespace

std::vector<BotNameContainer> LeaderboardBotNameFactory::ParseBotNames(std::string_view text,
                                                                       IRandomGenerator* random) {
    std::vector<BotNameContainer> rows;
    rows.reserve(1000);
    AppendBotNames(text, rows, random);
    return rows;
}

void LeaderboardBotNameFactory::AppendBotNames(std::string_view text, std::vector<BotNameContainer>& rows,
                                               IRandomGenerator* random) {
    // A "\r\n" ending leaves an empty piece between its two characters, which is dropped here.
    const auto lines = Split(text, [](char c) { return c == '\n' || c == '\r'; }, true);
    for (const auto rawLine : lines) {
        const auto line = Trimmed(rawLine);
        if (line.empty()) continue;
        // Empty fields stay, or a blank column would shift the later ones to the left.
        const auto fields = Split(line, [](char c) { return c == ','; }, false);
        // Short rows are skipped whole; columns after the sixth are ignored.
        if (fields.size() < kFieldCount) continue;
        BotNameContainer row;
        row.botNameId = std::string(Trimmed(fields[0]));
        row.randomId = NumberOr(fields[1], 0, 1000, random);
        row.birthYear = NumberOr(fields[2], 1970, 2010, random);
        row.firstName = std::string(Trimmed(fields[3]));
        row.secondName = std::string(Trimmed(fields[4]));
        row.nickName = std::string(Trimmed(fields[5]));
        rows.push_back(std::move(row));
    }
}

void LeaderboardBotNameFactory::LoadBotNames(IRandomGenerator* random) {
    std::lock_guard lock(_mutex);
    if (_names) return;
    // Set before the read, so a missing or failing resource counts as loaded and is not tried
    // again until the reset clears it.
    _names.emplace();
    _names->reserve(1000);
    try {
        // Rows are added as they are read, so a failure keeps those before it.
        const auto text = engine::Resources::LoadText(LeaderboardConstants::BotNamesResource);
        if (text) AppendBotNames(*text, *_names, random);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

const std::vector<BotNameContainer>& LeaderboardBotNameFactory::BotNames() {
    // Gives the returned reference something to refer to while no list is loaded.
    static const std::vector<BotNameContainer> none;
    std::lock_guard lock(_mutex);
    return _names ? *_names : none;
}

std::string LeaderboardBotNameFactory::NameInForm(const BotNameContainer& row, int k) {
    switch (k) {
        case 0: return row.firstName + std::to_string(row.randomId);
        case 1: return row.firstName + std::to_string(row.birthYear);
        case 2: return row.secondName + std::to_string(row.randomId);
        case 3: return row.secondName + std::to_string(row.birthYear);
        case 4: return row.nickName + std::to_string(row.randomId);
        case 5: return row.nickName + std::to_string(row.birthYear);
        default: return row.nickName;
    }
}

std::string LeaderboardBotNameFactory::GetBotName(IRandomGenerator& random) {
    // No generator is passed, so filling in bad number fields leaves the caller's `random`
    // untouched.
    LoadBotNames();
    const auto& names = BotNames();
    if (names.empty()) return std::string();
    // Relies on Next leaving out its upper bound: 1000 rows give indices 0 to 999.
    const auto& row = names[static_cast<std::size_t>(random.Next(0, static_cast<int>(names.size())))];
    return NameInForm(row, random.Next(0, NameForms));
}

std::string GenerateBotName(const LeaderboardBotsConfigDataModel& config, IRandomGenerator& random) {
    // Drawn on both paths. With a threshold of 0.8, 0.9 gives a "User-" name and 0.5 one from the
    // list.
    const double u = random.NextDouble();
    if (u > config.sampling.botInitialisationConfig.generateUsernameProbability)
        return "User-" + std::to_string(random.Next(0, 10000000));
    return LeaderboardBotNameFactory::GetBotName(random);
}

}  // namespace lexiburst
