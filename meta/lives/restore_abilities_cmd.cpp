/*
 * Runs the restores due when a new day, week, month or year begins. A day runs the whole
 * DailyRestores list, while the longer periods restore only the periodically tracked stats. No
 * period triggers another: Year() does not run Month() or Day(), so a caller that needs several
 * calls each one.
 */
#include "meta/lives/restore_abilities_cmd.h"

#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "meta/lives/player_lives_progression_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

const std::array<RestoreAbilitiesCmd::Restore, 4>& RestoreAbilitiesCmd::DailyRestores() {
    // Daily() calls the entries in this order. The size is part of the type here and in the return
    // type, so a new restore means raising it in both places.
    static constexpr std::array<Restore, 4> restores{&RestorePowerupsAbilitiesCmd::Daily,
                                                     &RestorePlayerLivesAbilitiesCmd::Daily,
                                                     &RestoreChapterAbilitiesCmd::Daily,
                                                     &RestorePeriodicallyTrackedStatsCmd::Daily};
    return restores;
}

void RestoreAbilitiesCmd::Daily() {
    for (const Restore restore : DailyRestores()) restore();
}

void RestoreAbilitiesCmd::Weekly() { RestorePeriodicallyTrackedStatsCmd::Weekly(); }
void RestoreAbilitiesCmd::Monthly() { RestorePeriodicallyTrackedStatsCmd::Monthly(); }
void RestoreAbilitiesCmd::Yearly() { RestorePeriodicallyTrackedStatsCmd::Yearly(); }

void NewPlayerActivityTimePeriodCmd::Day() { RestoreAbilitiesCmd::Daily(); }
void NewPlayerActivityTimePeriodCmd::Week() { RestoreAbilitiesCmd::Weekly(); }
void NewPlayerActivityTimePeriodCmd::Month() { RestoreAbilitiesCmd::Monthly(); }
void NewPlayerActivityTimePeriodCmd::Year() { RestoreAbilitiesCmd::Yearly(); }

}  // namespace lexiburst
