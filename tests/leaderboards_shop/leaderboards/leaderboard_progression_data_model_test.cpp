/*
 * Checks the saved leaderboard record and what is read from it: the JSON layout, loading, copying,
 * the simulation's clock and random generator, and the typed config. Most tests fill a model or
 * write a save file, pass it through the service or the JSON conversion, and compare the result
 * with the source. The service loads its data on first use, so a save file has to exist before
 * ProgressionData() is called. The last test compares the packaged config with its typed record,
 * member by member.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/start_up/app_state.h"
#include "engine/text/date_time.h"
#include "foundation/persistence/progression_service.h"
#include "leaderboards_shop/leaderboards/get_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/get_league_tier_config_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"
#include "tests/support/local_zone.h"

namespace lexiburst {
namespace {

using engine::Json;

// Binary mode keeps every byte, as the save test compares whole files. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing folders first. The stream is a temporary that closes at the end of its
// statement, so the text is on disk when this returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the keys in the object's own order, which lets the tests check the order in the file as
// well as the names.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class LeaderboardModelTest : public test::EngineTest {
protected:
    // Must match the folder and file name given to the second service in the reload test, or that
    // service would read a different file.
    std::filesystem::path SaveFile() { return dataDir() / "leaderboards" / "leaderboards-progression.json"; }

    // Two bots: one in the middle of a planned day, one in a league.
    static void FillFixture(LeaderboardProgressionDataModel& model) {
        // The values are chosen to be recognisable, so a member lost in saving or copying shows up
        // as a difference.
        model.initialised = true;
        model.unlocked = true;
        model.randomState = TrackedRandomState{7, 1234};
        model.lastLeaderboardUpdateTimestamp.SetDateTime(engine::DateTime(2026, 3, 10, 14, 0, 0));
        model.simulationHoursAdditive = 2;
        model.monthlyLeaderboardTimestamp.SetDateTime(engine::DateTime(2026, 3, 1));
        model.monthlyLeaderboardStarsEarned = 41;
        model.leaguesStarted = 3;
        model.leaguesFinished = 2;
        model.ftueSeen = true;

        auto planned = std::make_shared<LeaderboardBotProgressionDataModel>();
        planned->guid = "b-planned";
        planned->name = "Ann42";
        planned->profilePictureId = "avatar_3";
        planned->isLocal = true;
        planned->attributes.winRateBands = {WinRateBand{0, 0.75f}, WinRateBand{50, 0.5f}};
        planned->attributes.winRate = 0.625f;
        planned->activity = std::make_shared<LeaderboardBotActivityDataModel>();
        planned->activity->activeThisDay = true;
        // The active hours and the keys of the session plans below name the same two hours, 3 and
        // 17.
        planned->activity->dailyPlan.hoursActiveInDay = {3, 17};
        planned->activity->dailyPlan.upgrades.longestWord = "quartz";
        planned->activity->sessionPlans[3] = BotActivitySessionDataModel{4, 2, 5};
        planned->activity->sessionPlans[17] = BotActivitySessionDataModel{6, 3, 7};
        planned->stats.longestWord = "zebra";
        // Added first although its key sorts after a-leagued, so a container that sorts its keys
        // would be noticed.
        model.bots[planned->guid] = planned;

        auto leagued = std::make_shared<LeaderboardBotProgressionDataModel>();
        leagued->guid = "a-leagued";
        leagued->name = "User-1234567";
        // Being maxed is what makes IsActive() false for this bot after the reload.
        leagued->maxed = true;
        leagued->league = std::make_shared<LeaderboardBotLeagueDataModel>();
        leagued->league->leagueID = "league_gold";
        leagued->league->leagueStars = 90;
        leagued->league->pendingLeagueOutcome = LeagueOutcome::Promotion;
        model.bots[leagued->guid] = leagued;

        model.league = std::make_shared<LeagueProgressionDataModel>();
        model.league->leagueTierID = "league_gold";
        model.league->botsInLeague.Add("b-planned");
        model.league->botsInLeague.Add("a-leagued");
        model.league->pendingLeagueCompletionOutcome = LeagueOutcome::Demotion;
    }
};

TEST_F(LeaderboardModelTest, SavesAndReloadsByteForByteInInsertionOrder) {
    auto& service = LeaderboardsProgressionService::ProgressionService();
    FillFixture(*LeaderboardsProgressionService::ProgressionData());
    // Writes at once, so the file can be read on the next line.
    service.ForceSave();
    const std::string first = ReadFile(SaveFile());

    // A second service with its own memory, so everything checked below must have come from the
    // file.
    LeaderboardProgressionService<LeaderboardProgressionDataModel> reloaded("leaderboards",
                                                                             "leaderboards-progression.json");
    const auto& model = *reloaded.ProgressionData();
    ASSERT_EQ(model.bots.size(), 2u);
    // Bots keep the order they were added in, not the order of their keys.
    EXPECT_EQ(model.bots.begin()->first, "b-planned");
    const auto& planned = *model.bots.at("b-planned");
    ASSERT_NE(planned.activity, nullptr);
    EXPECT_EQ(planned.activity->sessionPlans.size(), 2u);
    EXPECT_EQ(planned.activity->sessionPlans.at(17).stars, 7);
    // Two active hours count as two sessions.
    EXPECT_EQ(planned.activity->dailyPlan.TotalSessions(), 2);
    EXPECT_EQ(model.bots.at("a-leagued")->league->pendingLeagueOutcome, LeagueOutcome::Promotion);
    EXPECT_FALSE(model.bots.at("a-leagued")->IsActive());
    EXPECT_EQ(std::vector<std::string>(model.league->botsInLeague.begin(), model.league->botsInLeague.end()),
              (std::vector<std::string>{"b-planned", "a-leagued"}));

    // Writing the reloaded data must give the same bytes. This catches a member that is read but
    // not written, or written in another form, even if no check above names it.
    reloaded.ForceSave();
    EXPECT_EQ(ReadFile(SaveFile()), first);
}

TEST_F(LeaderboardModelTest, WritesItsMembersInFileOrder) {
    auto model = std::make_shared<LeaderboardProgressionDataModel>();
    FillFixture(*model);
    const Json json = engine::ToJson(*model);
    // The order is part of the expected format, so moving or adding a member in the model also
    // means changing these lists.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "version", "initialised", "unlocked", "randomState", "lastLeaderboardUpdateTimestamp",
                              "simulationHoursAdditive", "bots", "monthlyLeaderboardTimestamp",
                              "monthlyLeaderboardStarsEarned", "league", "leaguesStarted", "leaguesFinished",
                              "seenUnlock", "ftueSeen"}));
    EXPECT_EQ(Keys(json["bots"]["b-planned"]),
              (std::vector<std::string>{"version", "guid", "name", "profilePictureId", "isLocal", "installTimestamp",
                                        "baseline", "attributes", "activity", "stats", "monthlyLeaderboard", "league",
                                        "churned", "maxed", "churnStartDayTimestamp"}));
    EXPECT_EQ(Keys(json["league"]),
              (std::vector<std::string>{"version", "leagueTierID", "leagueStartTimeStamp", "starsEarned",
                                        "botsInLeague", "previousLeagueTierID", "pendingLeagueCompletionOutcome",
                                        "leagueCreationPending", "leagueCompletionPending",
                                        "leagueAutoPromotionPending", "leagueChangePending"}));
    // Outcomes are stored as numbers, and Demotion is 3. Reordering the enum would change the
    // meaning of files already saved.
    EXPECT_EQ(json["league"]["pendingLeagueCompletionOutcome"], 3);
    // The hours are integers in the model but strings in JSON, where object keys can be nothing
    // else.
    EXPECT_EQ(Keys(json["bots"]["b-planned"]["activity"]["sessionPlans"]), (std::vector<std::string>{"3", "17"}));
    EXPECT_EQ(json["randomState"], (Json{{"Seed", 7}, {"InvocationCount", 1234}}));
}

TEST_F(LeaderboardModelTest, LoadingDropsBotsThatAreNull) {
    // The file is written before the first call to ProgressionData(), which loads it. Bot b has
    // just two members, so this also shows that a sparse record loads.
    WriteFile(SaveFile(), R"({"initialised": true, "bots": {"a": null, "b": {"guid": "b", "name": "Bee"}, "c": null}})");
    const auto& model = LeaderboardsProgressionService::ProgressionData();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->initialised);
    ASSERT_EQ(model->bots.size(), 1u);
    EXPECT_EQ(model->bots.at("b")->name, "Bee");
    // The query hands out the same object the model holds, not a copy. A dropped bot gives null,
    // like one that never existed.
    EXPECT_EQ(GetLeaderboardBotQry::Execute("b"), model->bots.at("b"));
    EXPECT_EQ(GetLeaderboardBotQry::Execute("a"), nullptr);
}

TEST_F(LeaderboardModelTest, DeepCopiesShareNothing) {
    auto model = std::make_shared<LeaderboardProgressionDataModel>();
    FillFixture(*model);
    const auto copy = model->Copy();
    // Equal text shows that the copy is complete; the pointer checks below show that it is
    // separate.
    EXPECT_EQ(engine::ToJsonText(*copy), engine::ToJsonText(*model));

    const auto& original = *model->bots.at("b-planned");
    const auto& copied = *copy->bots.at("b-planned");
    EXPECT_NE(&original, &copied);
    EXPECT_NE(original.activity, copied.activity);
    EXPECT_NE(model->bots.at("a-leagued")->league, copy->bots.at("a-leagued")->league);
    EXPECT_NE(model->league, copy->league);

    // Changes the copy at two depths, a session inside a bot and the league's list of guids. The
    // original must still have its 5 stars and its two members.
    copy->bots.at("b-planned")->activity->sessionPlans[3].stars = 99;
    copy->league->botsInLeague.Add("z");
    EXPECT_EQ(original.activity->sessionPlans.at(3).stars, 5);
    EXPECT_FALSE(model->league->botsInLeague.Contains("z"));
    // A record that is missing stays missing.
    EXPECT_EQ(copy->bots.at("b-planned")->league, nullptr);
    // The asynchronous save writes such a copy.
    EXPECT_NE(model->GetAsyncSaveData().get(), model.get());
}

TEST_F(LeaderboardModelTest, SimulationTimeAddsTheSavedHoursToTheLocalClock) {
    // EST5 is five hours behind UTC with no daylight saving, so the result does not depend on the
    // zone of the machine.
    test::LocalZone zone("EST5");
    // 22:00 local on 10 March is 03:00 UTC on the 11th.
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2026, 3, 11, 3, 0, 0, 0, engine::DateTimeKind::Utc); });
    // 22:00 plus 5 hours is 03:00 on the next day, so the date has to move too. Adding the hours
    // to the UTC time by mistake would give 08:00.
    LeaderboardsProgressionService::ProgressionData()->simulationHoursAdditive = 5;
    const auto time = LeaderboardsSimulationState::SimulationTime();
    EXPECT_EQ(time.Year(), 2026);
    EXPECT_EQ(time.Month(), 3);
    EXPECT_EQ(time.Day(), 11);
    EXPECT_EQ(time.Hour(), 3);
    EXPECT_EQ(time.Minute(), 0);
    // The clock is shared by the whole program, so the fixed one is taken away again.
    engine::DateTime::SetUtcClock(nullptr);
}

TEST_F(LeaderboardModelTest, SimulationRandomResumesFromTheSavedState) {
    // Five draws move the generator off its start, so resuming can be told apart from merely
    // seeding again with 11.
    TrackedRandom reference(11);
    for (int i = 0; i < 5; ++i) reference.NextDouble();
    // Stored before the first use of SimulationRandom(), which picks the state up from here.
    LeaderboardsProgressionService::ProgressionData()->randomState = reference.Save();
    EXPECT_EQ(LeaderboardsSimulationState::SimulationRandom().Save(), reference.Save());
    // The next draw must match as well: equal saved states alone would not prove that the
    // generator really stands at that point.
    EXPECT_EQ(LeaderboardsSimulationState::SimulationRandom().NextDouble(), reference.NextDouble());

    AppState::Seed = 3;
    // A deliberate start ignores the saved state and begins at the app's seed with no draws made.
    LeaderboardsSimulationState::InitialiseSimulationRandom();
    EXPECT_EQ(LeaderboardsSimulationState::SimulationRandom().Save(), (TrackedRandomState{3, 0}));
}

TEST_F(LeaderboardModelTest, SimulationRandomWithoutASavedStateTakesTheAppSeed) {
    AppState::Seed = 99;
    EXPECT_EQ(LeaderboardsSimulationState::SimulationRandom().Save(), (TrackedRandomState{99, 0}));
}

TEST_F(LeaderboardModelTest, TierLookupIgnoresCase) {
    auto config = std::make_shared<LeaderboardsConfigDataModel>();
    config->leaguesConfig.tiers = {LeagueTierConfigDataModel{"Silver", "Silver", 100, {}},
                                   LeagueTierConfigDataModel{"Gold", "Gold", 200, {}}};
    // Setting a config raises the update event once. The record is not enabled, yet its tiers can
    // still be looked up, so the lookup does not depend on the switch.
    int updates = 0;
    LeaderboardEvents::ConfigUpdated.Add([&] { ++updates; });
    LeaderboardsConfigState::SetConfig(config);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(LeaderboardsConfigState::IsEnabled());

    const auto gold = GetLeagueTierConfigQry::Execute("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "Gold");
    EXPECT_EQ(gold->autoPromotionStars, 200);
    // Both spellings give the same object, and an unknown tier gives null.
    EXPECT_EQ(GetLeagueTierConfigQry::Execute("GOLD"), gold);
    EXPECT_EQ(GetLeagueTierConfigQry::Execute("platinum"), nullptr);

    // With the config gone the lookup finds nothing, while the pointer fetched earlier can still
    // be read.
    LeaderboardsConfigState::SetConfig(nullptr);
    EXPECT_EQ(GetLeagueTierConfigQry::Execute("gold"), nullptr);
    // The tier handed out keeps its config alive.
    EXPECT_EQ(gold->leagueID, "Gold");
}

// Every member a packaged section authors must come back when the record is
// written again: a member no field takes would silently read as its default.
void ExpectEveryMemberTaken(const Json& authored, const Json& reread, const std::string& path) {
    // Walks the authored side only, so members the typed record adds with default values are
    // accepted. A failed ASSERT leaves just this call; the callers go on to the next member, and
    // the path tells where it failed.
    if (authored.is_object()) {
        ASSERT_TRUE(reread.is_object()) << path;
        for (const auto& [key, value] : authored.items()) {
            ASSERT_TRUE(reread.contains(key)) << path << "." << key;
            ExpectEveryMemberTaken(value, reread[key], path + "." + key);
        }
    } else if (authored.is_array()) {
        // Lists must have the same length, as a dropped or added entry would shift the ones after
        // it.
        ASSERT_TRUE(reread.is_array()) << path;
        ASSERT_EQ(authored.size(), reread.size()) << path;
        for (std::size_t i = 0; i < authored.size(); ++i)
            ExpectEveryMemberTaken(authored[i], reread[i], path + "[" + std::to_string(i) + "]");
    } else if (authored.is_number()) {
        // Numbers are compared as doubles because an authored whole number may come back from a
        // floating-point field, as 2 and 2.0.
        EXPECT_DOUBLE_EQ(authored.get<double>(), reread.get<double>()) << path;
    } else {
        EXPECT_EQ(authored, reread) << path;
    }
}

TEST_F(LeaderboardModelTest, PackagedSectionReadsThroughTheTypedRecord) {
    const auto config = test::PackagedLeaderboardsConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->enabled);
    EXPECT_TRUE(config->leaguesConfig.enabled);
    // Spot checks on lists at different depths. An empty list would already fail here, before the
    // full comparison below.
    EXPECT_EQ(config->botsConfig.sampling.botInitialisationConfig.winRates.size(), 2u);
    EXPECT_EQ(config->botsConfig.sampling.dailyDispersion.sessionsPerDay.size(), 3u);
    EXPECT_EQ(config->leaguesConfig.tiers.at(2).name, "Gold");

    const auto text = engine::Resources::LoadText("_ProjectResources/OfflineData/Meta");
    ASSERT_TRUE(text);
    const Json authored = engine::ParseJson(*text)["leaderboardsConfig"];
    // Writes the typed record back to JSON and looks for each authored member in it, so a new
    // member in the packaged file needs a field in the model.
    ExpectEveryMemberTaken(authored, engine::ToJson(*config), "leaderboardsConfig");

    const auto remote = engine::Resources::LoadJson("RemoteConfig");
    ASSERT_TRUE(remote);
    Json meta = (*remote)["configs"]["meta_config"];
    // The section may be held as an object or as a string of JSON text; a string is parsed first
    // so that both forms compare alike.
    if (meta.is_string()) meta = engine::ParseJson(meta.get<std::string>());
    // The packaged offline data and the remote defaults must hold the same section, so a change to
    // one has to be made in the other.
    EXPECT_EQ(meta["leaderboardsConfig"], authored);
}

}  // namespace
}  // namespace lexiburst
