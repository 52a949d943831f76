#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "round/missions/mission_manager.h"

namespace lexiburst {

// The three occasions on which a tile's or a cell's matching part refreshes:
// a level load (with true), missions being assigned and a mission's progress
// changing (with false). The mission manager is heard only when one exists.
class MissionMatchingSubscriptions {
public:
    using Refresh = std::function<void(bool fromLevelConfigLoad)>;

    // Drops any earlier subscription first, so no handler is held twice.
    void Subscribe(const Refresh& refresh);
    void Unsubscribe();

private:
    engine::Subscription _levelConfigLoaded;
    engine::Subscription _missionsAssigned;
    engine::Subscription _missionUpdated;
};

}  // namespace lexiburst
