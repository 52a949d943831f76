/*
 * Lists, as compile-time constants, the folder and file name of each module's save, and gathers
 * them in one array for code that must go through them all.
 */
#pragma once

#include <array>
#include <string_view>

namespace lexiburst {

// Where one module's progress lives: a folder below the persistent data
// folder and the file inside it.
struct SaveFile {
    // The views own no text; the constants below point at string literals, which last for the
    // whole run. Passing one to a service needs an explicit std::string.
    std::string_view directory;
    std::string_view fileName;
};

// Every save file of the game. The names are part of the players' data on
// their devices: never rename one.
struct SaveFiles {
    static constexpr SaveFile General{"general", "general-progression.json"};
    static constexpr SaveFile ChapterProgression{"chapter-progression", "chapter-progression.json"};
    static constexpr SaveFile LevelProgression{"level-progression", "level-progression.json"};
    static constexpr SaveFile DynamicDifficulty{"dynamic-difficulty", "dynamic-difficulty.json"};
    static constexpr SaveFile Mechanics{"mechanics", "mechanics-progression.json"};
    static constexpr SaveFile Powerups{"powerups", "powerups-progression.json"};
    static constexpr SaveFile Economy{"economy", "economy-progression.json"};
    static constexpr SaveFile Chests{"chests", "chests-progression.json"};
    static constexpr SaveFile Rewards{"rewards", "rewards-progression.json"};
    static constexpr SaveFile RoadmapProgression{"roadmap-progression", "roadmap-progression.json"};
    static constexpr SaveFile RateUs{"rate-us", "rate-us-progression.json"};
    // The file name cannot be derived from the folder: this one has no "-progression" ending,
    // while "player-lives" below does.
    static constexpr SaveFile PlayerStats{"player-stats", "player-stats.json"};
    static constexpr SaveFile PlayerLives{"player-lives", "player-lives-progression.json"};
    static constexpr SaveFile PlayerActivity{"player-activity", "player-activity-progression.json"};
    static constexpr SaveFile Leaderboards{"leaderboards", "leaderboards-progression.json"};
    // The capital E matters on file systems that tell case apart.
    static constexpr SaveFile AdsEnabled{"adsEnabled", "adsEnabled-progression.json"};

    // Size and element type are deduced from the list. A new constant must be added here by hand;
    // one left out still compiles but is missing from All.
    static constexpr std::array All{General,   ChapterProgression, LevelProgression, DynamicDifficulty,
                                    Mechanics, Powerups,           Economy,          Chests,
                                    Rewards,   RoadmapProgression, RateUs,           PlayerStats,
                                    PlayerLives, PlayerActivity,   Leaderboards,     AdsEnabled};
};

}  // namespace lexiburst
