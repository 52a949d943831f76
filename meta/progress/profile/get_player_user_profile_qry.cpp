/*
 * Builds a new profile object from two saves: the statistics give the name, date, picture and
 * records, and the chapter progress gives the level. When the statistics are missing, those
 * members keep their defaults. The result is a snapshot, so a later change to the statistics needs
 * another call to show.
 */
#include "meta/progress/profile/get_player_user_profile_qry.h"

#include <exception>

#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

std::shared_ptr<UserProfileDataModel> GetPlayerUserProfileQry::Execute() {
    auto profile = std::make_shared<UserProfileDataModel>();
    profile->isPlayer = true;
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (stats) {
        profile->name = stats->playerName;
        // A saved date that names no day (a hand-edited file) shows as the
        // minimum date rather than failing the panel.
        try {
            profile->installDate = stats->installDate.DateTime();
        } catch (const std::exception&) {
            profile->installDate = engine::DateTime();
        }
        profile->profileImageId = stats->playerProfileImageName;
        profile->longestWord = stats->longestWordPlayed;
        profile->highestScore = stats->highestScorePlayed;
        profile->highestScoreWord = stats->highestScoreWordPlayed;
        profile->firstTryWins = stats->firstTryWins;
        // The set holds each word once, so its size is the number of distinct words.
        profile->uniqueWords = static_cast<int>(stats->wordsPlayed.size());
        profile->highestCombo = stats->highestCombo;
        profile->totalStars = stats->totalStarsCollected;
    }
    const auto& chapters = ChapterProgressionService::ProgressionData();
    // Completed levels plus one: 12 completed gives level 13, and none completed or no chapter
    // data gives level 1.
    profile->level = (chapters ? chapters->totalLevelProgress : 0) + 1;
    return profile;
}

}  // namespace lexiburst
