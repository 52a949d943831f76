/*
 * Makes a complete leaderboard bot from config ranges and a random source, including a past it
 * never played. Execute draws the attributes first, derives the baseline from them and the install
 * date, and then copies the baseline into the running stats. Word list, picture names and guid
 * source are shared static state behind one mutex: InitializeOnMainThread fills the first two, and
 * readers copy a handle under the lock and work outside it. Without words or pictures a bot is
 * still made, with those fields left without a drawn value.
 */
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/dictionaries/word_dictionary_default.h"
#include "engine/text/guid.h"
#include "leaderboards_shop/leaderboards/calculate_leaderboard_bot_unique_words_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_maxed_rules.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {

namespace {

// Halves go to the even neighbour (the default rounding mode), the same on
// every machine.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::string CreateLeaderboardBotQry::NewGuid() {
    GuidSource source;
    {
        std::lock_guard lock(_mutex);
        // Copied so that the source runs outside the lock; it may then take its time or call back
        // into this class without blocking on it.
        source = _guidSource;
    }
    return source ? source() : engine::NewGuidText();
}

void CreateLeaderboardBotQry::SetGuidSource(GuidSource source) {
    std::lock_guard lock(_mutex);
    _guidSource = std::move(source);
}

void CreateLeaderboardBotQry::SetWords(std::shared_ptr<const WordList> words) {
    std::lock_guard lock(_mutex);
    _words = std::move(words);
}

void CreateLeaderboardBotQry::SetProfilePictureNames(std::vector<std::string> names) {
    std::lock_guard lock(_mutex);
    // Published as a new immutable list: a bot being made keeps the list it already took, whatever
    // is set meanwhile.
    _pictureNames = std::make_shared<const std::vector<std::string>>(std::move(names));
}

void CreateLeaderboardBotQry::InitializeOnMainThread() {
    LeaderboardBotNameFactory::LoadBotNames();
    std::vector<std::string> pictures;
    if (const auto visual = GetProfileVisualDataQry::Execute()) {
        // Called for its effect, as the result is dropped; the names are read only afterwards.
        visual->CachedProfilePictureSprites();
        pictures = visual->cachedProfilePictureNames;
    }
    SetProfilePictureNames(std::move(pictures));
    // The dictionary publishes its list whole; until then the draw is skipped.
    if (WordDictionaryDefault::Exists()) {
        const auto* dictionary = WordDictionaryDefault::Instance();
        if (dictionary && dictionary->DidLoadWordDictionary()) SetWords(dictionary->Words());
    }
}

// Returns an empty string, without using up a random draw, when no list is set or no word has that
// length.
std::string CreateLeaderboardBotQry::RandomWordOfLength(int length, IRandomGenerator& random) {
    std::shared_ptr<const WordList> words;
    {
        std::lock_guard lock(_mutex);
        words = _words;
    }
    if (!words) return {};
    const auto& byLength = words->WordCountsDictionary();
    const auto it = byLength.find(length);
    if (it == byLength.end() || it->second.empty()) return {};
    return std::string(it->second[static_cast<std::size_t>(random.Next(0, static_cast<int>(it->second.size())))]);
}

