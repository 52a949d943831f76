#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_data_model.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

class WordList;

// Creates one simulated opponent: an install date, behaviour drawn from the
// config, a history that fits it, a name and a picture. Every draw comes
// from one generator in a fixed order, so a saved generator state resumes
// the same bots.
//
// The words, the names and the pictures come from engine resources and
// scene objects, which only the main thread may touch: InitializeOnMainThread
// takes what a run needs beforehand, and creation on the simulation thread
// only reads it.
struct CreateLeaderboardBotQry {
    using GuidSource = std::function<std::string()>;
    using WordSource = std::function<std::shared_ptr<const WordList>()>;

    // The simulation's generator and time.
    static std::shared_ptr<LeaderboardBotProgressionDataModel> Execute(const LeaderboardBotsConfigDataModel& config);
    static std::shared_ptr<LeaderboardBotProgressionDataModel> Execute(const LeaderboardBotsConfigDataModel& config,
                                                                       IRandomGenerator& random,
                                                                       const engine::DateTime& now);

    // Loads the bot names and takes the profile pictures' names and the
    // default dictionary's published words. Main thread.
    static void InitializeOnMainThread();

    // Where guids come from (engine::NewGuidText unless set; an empty
    // function restores it). Never the simulation's generator: guids must
    // be unique across runs that replay the same draws.
    static void SetGuidSource(GuidSource source);
    // The words the longest-word draw picks from; none skips the draw.
    static void SetWords(std::shared_ptr<const WordList> words);
    static void SetProfilePictureNames(std::vector<std::string> names);

    // One of the primed words of exactly that many letters, drawn from the
    // generator; empty (and no draw) when there are no words or none that
    // long. Bots' longest words and their daily upgrades both come from here.
    static std::string RandomWordOfLength(int length, IRandomGenerator& random);

    // The steps, for their own tests.
    static LeaderboardBotAttributesDataModel CreateBotAttributes(const BotInitialisationConfigDataModel& config,
                                                                 IRandomGenerator& random);
    static LeaderboardBotBaselineDataModel CreateBotBaseline(const LeaderboardBotAttributesDataModel& attributes,
                                                             const engine::DateTime& installTimestamp,
                                                             const engine::DateTime& now, int maxLevel);
    // The last profile whose minLevel the level reaches, else the first;
    // none when there are no profiles.
    static const BotStatProfileConfigDataModel* GetBotStatProfile(
        const std::vector<BotStatProfileConfigDataModel>& profiles, int level);

private:
    static std::string NewGuid();

    static inline std::mutex _mutex;
    static inline GuidSource _guidSource;
    static inline std::shared_ptr<const WordList> _words;
    static inline std::shared_ptr<const std::vector<std::string>> _pictureNames;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _guidSource = nullptr;
        _words.reset();
        _pictureNames.reset();
    });
};

}  // namespace lexiburst
