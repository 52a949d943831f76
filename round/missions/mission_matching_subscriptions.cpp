#include "round/missions/mission_matching_subscriptions.h"

#include "board/events/game_events.h"

namespace lexiburst {

void MissionMatchingSubscriptions::Subscribe(const Refresh& refresh) {
    Unsubscribe();
    _levelConfigToken = GameEvents::LevelConfigLoaded.Add([refresh] { refresh(true); });
    _missionsAssignedToken = GameEvents::MissionsAssigned.Add([refresh] { refresh(false); });
    if (MissionManager* manager = MissionManager::Instance()) {
        _manager = engine::Ref<MissionManager>(manager);
        _missionUpdatedToken = manager->OnMissionUpdated.Add([refresh](const std::shared_ptr<Mission>&) { refresh(false); });
    }
}

void MissionMatchingSubscriptions::Unsubscribe() {
    GameEvents::LevelConfigLoaded.Remove(_levelConfigToken);
    GameEvents::MissionsAssigned.Remove(_missionsAssignedToken);
    if (MissionManager* manager = _manager.Get()) manager->OnMissionUpdated.Remove(_missionUpdatedToken);
    _levelConfigToken = 0;
    _missionsAssignedToken = 0;
    _missionUpdatedToken = 0;
    _manager = {};
}

}  // namespace lexiburst
