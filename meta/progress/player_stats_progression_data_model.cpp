/*
 * Maps the player's statistics to and from JSON through field tables, and clears their words and
 * period records for a fresh start. Each table is a function-local static, built on the first call
 * and shared from then on. The set of played words goes through a codec of its own, which stores
 * it as an array and checks each element on the way back.
 */
#include "meta/progress/player_stats_progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {
namespace {

using engine::Json;

// A set of words as a JSON array; null reads as an empty set.
struct WordSetCodec {
    static constexpr bool nullable = true;
    static Json Write(const std::set<std::string>& words, engine::JsonWriteContext&) {
        // Starting from an empty array, a set without words is still written as an array. The set
        // iterates in sorted order, so the order of play does not affect the output.
        Json out = engine::EmptyJsonArray();
        for (const auto& word : words) out.push_back(word);
        return out;
    }
    // Fills a local set and moves it over only at the end, so a throw on a bad element leaves the
    // caller's words as they were. Repeated entries collapse: an array holding "cat" twice reads
    // as one word.
    static void Read(const Json& json, std::set<std::string>& words) {
        std::set<std::string> read;
        if (!json.is_null()) {
            if (!json.is_array()) throw engine::JsonError("the words played are an array");
            for (std::size_t i = 0; i < json.size(); ++i) {
                if (!json[i].is_string()) throw engine::JsonError("a word played is a text").InElement(i);
                read.insert(json[i].get<std::string>());
            }
        }
        words = std::move(read);
    }
};

}  // namespace

using engine::JsonField;

const engine::JsonFieldTable<PeriodicallyTrackedStats>& PeriodicallyTrackedStats::JsonFields() {
    using M = PeriodicallyTrackedStats;
    // The strings are the keys in the JSON; renaming one would cut existing data off from its
    // member.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("longestWordPlayed", &M::longestWordPlayed),
        JsonField("highestScoreWordPlayed", &M::highestScoreWordPlayed),
        JsonField("highestScorePlayed", &M::highestScorePlayed), JsonField("highestCombo", &M::highestCombo));
    return table;
}

const engine::JsonFieldTable<PlayerStatsProgressionDataModel>& PlayerStatsProgressionDataModel::JsonFields() {
    using M = PlayerStatsProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("playerName", &M::playerName),
        JsonField("installDate", &M::installDate), JsonField("playerProfileImageName", &M::playerProfileImageName),
        JsonField("playerProfileOpened", &M::playerProfileOpened),
        JsonField("playerProfileFtueSeen", &M::playerProfileFtueSeen),
        JsonField("totalStarsCollected", &M::totalStarsCollected),
        JsonField("longestWordPlayed", &M::longestWordPlayed),
        JsonField("highestScoreWordPlayed", &M::highestScoreWordPlayed),
        JsonField("highestScorePlayed", &M::highestScorePlayed), JsonField("firstTryWins", &M::firstTryWins),
        JsonField("highestCombo", &M::highestCombo), JsonField<WordSetCodec>("wordsPlayed", &M::wordsPlayed),
        JsonField("gamesPlayed", &M::gamesPlayed), JsonField("dailyStats", &M::dailyStats),
        JsonField("weeklyStats", &M::weeklyStats), JsonField("monthlyStats", &M::monthlyStats),
        JsonField("yearlyStats", &M::yearlyStats));
    return table;
}

// Clears the played words, the two lifetime words and the four periods. The lifetime numbers are
// not touched here: on a newly constructed model their member initialisers have already made them
// 0.
void PlayerStatsProgressionDataModel::Initialise() {
    wordsPlayed.clear();
    longestWordPlayed.clear();
    highestScoreWordPlayed.clear();
    RestoreDaily();
    RestoreWeekly();
    RestoreMonthly();
    RestoreYearly();
}

// The set and the strings are never null in memory, and a null in the file
// leaves them as constructed (empty); nothing is left to mend here.
void PlayerStatsProgressionDataModel::Validate() { ProgressionDataModel::Validate(); }

}  // namespace lexiburst
