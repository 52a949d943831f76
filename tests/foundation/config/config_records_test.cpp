/*
 * Checks how the game's configuration records are registered, read from JSON and written back.
 * Documents reach the records by two routes: whole remote documents go through
 * RemoteConfigProcessor, which returns records looked up by C++ type, and single sections go
 * straight through engine::FromJson. The tests of the first route call RegisterAll before they
 * process anything. The last test runs the documents shipped with the game through both routes, so
 * a change to a record's fields or to a shipped file can fail here.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "board/hints/board_hints_config_data_model.h"
#include "foundation/config/level_rewards_economy_config_data_model.h"
#include "foundation/config/quick_action_config.h"
#include "foundation/config/remote_config_registrars.h"
#include "sdk/core/remote_config/remote_config_processor.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

class ConfigRecordsTest : public test::EngineTest {
protected:
    // Gives the key under which the registry and the processed configs hold a record type.
    template <typename T>
    static std::type_index Type() {
        return std::type_index(typeid(T));
    }
};

// Comparing the whole list catches a missing, extra or repeated registration as well as a changed
// key. The order counts too, so a new record type has to be added here at the place where it is
// registered.
TEST_F(ConfigRecordsTest, GameKeysAreRegisteredOnceAtStartAndNoneIsRequired) {
    GameRemoteConfigRegistrars::RegisterAll();
    std::vector<std::pair<std::type_index, std::string>> registered;
    for (const auto& [type, definition] : bfn::RemoteConfigRegistry::ConfigDefinitions()) {
        EXPECT_FALSE(definition.IsRequired) << definition.Key;
        registered.emplace_back(type, definition.Key);
    }
    EXPECT_EQ(registered, (std::vector<std::pair<std::type_index, std::string>>{
                              {Type<ChapterSetConfig>(), "configs.chapter_set"},
                              {Type<MechanicsConfigDataModel>(), "configs.mechanic_config"},
                              {Type<HapticsConfigDataModel>(), "haptic_settings"},
                              {Type<LocalNotificationsConfigDataModel>(), "local_notifications_config"},
                              {Type<GameConfigDataModel>(), "configs.game_config"},
                              {Type<GameSettingsConfigDataModel>(), "game_settings_config"},
                              {Type<MetaConfigDataModel>(), "configs.meta_config"},
                          }));
}

// Pins the JSON names that differ from the field names: "levels" fills levelPackConfigs, "sha256"
// fills hash, "file" fills fileUrl and "levels_number" fills levelsCount.
TEST_F(ConfigRecordsTest, ChapterSetReadsItsPacksAndChapters) {
    GameRemoteConfigRegistrars::RegisterAll();
    const auto result = bfn::RemoteConfigProcessor::ProcessConfigs(R"({"configs": {"chapter_set": {
        "id": 12,
        "levels": [{"from": 1, "to": 50, "sha256": "ab01", "file": "https://cdn.example/1-50.json"},
                   {"from": 51, "to": 100, "sha256": "cd02", "file": "https://cdn.example/51-100.json"}],
        "chapters": [{"id": 1, "name": "Meadow", "levels_number": 20}, {"id": 2, "name": "Forest", "levels_number": 30}]
    }}})", true, false);
    // The message is dereferenced only when the assertion fails, that is, when there is an error
    // to print.
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    // Find returns a type-erased record; the cast gives a null pointer if it holds another type,
    // which the next assertion stops on before any field is read.
    const auto set = bfn::ConfigRecordAs<ChapterSetConfig>(*result.Value->Configs.Find(Type<ChapterSetConfig>()));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->id, 12);
    ASSERT_EQ(set->levelPackConfigs.size(), 2u);
    EXPECT_EQ(set->levelPackConfigs[1]->from, 51);
    EXPECT_EQ(set->levelPackConfigs[1]->to, 100);
    EXPECT_EQ(set->levelPackConfigs[1]->hash, "cd02");
    EXPECT_EQ(set->levelPackConfigs[1]->fileUrl, "https://cdn.example/51-100.json");
    ASSERT_EQ(set->chapters.size(), 2u);
    EXPECT_EQ(set->chapters[0]->name, "Meadow");
    EXPECT_EQ(set->chapters[0]->levelsCount, 20);
    EXPECT_EQ(set->chapters[1]->levelsCount, 30);

    // The saved chapter data names its set by the same id, but under its own key,
    // "chapter_set_config_id".
    ChaptersData data;
    engine::FromJson(Json::parse(R"({"chapter_set_config_id": 12})"), data);
    EXPECT_EQ(data.chapterSetConfigId, 12);
}

// Nested sections are held by pointer, so three cases must stay apart: a section that is present,
// a section that is absent, and a list that is present but empty. The text covers each of them,
// and also a null inside a list.
TEST_F(ConfigRecordsTest, SectionsWithoutTheirOwnRecordsSurviveARoundTrip) {
    const Json text = Json::parse(R"({
        "legalConfig": {"privacyPolicyUrl": "https://example/p", "termsOfServiceUrl": "https://example/t",
                        "supportEmail": {"email": "help@example", "subject": "Help", "body": "", "addIdfvToBody": true}},
        "rateUsConfig": {"enabled": true, "startingRatingValue": 3, "levelsToShowPrompt": [10, 30]},
        "playerLivesConfig": {"enabled": true, "initialLives": 5, "lifeRefillPeriodInMin": 30},
        "localNotificationsConfig": {"enabled": true, "notifications": [{"categoryId": "daily", "title": "Play",
                                     "body": "Words wait", "minFromNow": 60}, null], "categories": []}
    })");
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(text);
    EXPECT_EQ(settings.legalConfig->supportEmail->email, "help@example");
    EXPECT_TRUE(settings.legalConfig->supportEmail->addIdfvToBody);
    // The text has no such key, so 5 is the record's own default; the startingRatingValue of 3
    // must not leak into it.
    EXPECT_EQ(settings.rateUsConfig->showSystemRatePromptIfStarsGreaterOrEqualTo, 5);
    EXPECT_EQ(settings.rateUsConfig->levelsToShowPrompt, (std::vector<int>{10, 30}));
    const auto& notifications = settings.localNotificationsConfig->notifications;
    ASSERT_TRUE(notifications.has_value());
    // Two entries, because the null is kept in its place and not dropped while reading.
    ASSERT_EQ(notifications->size(), 2u);
    EXPECT_EQ((*notifications)[0]->categoryId, "daily");
    EXPECT_EQ((*notifications)[0]->minFromNow, 60);
    EXPECT_EQ((*notifications)[1], nullptr) << "a null entry stays, for the scheduler to skip";
    ASSERT_TRUE(settings.localNotificationsConfig->categories.has_value()) << "empty is not none";
    EXPECT_TRUE(settings.localNotificationsConfig->categories->empty());

    // Written from the record and not from the text, so the comparison below proves that the legal
    // section lost nothing on the way in or out.
    const Json written = engine::ToJson(settings, engine::JsonWriterProfile{true, false, -1});
    ASSERT_NE(settings.playerLivesConfig, nullptr) << "the lives section is read as its record";
    EXPECT_TRUE(settings.playerLivesConfig->enabled);
    EXPECT_EQ(settings.playerLivesConfig->initialLives, 5);
    EXPECT_EQ(settings.playerLivesConfig->lifeRefillPeriodInMin, 30);
    EXPECT_EQ(written["legalConfig"], text["legalConfig"]);
    // The text has no chests section, and it must come out as null, not as a record filled with
    // defaults.
    EXPECT_TRUE(written["chestsConfig"].is_null());
}

// An absent section gives a null pointer, which differs from a section that is present and
// switched off. Code that consults the record therefore has to check the pointer before it reads
// enabled.
TEST_F(ConfigRecordsTest, TheDifficultySectionIsReadAsTheRecordTheMoveBudgetConsults) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        Json::parse(R"({"dynamicDifficultyConfig": {"enabled": false, "levels": [1]}})"));
    ASSERT_NE(settings.dynamicDifficultyConfig, nullptr);
    EXPECT_FALSE(settings.dynamicDifficultyConfig->enabled);
    EXPECT_EQ(engine::FromJson<GameSettingsConfigDataModel>(Json::parse("{}")).dynamicDifficultyConfig, nullptr);
}

// The switch is consulted when the rewards are asked for, not when they are read: the same object
// offers nothing while disabled and its one reward after enabled is set, without reading the JSON
// again.
TEST_F(ConfigRecordsTest, LevelRewardsAreOfferedOnlyWhileEnabled) {
    LevelRewardsEconomyConfigDataModel rewards;
    engine::FromJson(Json::parse(R"({"enabled": false, "levelWinRewards": [{"itemId": "coins", "currencyAmount": 25}]})"),
                     rewards);
    EXPECT_TRUE(rewards.GetItemEconomyDatas().empty());
    rewards.enabled = true;
    const auto offered = rewards.GetItemEconomyDatas();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->ItemId(), "coins");
    EXPECT_EQ(offered[0]->CurrencyAmount(), 25);
}

// A path cell is an object with x and y in JSON but an int pair in the record, so {"x": 2, "y": 3}
// becomes {2, 3}. The order of the cells is kept, and the unknown key is passed over without an
// error.
TEST_F(ConfigRecordsTest, ALevelsStartingHintReadsAndWritesItsCellPath) {
    const Json text = Json::parse(R"({"enabled": true, "startingHintEnabled": true, "delayBeforeStartingHint": 1.5,
        "delayBetweenStartingHintPulses": 0.25, "startingHintPulses": 2, "delayAfterStartingHintsFinished": 3,
        "startingHintCellPath": [{"x": 0, "y": 1}, {"x": 2, "y": 3}], "unknown": 7})");
    const auto hints = engine::FromJson<LevelBoardHintsConfigDataModel>(text);
    EXPECT_TRUE(hints.enabled);
    EXPECT_TRUE(hints.startingHintEnabled);
    EXPECT_FLOAT_EQ(hints.delayBeforeStartingHint, 1.5f);
    EXPECT_FLOAT_EQ(hints.delayBetweenStartingHintPulses, 0.25f);
    EXPECT_EQ(hints.startingHintPulses, 2);
    EXPECT_FLOAT_EQ(hints.delayAfterStartingHintsFinished, 3.0f);
    EXPECT_EQ(hints.startingHintCellPath, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));

    const Json written = engine::ToJson(hints);
    // Checked in both directions: the written JSON equals the source, and reading it again gives
    // the same pairs.
    EXPECT_EQ(written["startingHintCellPath"], text["startingHintCellPath"]);
    EXPECT_EQ(engine::FromJson<LevelBoardHintsConfigDataModel>(written).startingHintCellPath, hints.startingHintCellPath);

    // The first cell is valid and the second is not, so the error has to carry the index of the
    // failing cell, [1], and the name of the failing field. EXPECT_THROW would not let the path be
    // examined.
    try {
        (void)engine::FromJson<LevelBoardHintsConfigDataModel>(
            Json::parse(R"({"startingHintCellPath": [{"x": 0, "y": 1}, {"x": "two"}]})"));
        ADD_FAILURE() << "a coordinate that is not a number is refused";
    } catch (const engine::JsonError& e) {
        EXPECT_EQ(e.Path(), "startingHintCellPath[1].x");
    }
}

// A record made in code starts with empty lists. In JSON an action may leave out fields, as the
// second one does, and its iconType then stays 0.
TEST_F(ConfigRecordsTest, QuickActionsReadFromJsonAndStartEmpty) {
    const QuickActionConfig empty;
    EXPECT_TRUE(empty.quickActions.empty());
    EXPECT_TRUE(empty.androidIconObjects.empty());
    EXPECT_TRUE(empty.androidIconAssets.empty());

    const auto config = engine::FromJson<QuickActionConfig>(Json::parse(R"({
        "quickActions": [{"id": "play", "title": "Play", "subtitle": "Next level", "iconType": 3}, {"id": "daily"}],
        "androidIconObjects": ["Icons/play"], "androidIconAssets": ["ic_play"]})"));
    ASSERT_EQ(config.quickActions.size(), 2u);
    EXPECT_EQ(config.quickActions[0].id, "play");
    EXPECT_EQ(config.quickActions[0].title, "Play");
    EXPECT_EQ(config.quickActions[0].subtitle, "Next level");
    EXPECT_EQ(config.quickActions[0].iconType, 3);
    EXPECT_EQ(config.quickActions[1].id, "daily");
    EXPECT_EQ(config.quickActions[1].iconType, 0);
    EXPECT_EQ(config.androidIconObjects, std::vector<std::string>{"Icons/play"});
    EXPECT_EQ(config.androidIconAssets, std::vector<std::string>{"ic_play"});
}

// Guards the shipped data against the record types. It needs the real resources, and a failure may
// come from an edited document as well as from changed code.
TEST_F(ConfigRecordsTest, ShippedDocumentsAreAcceptedAndGiveEveryGameRecord) {
    GameRemoteConfigRegistrars::RegisterAll();
    const auto document = engine::Resources::LoadText("RemoteConfig");
    ASSERT_TRUE(document.has_value());
    const auto result = bfn::RemoteConfigProcessor::ProcessConfigs(*document, true, false);
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    for (const auto& [type, record] : result.Value->Configs) EXPECT_TRUE(record.has_value()) << type.name();
    // One record for each of the seven keys expected in the registration test above; the two have
    // to change together.
    EXPECT_EQ(result.Value->Configs.Size(), 7u);

    // Plain parsing comes first, so a syntax error is reported under the document's name before
    // the typed reads below, which fail on a field of the wrong type.
    for (const char* name : {"Game", "GameSettings", "Meta"}) {
        const auto text = engine::Resources::LoadText(std::string("_ProjectResources/OfflineData/") + name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_NO_THROW(engine::ParseJson(*text)) << name;
    }
    EXPECT_NO_THROW(engine::FromJson<GameConfigDataModel>(
        engine::ParseJson(*engine::Resources::LoadText("_ProjectResources/OfflineData/Game"))));
    EXPECT_NO_THROW(engine::FromJson<GameSettingsConfigDataModel>(
        engine::ParseJson(*engine::Resources::LoadText("_ProjectResources/OfflineData/GameSettings"))));
    EXPECT_NO_THROW(engine::FromJson<MetaConfigDataModel>(
        engine::ParseJson(*engine::Resources::LoadText("_ProjectResources/OfflineData/Meta"))));
}

}  // namespace
}  // namespace lexiburst
