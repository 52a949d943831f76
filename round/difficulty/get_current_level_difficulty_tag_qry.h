#pragma once

#include <string>

namespace lexiburst {

inline constexpr const char* LevelDifficultyNormal = "level_difficulty_normal";
inline constexpr const char* LevelDifficultyHard = "level_difficulty_hard";
inline constexpr const char* LevelDifficultySuperHard = "level_difficulty_super_hard";

// The active level's difficulty tag; "level_difficulty_normal" without an
// active level, a tag or with an empty tag.
struct GetCurrentLevelDifficultyTagQry {
    static std::string Execute();
};

// Whether a tag has a look of its own (hard and super hard).
struct DifficultyTagIsSupportedQry {
    static bool Execute(const std::string& tag) { return tag == LevelDifficultyHard || tag == LevelDifficultySuperHard; }
};

}  // namespace lexiburst
