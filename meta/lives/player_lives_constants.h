#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct PlayerLivesConstants {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::PlayerLives.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::PlayerLives.fileName;
    static constexpr const char* PlayerLivesTimerKey = "PlayerLives";
    static constexpr const char* PlayerInfiniteLivesTimerKey = "PlayerInfiniteLives";
    static constexpr const char* InfiniteLivesRewardId = "infinite_lives";
};

// What the lives module tells its widgets. Listeners add themselves while
// shown and remove themselves when hidden.
struct PlayerLivesEvents {
    // After lives were added or spent and the save was asked for.
    static inline engine::Event<> OnLivesChanged;
    // Seconds left until the next life, every second of the refill countdown.
    static inline engine::Event<int> OnLivesRestoringTimerTick;
    static inline engine::Event<bool> InfiniteLivesActiveChanged;
    // Seconds left of the infinite-lives grant, every second.
    static inline engine::Event<int> OnInfiniteLivesTimerTick;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        OnLivesChanged.Clear();
        OnLivesRestoringTimerTick.Clear();
        InfiniteLivesActiveChanged.Clear();
        OnInfiniteLivesTimerTick.Clear();
    });
};

}  // namespace lexiburst
