#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_value.h"

namespace lexiburst {

struct SessionLevelProgressionDataModel;

// Describes the round on its "Game_End" event: the missions and their
// progress, the powerups used, the multiplier and blocked cells of the
// level's starting board, the word statistics and the coins. Only keys the
// event lacks are added: what the sender put there stays. Main thread.
class GameEndDecorator final : public bfn::IAnalyticsDecorator {
public:
    void DecorateEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;

    // The middle of the played word lengths: the middle one of an odd count,
    // the mean of the two middle ones of an even count, halves going to the
    // even number. 0 for no lengths.
    static int MedianWordLength(const std::vector<int>& lengthsLongestFirst);

private:
    static void AddMissions(bfn::AnalyticsDictionary& payload);
    static void AddPowerups(bfn::AnalyticsDictionary& payload);
    static void AddBoardMechanics(bfn::AnalyticsDictionary& payload);
    static void AddWordStatistics(bfn::AnalyticsDictionary& payload, const SessionLevelProgressionDataModel& session);
    static void AddEconomy(bfn::AnalyticsDictionary& payload, const SessionLevelProgressionDataModel& session);

    // The number the next letter mission's keys get (letter_1, letter_2, ...).
    // Shared by every decorator: the game's events are decorated on the main
    // loop, one at a time.
    static inline std::int32_t _currentLetterGoalCounter = 1;
};

}  // namespace lexiburst