LeaderboardBotAttributesDataModel CreateLeaderboardBotQry::CreateBotAttributes(
    const BotInitialisationConfigDataModel& config, IRandomGenerator& random) {
    LeaderboardBotAttributesDataModel attributes;
    attributes.daysUntilChurn = Nearest(config.churnCohortDay.Sample(&random));
    // Anything that rounds below 3 becomes 2, so 0, 1 and 2 all give 2 while 3 stays 3; no bot is
    // due before its second day.
    if (attributes.daysUntilChurn < 3) attributes.daysUntilChurn = 2;
    attributes.percentageDaysPlayed = config.percentageDaysPlayed.Sample(&random);
    attributes.attemptsPerDay = config.attemptsPerDay.Sample(&random);
    attributes.starsPerWin = config.starsPerWin.Sample(&random);
    for (const auto& band : config.winRates)
        attributes.winRateBands.push_back(WinRateBand{band.minLevel, band.winRate.Sample(&random)});
    // CreateBotBaseline takes the distance between neighbouring bands, so they have to be in
    // ascending order.
    std::stable_sort(attributes.winRateBands.begin(), attributes.winRateBands.end(),
                     [](const WinRateBand& a, const WinRateBand& b) { return a.minLevel < b.minLevel; });
    // No bands would be 0 / 0; such a bot simply never wins.
    if (!attributes.winRateBands.empty()) {
        float sum = 0.0f;
        for (const auto& band : attributes.winRateBands) sum += band.winRate;
        attributes.winRate = sum / static_cast<float>(attributes.winRateBands.size());
    }
    // Expected stars per day: a win rate of 0.375 with 8 attempts a day and 2 stars per win scores
    // 6.
    attributes.botScore = attributes.winRate * attributes.attemptsPerDay * attributes.starsPerWin;
    return attributes;
}

LeaderboardBotBaselineDataModel CreateLeaderboardBotQry::CreateBotBaseline(
    const LeaderboardBotAttributesDataModel& attributes, const engine::DateTime& installTimestamp,
    const engine::DateTime& now, int maxLevel) {
    LeaderboardBotBaselineDataModel baseline;
    const auto elapsed = now - installTimestamp;
    // Both counts are at least 1, so a bot installed today still gets a day of play. Installed 10
    // days ago and playing half of them, it has 5 days played.
    const int days = std::max(1, static_cast<int>(elapsed.count() / engine::DateTime::TicksPerDay));
    const int daysPlayed = std::max(1, Nearest(static_cast<double>(attributes.percentageDaysPlayed) * days));
    const double attempts = static_cast<double>(daysPlayed) * attributes.attemptsPerDay;
    const double top = static_cast<double>(maxLevel);

    // The baseline's own share and then every band's span are both counted,
    // as the game has always credited a new bot.
    double winsF = std::floor(attempts * attributes.winRate);
    // A band spans the levels up to the next one, capped by the attempts; the last band takes all
    // attempts. With 80 attempts, bands from level 0 at 0.5 and from level 10 at 0.25 average
    // 0.375, so winsF starts at 30. The first band adds 10 × 0.5 = 5, the last 80 × 0.25 = 20,
    // giving 55. With a top level of 50 that is cut to 50.
    const auto& bands = attributes.winRateBands;
    for (std::size_t i = 0; i < bands.size() && attempts > 0; ++i) {
        const double span =
            i + 1 < bands.size() ? std::min(attempts, static_cast<double>(bands[i + 1].minLevel - bands[i].minLevel))
                                 : attempts;
        if (span > 0) {
            winsF += span * bands[i].winRate;
            if (winsF >= top) winsF = std::clamp(winsF, 0.0, std::max(0.0, top));
        }
    }
    baseline.totalWins = std::clamp(Nearest(winsF), 0, std::max(0, maxLevel));
    baseline.level = baseline.totalWins;
    // A bot without wins is given no attempts either, which also avoids dividing by zero.
    // Otherwise the quotient leads back to the attempts: 50 / (50 / 80) = 80.
    baseline.totalAttempts = winsF == 0.0 ? 0 : static_cast<int>(std::floor(winsF / (winsF / attempts)));
    baseline.allTimeStars = static_cast<int>(std::floor(static_cast<double>(attributes.starsPerWin) * baseline.totalWins));
    return baseline;
}

