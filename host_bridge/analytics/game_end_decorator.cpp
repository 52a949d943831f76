/*
 * Fills the round's end event from state that other parts of the game keep. DecorateEvent first
 * adds missions, powerups and board cells, which need no session, and then word statistics and
 * economy values, which do. Values go in through TryAdd, so the first writer of a key wins. The
 * steps share little beyond the payload; the number for letter missions is static and starts again
 * with each event.
 */
#include "host_bridge/analytics/game_end_decorator.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "meta/economy/economy_constants.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/levels/chapters_state.h"
#include "mechanics/model/mechanic_type_names.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/game_stats.h"
#include "sdk/analytics/pipeline/analytics_event.h"

namespace lexiburst {
namespace {

// One row ties a mechanic to the two payload keys for its progress and its target amount. A
// collectable mission whose mechanic has no row adds nothing to the event and is logged instead.
struct CollectableKeys {
    MechanicType mechanic;
    const char* progress;
    const char* target;
};

// The reports know the butterflies as ladybirds: their keys keep that name.
constexpr CollectableKeys CollectableKeyTable[] = {
    {MechanicType::Box, "boxes_collected", "boxes_target"},
    {MechanicType::Apple, "apples_collected", "apples_target"},
    {MechanicType::Ice, "ice_collected", "ice_target"},
    {MechanicType::LetterApple, "letter_apples_collected", "letter_apples_target"},
    {MechanicType::Butterfly, "ladybirds_collected", "ladybirds_target"},
    {MechanicType::Scanner, "scanners_collected", "scanners_target"},
    {MechanicType::Camera, "cameras_collected", "cameras_target"},
};

// The live session comes first, and the copy cached for a revive stands in when there is none.
// Both can be null, so the caller has to check the result.
std::shared_ptr<SessionLevelProgressionDataModel> RoundSession() {
    if (auto session = LevelProgressionState::Session()) return session;
    return ReviveState::CachedReviveSessionLevelProgression;
}

// Serves the error text for a mission kind that AddMissions does not handle. Types other than
// these three fall back to the name from type_info, whose form depends on the compiler.
std::string TargetTypeName(std::type_index type) {
    if (type == typeid(std::string)) return engine::TypeName(typeid(std::string));
    if (type == typeid(int)) return engine::TypeName(typeid(int));
    if (type == typeid(MechanicType)) return engine::TypeName(typeid(MechanicType));
    return type.name();
}

// With the counter at 2 and the letter Q, this adds letter_2 with the value Q, then
// letter_2_collected and letter_2_target, and leaves the counter at 3.
void AddLetterMission(bfn::AnalyticsDictionary& payload, const LetterMission& mission, std::int32_t& counter) {
    const std::string& letter = mission.TargetValue();
    // An empty letter leaves before the counter moves, so it uses up no number.
    if (letter.empty()) return;
    const std::string baseKey = std::string("letter") + "_" + std::to_string(counter);
    // The n-th letter mission keeps its number even when its keys cannot be
    // added, so the ones after it are not reported under its name.
    ++counter;
    // A base key that is already there skips all three keys, so a letter set by someone else is
    // not paired with this mission's progress.
    if (payload.Contains(baseKey)) {
        engine::Log::Error(baseKey + " already added");
        return;
    }
    payload.TryAdd(baseKey, letter);
    payload.TryAdd(baseKey + "_collected", mission.Progress());
    payload.TryAdd(baseKey + "_target", mission.TargetAmount());
}

void AddCollectableMission(bfn::AnalyticsDictionary& payload, const CollectableMission& mission) {
    const MechanicType mechanic = mission.TargetValue();
    for (const auto& keys : CollectableKeyTable) {
        if (keys.mechanic != mechanic) continue;
        payload.TryAdd(keys.progress, mission.Progress());
        payload.TryAdd(keys.target, mission.TargetAmount());
        // Leaving at the match keeps the error below for mechanics without a row.
        return;
    }
    engine::Log::Error("[HandleCollectableMission] Need to handle: " + MechanicTypeName(mechanic));
}

}  // namespace

void GameEndDecorator::DecorateEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) return;
    bfn::AnalyticsDictionary& payload = analyticsEvent->Payload;
    const auto session = RoundSession();
    AddMissions(payload);
    AddPowerups(payload);
    AddBoardMechanics(payload);
    // The steps above read mission, powerup and level state, so they still report when no session
    // is left.
    if (!session) return;
    AddWordStatistics(payload, *session);
    AddEconomy(payload, *session);
}

void GameEndDecorator::AddMissions(bfn::AnalyticsDictionary& payload) {
    // The counter is static and keeps its value after an event, so without this line the next
    // event's first letter would not be letter_1.
    _currentLetterGoalCounter = 1;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (!mission) continue;
        if (const auto* letter = dynamic_cast<const LetterMission*>(mission.get())) {
            AddLetterMission(payload, *letter, _currentLetterGoalCounter);
        } else if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get())) {
            AddCollectableMission(payload, *collectable);
        } else if (dynamic_cast<const LevelScoreMission*>(mission.get())) {
            // The key carries no number: with several score missions, the first one's target
            // stays.
            payload.TryAdd("score_target", mission->TargetAmount());
        } else {
            engine::Log::Error("[SendGameEndEvent] TODO Condition ->: " + TargetTypeName(mission->TargetType()));
        }
    }
}

