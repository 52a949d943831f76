#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// A level goal as the invisible-hand dictionary sees it: the missions module
// adapts its missions to this.
class IWordDictionaryMission {
public:
    virtual ~IWordDictionaryMission() = default;
    virtual bool completed() const = 0;
    virtual std::string Title() const = 0;
    // The mission's progress-changed event; the handler is given the mission.
    virtual engine::EventToken AddProgressChanged(std::function<void(IWordDictionaryMission&)> handler) = 0;
    virtual void RemoveProgressChanged(engine::EventToken token) = 0;
};

// What the invisible-hand dictionary reads of the level's missions.
class IWordDictionaryMissionSource {
public:
    virtual ~IWordDictionaryMissionSource() = default;
    // The level's missions (empty for none).
    virtual std::vector<std::shared_ptr<IWordDictionaryMission>> Missions() const = 0;
    virtual bool AllMissionsComplete() const = 0;
    // The target letters of the level's letter missions (may be empty).
    virtual std::vector<std::string> GoalCharacters() const = 0;
};

// Where the missions module plugs its source in; none means a level without
// missions and goal letters. Main thread.
struct WordDictionaryMissions {
    static inline std::shared_ptr<IWordDictionaryMissionSource> Source;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Source = nullptr; });
};

}  // namespace lexiburst
