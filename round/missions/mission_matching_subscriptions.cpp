/*
 * Ties one refresh callback to three events and holds the subscriptions until they are reset.
 */
#include "round/missions/mission_matching_subscriptions.h"

#include "board/events/game_events.h"

namespace lexiburst {

void MissionMatchingSubscriptions::Subscribe(const Refresh& refresh) {
    Unsubscribe();
    // Each handler captures its own copy of refresh, so the caller's function object need not
    // outlive this call.
    _levelConfigLoaded = GameEvents::LevelConfigLoaded.Add([refresh] { refresh(true); });
    _missionsAssigned = GameEvents::MissionsAssigned.Add([refresh] { refresh(false); });
    // Without a manager at this moment, _missionUpdated stays empty until Subscribe runs again.
    if (MissionManager* manager = MissionManager::Instance())
        _missionUpdated = manager->OnMissionUpdated.Add([refresh](const std::shared_ptr<Mission>&) { refresh(false); });
}

void MissionMatchingSubscriptions::Unsubscribe() {
    _levelConfigLoaded.Reset();
    _missionsAssigned.Reset();
    _missionUpdated.Reset();
}

}  // namespace lexiburst