void GameEndDecorator::AddPowerups(bfn::AnalyticsDictionary& payload) {
    // Summed in 64 bits and clamped when added, so a total too large for the payload's 32 bits is
    // sent as INT32_MAX instead of wrapping.
    long long total = 0;
    for (const auto& [name, count] : GameStats::RoundStatsData.PowerUpsUsedDic()) {
        std::string key = name;
        // A powerup named a-b is reported under the key a_b_used.
        std::replace(key.begin(), key.end(), '-', '_');
        payload.TryAdd(key + "_used", count);
        total += count;
    }
    // A total of 0 leaves this key out, while the single powerup keys above are added even when
    // their count is 0.
    if (total > 0) payload.TryAdd("powerups_used", static_cast<std::int32_t>(std::min<long long>(total, INT32_MAX)));
}

void GameEndDecorator::AddBoardMechanics(bfn::AnalyticsDictionary& payload) {
    const int index = LevelState::ActiveLevelIndex;
    const auto& levels = ChaptersState::RawLevelsData;
    // An index past the chapter (a custom or stale level) has no board to read.
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return;
    const auto& entry = levels[static_cast<std::size_t>(index)];
    if (!entry || !entry->Data || !entry->Data->startingBoard) return;

    // Counted first and added after the walk, so a key the sender set keeps
    // its value instead of being counted on.
    int x3 = 0;
    int x2 = 0;
    bool blocked = false;
    // Holds the keys in the order the cells first show them. It decides both the order of adding
    // and which keys are added: a mechanic that is not on the board gets no key, rather than a 0
    // or false.
    std::vector<std::string> order;
    const auto noteFirst = [&order](const char* key) {
        if (std::find(order.begin(), order.end(), key) == order.end()) order.emplace_back(key);
    };
    for (const auto& cell : entry->Data->startingBoard->board.cells) {
        if (!cell) continue;
        for (const auto& [name, value] : cell->cellMechanics) {
            switch (EnumUtils::GetTypeFromString<MechanicType>(name)) {
                case MechanicType::Multiplier:
                    if (value == 3) {
                        ++x3;
                        noteFirst("x3");
                    } else if (value == 2) {
                        ++x2;
                        noteFirst("x2");
                    } else {
                        // Multipliers other than 2 and 3 are logged and left out of both counts.
                        engine::Log::Error("Unhandled cell multiplier value in analytics.");
                    }
                    break;
                // Blocked cells are reported as a flag, not as a count, so one cell gives the same
                // result as ten.
                case MechanicType::Blocked:
                    blocked = true;
                    noteFirst("blocked");
                    break;
                default:
                    break;
            }
        }
    }
    for (const auto& key : order) {
        if (key == "x3") payload.TryAdd(key, x3);
        if (key == "x2") payload.TryAdd(key, x2);
        if (key == "blocked") payload.TryAdd(key, blocked);
    }
}

// The middle is read by index, so the lengths must already be sorted. For 7, 6, 5, 4 the middle
// pair sums to 11, the floor 5 is odd and the result is 6; for 5, 4 the sum is 9, the floor 4 is
// even and the result is 4.
int GameEndDecorator::MedianWordLength(const std::vector<int>& lengths) {
    const std::size_t count = lengths.size();
    if (count == 0) return 0;
    if (count % 2 == 1) return lengths[count / 2];
    // One side is widened before the addition, so the sum cannot overflow an int.
    const long long sum = static_cast<long long>(lengths[count / 2 - 1]) + lengths[count / 2];
    // Both lengths are positive, so the half sits at sum / 2 + 0.5 when the
    // sum is odd; it then goes to the even one of its two neighbours.
    const long long floor = sum / 2;
    if (sum % 2 == 0) return static_cast<int>(floor);
    return static_cast<int>(floor % 2 == 0 ? floor : floor + 1);
}

void GameEndDecorator::AddWordStatistics(bfn::AnalyticsDictionary& payload,
                                         const SessionLevelProgressionDataModel& session) {
    // These pointers borrow the session's words and are used within this call only. Null entries
    // are dropped here, so the code below can dereference freely.
    std::vector<const PlayedWordDataModel*> words;
    for (const auto& word : session.playedWords)
        if (word) words.push_back(word.get());
    if (words.empty()) return;
    // Longest first, which puts the longest word at the front and gives MedianWordLength its
    // sorted input. The sort is stable, so among equally long words the one that comes first in
    // playedWords is reported.
    std::stable_sort(words.begin(), words.end(), [](const PlayedWordDataModel* a, const PlayedWordDataModel* b) {
        return a->word.size() > b->word.size();
    });
    std::vector<int> lengths;
    lengths.reserve(words.size());
    for (const auto* word : words) lengths.push_back(static_cast<int>(word->word.size()));
    payload.TryAdd("longest_word", words.front()->word);
    payload.TryAdd("longest_word_length", lengths.front());
    payload.TryAdd("median_word_length", MedianWordLength(lengths));
}

// Revives and spent coins come from the session, while the balance is read when the event is
// decorated.
void GameEndDecorator::AddEconomy(bfn::AnalyticsDictionary& payload, const SessionLevelProgressionDataModel& session) {
    payload.TryAdd("playons_used", session.sessionRevives);
    payload.TryAdd("balance", EconomyProgressionState::GetItemAmount(std::string(EconomyConstants::Currency_Coin)));
    payload.TryAdd("coins_spent", session.coinsSpent);
}

}  // namespace lexiburst
