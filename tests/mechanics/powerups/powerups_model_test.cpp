/*
 * Checks the data side of powerups without any UI: lookups in the config, saved progression
 * records, the typed game config, the tallies of a round and the packaged visual data. Most tests
 * edit the fixture's shared config or a live record in place and then ask a query or state class
 * what it sees. The persistence tests go through the real JSON file under the test's data
 * directory, so they cover both the names of the saved fields and the repair done by Validate.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/media/sprite_atlas.h"
#include "engine/storage/storage.h"
#include "foundation/config/game_config_data_model.h"
#include "host_bridge/host/set_game_config_cmd.h"
#include "mechanics/powerups/powerup_economy_data.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "round/constraints/get_level_constraint_description_qry.h"
#include "round/stats/game_stats.h"
#include "tests/mechanics/powerups/powerups_test_helpers.h"

namespace lexiburst {
namespace {

using test::PowerupsTest;

std::filesystem::path File(const std::filesystem::path& dataDir) {
    return dataDir / "powerups" / "powerups-progression.json";
}

TEST_F(PowerupsTest, TheListKeepsBoardBlastFindTheWordCrossClearAndLeavesOutAMissingKind) {
    // A kind that is null in the config has to be skipped, not returned as a null entry, which is
    // why the list is expected to shrink to two while keeping its order.
    config->crossClearPowerupConfig.reset();
    PowerupsConfigState::SetConfig(config);
    const auto all = GetAllPowerupsQry::Execute();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->powerupID, PowerupsConstants::PowerupBoardBlast);
    EXPECT_EQ(all[1]->powerupID, PowerupsConstants::PowerupFindTheWord);

    // The flag is changed on the shared config with no second SetConfig, so the query has to read
    // it at the time of the call. The full list ignores this flag; the gameplay list drops the
    // entry.
    config->boardBlastPowerupConfig->enabled = false;
    const auto active = GetActivePowerupsForGameplayQry::Execute();
    ASSERT_TRUE(active);
    ASSERT_EQ(active->size(), 1u);
    EXPECT_EQ((*active)[0]->powerupID, PowerupsConstants::PowerupFindTheWord);

    // Without a config the gameplay query gives no list at all, which callers must tell apart from
    // an empty one. The progression lookup also gives nothing here, although it makes a record for
    // a known powerup.
    PowerupsConfigState::SetConfig(nullptr);
    EXPECT_FALSE(GetActivePowerupsForGameplayQry::Execute());
    EXPECT_FALSE(PowerupsConfigState::IsEnabled());
    EXPECT_FALSE(GetPowerupProgressionFromIdQry::Execute(PowerupsConstants::PowerupFindTheWord));
}

TEST_F(PowerupsTest, APowerupIsFoundByIdOnlyAsItsOwnKind) {
    EXPECT_TRUE(GetPowerupFromIdQry<CrossClearPowerupConfigDataModel>::Execute(PowerupsConstants::PowerupCrossClear));
    // The template argument works as a filter: the id exists, but its config is of another type,
    // so the result is null and not a wrongly typed object.
    EXPECT_FALSE(GetPowerupFromIdQry<FindTheWordPowerupConfigDataModel>::Execute(PowerupsConstants::PowerupCrossClear));
    EXPECT_FALSE(GetPowerupFromIdQry<>::Execute("powerup-unknown"));
    EXPECT_TRUE(GetConfirmationPopupEnabledForPowerupQry::Execute(*config->crossClearPowerupConfig));
}

TEST_F(PowerupsTest, ARecordNeverSavedIsMadeWithZeroCountsAndWritten) {
    // This lookup has a side effect: it creates the record and marks the progression as needing a
    // save, which the SavePending check below relies on.
    const auto record = GetPowerupProgressionFromIdQry::Execute(PowerupsConstants::PowerupBoardBlast);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->powerupID, PowerupsConstants::PowerupBoardBlast);
    EXPECT_FALSE(record->unlocked);
    EXPECT_FALSE(record->unlockWasShown);
    EXPECT_EQ(record->amountOwned, 0);
    EXPECT_EQ(record->totalAmountUsed, 0);
    EXPECT_TRUE(PowerupsProgressionService::ProgressionService().SavePending());
    PowerupsProgressionService::ProgressionService().SaveIfNeeded();
    // A missing file turns into "{}", so the test fails at the contains check and prints the text,
    // instead of dereferencing an empty optional.
    const std::string text = engine::Storage::ReadFile(File(dataDir())).value_or("{}");
    const engine::Json saved = engine::ParseJson(text);
    ASSERT_TRUE(saved.contains("powerupsSaveData") && saved["powerupsSaveData"].contains("powerup-board-blast")) << text;
    // The fallback of -1 tells a field that was left out from one that was really written as 0.
    EXPECT_EQ(saved["powerupsSaveData"]["powerup-board-blast"].value("amountOwned", -1), 0) << text;
    ASSERT_TRUE(saved.contains("dailyRewardedVideoAbility")) << text;
    EXPECT_EQ(saved["dailyRewardedVideoAbility"].value("rewardedVideosWatched", -1), 0) << text;
}

TEST_F(PowerupsTest, UsingTheLastPowerupLeavesNoneAndCountsTheUseInTheRecordAndTheRound) {
    // The returned pointer refers to the live record, so the count can be seeded by writing
    // through it.
    PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupCrossClear)->amountOwned = 1;
    PowerupsProgressionState::OnPowerupUsed(PowerupsConstants::PowerupCrossClear);
    const auto record = PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupCrossClear);
    EXPECT_EQ(record->amountOwned, 0);
    EXPECT_EQ(record->totalAmountUsed, 1);
    // The use is counted in two places, the lasting record and the statistics of the round. If the
    // round had no entry, at() would throw and the test would fail.
    EXPECT_EQ(GameStats::RoundStatsData.PowerUpsUsedDic().at(PowerupsConstants::PowerupCrossClear), 1);
}

TEST_F(PowerupsTest, TheFileComesBackAndMissingPartsAreMadeAgain) {
    auto record = PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupFindTheWord);
    record->unlocked = true;
    record->amountOwned = 4;
    record->totalAmountUsed = 7;
    PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 2;
    PowerupsProgressionService::ProgressionService().ForceSave();

    // A separate model is filled from the file, so these values can't come from the live state
    // still held in memory.
    PowerupsProgressionDataModel reread;
    ASSERT_TRUE(engine::FromJsonText(*engine::Storage::ReadFile(File(dataDir())), reread));
    reread.Validate();
    const auto& back = reread.powerupsSaveData.at(PowerupsConstants::PowerupFindTheWord);
    EXPECT_TRUE(back->unlocked);
    EXPECT_EQ(back->amountOwned, 4);
    EXPECT_EQ(back->totalAmountUsed, 7);
    EXPECT_EQ(reread.dailyRewardedVideoAbility->rewardedVideosWatched, 2);

    PowerupsProgressionDataModel missing;
    // A null record under a known key: Validate has to build a new one and take its powerupID from
    // the map key, as the text holds no id. The daily ability is left out altogether and has to be
    // made too.
    ASSERT_TRUE(engine::FromJsonText(R"({"powerupsSaveData": {"powerup-cross-clear": null}})", missing));
    missing.Validate();
    ASSERT_TRUE(missing.dailyRewardedVideoAbility);
    ASSERT_TRUE(missing.powerupsSaveData.at(PowerupsConstants::PowerupCrossClear));
    EXPECT_EQ(missing.powerupsSaveData.at(PowerupsConstants::PowerupCrossClear)->powerupID,
              PowerupsConstants::PowerupCrossClear);

    PowerupsProgressionDataModel empty;
    // Here the ability is present but null, and the map of records is absent. Validate replaces
    // the ability but must not invent records, so the map stays empty.
    ASSERT_TRUE(engine::FromJsonText(R"({"dailyRewardedVideoAbility": null})", empty));
    empty.Validate();
    EXPECT_TRUE(empty.dailyRewardedVideoAbility);
    EXPECT_TRUE(empty.powerupsSaveData.empty());
}

TEST_F(PowerupsTest, TheGameConfigCarriesTypedPowerupsAndTheEconomyPricesThem) {
    // This text prices and configures board blast alone. Once it is set, the fixture's three
    // powerups and its prices are gone, which is why cross clear has neither a price nor a display
    // name at the end.
    const auto game = engine::FromJson<std::shared_ptr<GameConfigDataModel>>(engine::ParseJson(R"({
        "enabled": true,
        "economyConfig": {"enabled": true, "powerupsEconomyConfig": {"enabled": true, "powerupItemEconomyData": [
            {"itemId": "powerup-board-blast", "currencyAmount": 100, "purchaseAmount": 3, "rewardedVideoAmount": 1}]}},
        "powerupsConfig": {"enabled": true, "boardBlastPowerupConfig": {
            "enabled": true, "powerupID": "powerup-board-blast", "name": "Board Blast", "maxOwnedAmount": 5,
            "totalUnlockLevel": 4, "amountGivenOnUnlock": 3, "delayBeforeNewTiles": 0.5}}})"));
    SetGameConfigCmd::Execute(game);
    ASSERT_TRUE(PowerupsConfigState::IsEnabled());
    ASSERT_EQ(PowerupsConfigState::GetAllPowerups().size(), 1u);
    const auto blast = GetPowerupFromIdQry<BoardBlastPowerupConfigDataModel>::Execute("powerup-board-blast");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->maxOwnedAmount, 5);
    EXPECT_TRUE(blast->confirmationPanelEnabled);  // left out of the text
    EXPECT_FLOAT_EQ(blast->delayBeforeNewTiles, 0.5f);
    const auto price = EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("powerup-board-blast");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->currencyAmount, 100);
    EXPECT_EQ(price->purchaseAmount, 3);
    // An item with no price entry gives null, so callers have to check before reading an amount.
    EXPECT_FALSE(EconomyConfigState::GetItemCostData<PowerupItemEconomyData>("powerup-cross-clear"));
    EXPECT_EQ(GetLevelConstraintDescriptionQry::PowerupDisplayName("powerup-board-blast"), "Board Blast");
    EXPECT_EQ(GetLevelConstraintDescriptionQry::PowerupDisplayName("powerup-cross-clear"), "");
}

TEST_F(PowerupsTest, TheRoundResetsClearTheTalliesAndTheActivePowerup) {
    // The reference is held across the reset and read again afterwards, so the reset has to empty
    // these same maps.
    auto& data = PowerupsGameplayState::PowerupsGameplayData();
    data.AddPowerupUsed("a");
    data.AddPowerupUsed("a");
    data.AddPowerupRewarded("a", 3);
    data.AddPowerupRewarded("a", 2);
    // Uses count one per call, while rewards add up their amounts: 3 and then 2 make 5.
    EXPECT_EQ(data.PowerupsUsed.at("a"), 2);
    EXPECT_EQ(data.PowerupsRewarded.at("a"), 5);
    PowerupsGameplayState::ActivePowerup = config->crossClearPowerupConfig;
    PowerupsGameplayState::ResetAfterGame();
    EXPECT_TRUE(data.PowerupsUsed.empty());
    EXPECT_TRUE(data.PowerupsRewarded.empty());
    EXPECT_FALSE(PowerupsGameplayState::ActivePowerup);
}

TEST_F(PowerupsTest, ThePackagedDatabaseHoldsALookForEachPowerup) {
    const auto result = VisualDataReader::ReadDatabase("VisualData/powerups_database");
    EXPECT_TRUE(result.errors.empty());
    ASSERT_TRUE(result.database);
    EXPECT_EQ(result.database->VisualDatabaseID(), PowerupsConstants::VisualDatabaseKey);
    // Icons and large images live in two separate atlases, so each look is checked against both; a
    // sprite present in one atlas says nothing about the other.
    const auto atlas = engine::SpriteAtlas::Load(PowerupVisualData::ImageAtlas);
    const auto icons = engine::SpriteAtlas::Load(PowerupVisualData::IconAtlas);
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(icons);
    for (const char* id : {PowerupsConstants::PowerupFindTheWord, PowerupsConstants::PowerupCrossClear,
                           PowerupsConstants::PowerupBoardBlast}) {
        // The cast gives null both when the id has no entry and when the entry is of another
        // visual type, so one assertion covers the two cases.
        const auto look = std::dynamic_pointer_cast<PowerupVisualData>(result.database->GetVisualData(id));
        ASSERT_TRUE(look) << id;
        EXPECT_TRUE(icons->GetSprite(look->powerupIcon)) << id;
        EXPECT_TRUE(atlas->GetSprite(look->powerupImage)) << id;
    }
}

}  // namespace
}  // namespace lexiburst