// Picks the last profile whose minLevel is reached. With profiles from 1, 20 and 50, level 30
// takes the one from 20, and level 0 falls back to the lowest. The pointer leads into the caller's
// vector and is valid only as long as that is; an empty vector gives null.
const BotStatProfileConfigDataModel* CreateLeaderboardBotQry::GetBotStatProfile(
    const std::vector<BotStatProfileConfigDataModel>& profiles, int level) {
    if (profiles.empty()) return nullptr;
    std::vector<const BotStatProfileConfigDataModel*> sorted;
    for (const auto& profile : profiles) sorted.push_back(&profile);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->minLevel < b->minLevel; });
    const BotStatProfileConfigDataModel* chosen = sorted.front();
    for (const auto* profile : sorted)
        if (profile->minLevel <= level) chosen = profile;
    return chosen;
}

std::shared_ptr<LeaderboardBotProgressionDataModel> CreateLeaderboardBotQry::Execute(
    const LeaderboardBotsConfigDataModel& config) {
    return Execute(config, LeaderboardsSimulationState::SimulationRandom(), LeaderboardsSimulationState::SimulationTime());
}

std::shared_ptr<LeaderboardBotProgressionDataModel> CreateLeaderboardBotQry::Execute(
    const LeaderboardBotsConfigDataModel& config, IRandomGenerator& random, const engine::DateTime& now) {
    const auto& init = config.sampling.botInitialisationConfig;
    std::shared_ptr<const std::vector<std::string>> pictures;
    {
        std::lock_guard lock(_mutex);
        pictures = _pictureNames;
    }

    auto bot = std::make_shared<LeaderboardBotProgressionDataModel>();

    // The order of the random draws from here on is part of the result: moving, adding or skipping
    // one changes everything drawn after it for the same random sequence.
    const int daysInstalled = Nearest(init.daysInstalledBeforeUser.Sample(&random));
    const engine::DateTime installed = now.AddDays(-static_cast<double>(daysInstalled));
    bot->installTimestamp.SetDateTime(installed);

    bot->attributes = CreateBotAttributes(init, random);
    auto& baseline = bot->baseline = CreateBotBaseline(bot->attributes, installed, now, config.levels.max);
    bot->monthlyLeaderboard = LeaderboardBotMonthlyLeaderboardDataModel{};

    if (const auto* profile = GetBotStatProfile(config.sampling.statProfiles, baseline.level)) {
        baseline.longestWordLength = static_cast<int>(profile->longestWord.Sample(&random));
        baseline.highestCombo = static_cast<int>(profile->highestCombo.Sample(&random));
        baseline.highestScoreWord = static_cast<int>(profile->highestScore.Sample(&random));
    }

    // Needs the length drawn from the stat profile just above, so it has to follow that step.
    baseline.longestWord = RandomWordOfLength(baseline.longestWordLength, random);

    // With rows from 0 attempts at 2 words and from 100 at 3, a bot with 80 attempts gets 160
    // words and one with 100 gets 300.
    baseline.uniqueWords =
        CalculateLeaderboardBotUniqueWordsQry::CalculateUniqueWords(config.uniqueWordsPerAttempt, baseline.totalAttempts);

    // The stats start out equal to the baseline, so the bot enters the simulation with its
    // invented past already counted.
    bot->stats.totalAttempts = baseline.totalAttempts;
    bot->stats.totalWins = baseline.totalWins;
    bot->stats.allTimeStars = baseline.allTimeStars;
    bot->stats.level = baseline.level;
    bot->stats.uniqueWords = baseline.uniqueWords;

    bot->guid = NewGuid();
    bot->name = GenerateBotName(config, random);
    if (pictures && !pictures->empty())
        bot->profilePictureId = (*pictures)[static_cast<std::size_t>(random.Next(0, static_cast<int>(pictures->size())))];

    // The days until churn count from the bot's creation, not from its backdated install.
    bot->churnStartDayTimestamp.SetDateTime(now);
    bot->isLocal = random.NextDouble() <= init.localPlayerProbability;
    // Judged by the wins just derived, which are also the bot's level, so a new bot can start out
    // maxed.
    bot->maxed = LeaderboardBotMaxedRules::MaxedAtCreation(bot->stats.totalWins, config.levels.max);
    bot->churned = false;
    return bot;
}

}  // namespace lexiburst
