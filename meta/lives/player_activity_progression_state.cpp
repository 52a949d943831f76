#include "meta/lives/player_activity_progression_state.h"

#include <stdexcept>

#include "engine/text/date_time.h"
#include "foundation/time/time_utils.h"
#include "meta/lives/player_activity_progression_service.h"
#include "meta/lives/restore_abilities_cmd.h"

namespace lexiburst {

void PlayerActivityProgressionState::CheckPlayerActivityTimedEvents() {
    handledFirstCheck = true;
    const auto& data = PlayerActivityProgressionData();
    bool newDay = true, newWeek = true, newMonth = true, newYear = true;
    // Every test is against the local calendar, so periods turn at local
    // midnight. A last check in the future (the clock was set back) is
    // compared the same way; one the calendar cannot hold (a damaged save)
    // belongs to no current period.
    try {
        const engine::DateTime lastSeen =
            TimeUtils::UnixSecondsToDateTime(data->lastSeenUnixEpochTimestamp, engine::DateTimeKind::Local);
        newDay = !TimeUtils::IsToday(lastSeen);
        newWeek = !TimeUtils::IsThisWeek(lastSeen);
        newMonth = !TimeUtils::IsThisMonth(lastSeen);
        newYear = !TimeUtils::IsThisYear(lastSeen);
    } catch (const std::out_of_range&) {
    }
    if (newDay) RestoreAbilitiesCmd::Daily();
    if (newWeek) RestoreAbilitiesCmd::Weekly();
    if (newMonth) RestoreAbilitiesCmd::Monthly();
    if (newYear) RestoreAbilitiesCmd::Yearly();
    data->lastSeenUnixEpochTimestamp = TimeUtils::NowUnixTimestampSeconds();
    PlayerActivityProgressionService::ProgressionService().MarkSaveDirty(false);
}

void PlayerActivityProgressionState::OnMinuteElapsed() {
    if (handledFirstCheck) CheckPlayerActivityTimedEvents();
}

const std::shared_ptr<PlayerActivityDataModel>& PlayerActivityProgressionState::PlayerActivityProgressionData() {
    return PlayerActivityProgressionService::ProgressionData();
}

}  // namespace lexiburst
