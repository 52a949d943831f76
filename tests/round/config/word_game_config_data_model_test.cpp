/*
 * Pins down how the word game configuration is read from JSON, written back and served to the rest
 * of the game. One test reads an empty object into each listed record type and checks the
 * defaults; another sends a full sample through reading and writing until the text settles. The
 * last two go through the query, first with settings built in the test and then with the packaged
 * ones. A changed default, field name or packaged value is meant to show up here, so such a change
 * has to be made in both places.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/game_settings_config_service.h"
#include "foundation/config/game_settings_config_state.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/config/word_game_config_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Reads "{}" into a fresh record, so what remains is what the type sets by itself plus whatever
// reading does to absent members. T needs a default constructor.
template <typename T>
T ReadEmpty() {
    T record;
    // EXPECT is used because a fatal ASSERT returns without a value, which a function returning T
    // does not allow.
    EXPECT_TRUE(engine::FromJsonText("{}", record));
    return record;
}

// Holding the check as a function lets one table cover record types that have nothing in common;
// the record string only labels failures.
struct DefaultsCase {
    std::string record;
    std::function<void()> check;
};

class WordGameConfigTest : public test::EngineTest {};

TEST_F(WordGameConfigTest, EveryRecordReadFromAnEmptyTextTakesItsDefaults) {
    const std::vector<DefaultsCase> cases = {
        {"WordGameConfigDataModel",
         [] {
             const auto r = ReadEmpty<WordGameConfigDataModel>();
             EXPECT_FALSE(r.enabled);
             EXPECT_EQ(r.surfaceLobbyLevel, 0);
             // These two flags default to true, unlike the other flags of this record, so leaving
             // them out of a text is not the same as turning them off.
             EXPECT_TRUE(r.returnToMenuAfterGameplay);
             EXPECT_TRUE(r.showBoardStats);
             EXPECT_FALSE(r.levelCompleteShowWordScore);
             EXPECT_FALSE(r.levelCompleteOrderByPoints);
             // The nested records are pointers that stay null when the text leaves them out. Code
             // using the configuration has to test a section before reading it, and an absent
             // section does not turn into one filled with defaults.
             EXPECT_FALSE(r.playedWordInputConfig || r.playedWordColorsConfig || r.missionContributionConfig ||
                          r.tileClearConfig || r.tileClearPreviewConfig || r.tileMovementConfig ||
                          r.clearAroundConfig || r.clearAxesConfig || r.clearDiagonalConfig ||
                          r.clearFullBoardConfig || r.boardHintsConfig || r.comboConfig || r.feedbackConfig ||
                          r.starConfig || r.thumbsUpConfig || r.tileColourConfig || r.inputColourConfig);
         }},
        {"ClearDiagonalConfigDataModel",
         [] { EXPECT_EQ(ReadEmpty<ClearDiagonalConfigDataModel>().clearDiagonalRequiredWordLength, 8); }},
        {"ClearFullBoardConfigDataModel",
         [] { EXPECT_EQ(ReadEmpty<ClearFullBoardConfigDataModel>().clearFullBoardRequiredWordLength, 9); }},
        {"ClearAroundConfigDataModel",
         [] {
             const auto r = ReadEmpty<ClearAroundConfigDataModel>();
             EXPECT_EQ(r.clearAroundRequiredWordLength, 0);
             // Joining the flags with "or" means a single one defaulting to true fails the check.
             EXPECT_FALSE(r.clearAroundAllTilesInPath || r.clearAroundStartTile || r.clearAroundEndTile);
         }},
        {"ClearAxesConfigDataModel",
         [] {
             const auto r = ReadEmpty<ClearAxesConfigDataModel>();
             EXPECT_FALSE(r.clearVerticalAxisEnabled || r.clearHorizontalAxisEnabled || r.clearAxesStartTile ||
                          r.clearAxesEndTile);
             EXPECT_EQ(r.clearVerticalAxisRequiredWordLength + r.clearHorizontalAxisRequiredWordLength, 0);
         }},
        {"TileClearConfigDataModel",
         [] {
             const auto r = ReadEmpty<TileClearConfigDataModel>();
             EXPECT_EQ(r.delayBeforeExtraClears + r.delayBeforeNewTiles + r.delayBetweenWordTiles +
                           r.delayBetweenExtraTiles,
                       0.0f);
         }},
        {"TileClearPreviewConfigDataModel",
         [] {
             const auto r = ReadEmpty<TileClearPreviewConfigDataModel>();
             EXPECT_FALSE(r.useOverlayTinting || r.useUnderlayTinting);
             // The second preview level asks for a longer word than the first, 7 letters against
             // 5, when the text sets neither.
             EXPECT_EQ(r.previewLevel1RequiredWordLength, 5);
             EXPECT_EQ(r.previewLevel2RequiredWordLength, 7);
         }},
        {"TileMovementConfigDataModel",
         [] {
             const auto r = ReadEmpty<TileMovementConfigDataModel>();
             // The float comparison allows a few units of rounding, because values such as 0.015
             // have no exact binary form.
             EXPECT_FLOAT_EQ(r.rowMoveDelay, 0.015f);
             EXPECT_FLOAT_EQ(r.columnMoveDelay, 0.015f);
             EXPECT_FLOAT_EQ(r.moveSpeed, 10.0f);
             EXPECT_EQ(r.moveEase, EaseUtils::EaseType::Linear);
             EXPECT_TRUE(r.speedBased);
         }},
        {"BoardHintsConfigDataModel",
         [] {
             const auto r = ReadEmpty<BoardHintsConfigDataModel>();
             EXPECT_FLOAT_EQ(r.delayBeforeHint, 10.0f);
             EXPECT_FLOAT_EQ(r.delayBetweenHintPulses, 0.75f);
             EXPECT_FLOAT_EQ(r.delayBetweenTiles, 0.1f);
             EXPECT_EQ(r.maxTilesToHint, 3);
             EXPECT_EQ(r.maxWordLength, 0);
             EXPECT_FALSE(r.useInvisibleHandDictionary);
         }},
        {"ThumbsUpConfigDataModel",
         [] {
             const auto r = ReadEmpty<ThumbsUpConfigDataModel>();
             // The defaults here are not zero, so a section given as "{}" already carries working
             // thresholds.
             EXPECT_EQ(r.wordsToFindBeforeCanTrigger, 5);
             EXPECT_FLOAT_EQ(r.scorePercentileTrigger, 0.9f);
         }},
        {"ComboConfigDataModel", [] { EXPECT_EQ(ReadEmpty<ComboConfigDataModel>().minWordLengthForCombo, 5); }},
        {"FeedbackConfigDataModel",
         [] {
             const auto r = ReadEmpty<FeedbackConfigDataModel>();
             EXPECT_EQ(r.minWordLengthForFeedback, 5);
             EXPECT_EQ(r.maxWordLengthForFeedback, 10);
             // The length limits have defaults but the text sets do not: without authored sets the
             // list is empty.
             EXPECT_TRUE(r.feedbackTextSets.empty());
         }},
        {"StarConfigDataModel",
         [] {
             const auto r = ReadEmpty<StarConfigDataModel>();
             // Both lists start empty, so code indexing them has to check their size first.
             EXPECT_TRUE(r.levelDifficultyStars.empty());
             EXPECT_TRUE(r.starThresholds.empty());
         }},
        {"MissionContributionConfigDataModel",
         [] {
             const auto r = ReadEmpty<MissionContributionConfigDataModel>();
             EXPECT_FALSE(r.allMissionInstancesContribute || r.extraClearsContribute);
         }},
        {"PlayedWordInputConfigDataModel",
         [] {
             const auto r = ReadEmpty<PlayedWordInputConfigDataModel>();
             EXPECT_FALSE(r.enabled || r.onlyAllowWordsOnBoard || r.onlyAllowCorrectTilePaths);
         }},
        {"PlayedWordColorsConfigDataModel",
         [] {
             const auto r = ReadEmpty<PlayedWordColorsConfigDataModel>();
             // The colour profiles are pointers as well, and an unset profile can be told from one
             // that is present with default values.
             EXPECT_FALSE(r.playedWordColourProfile || r.playedWordScoreColourProfile || r.lingerWordColourProfile ||
                          r.lingerWordScoreColourProfile);
         }},
        {"TileColourConfigDataModel",
         [] {
             const auto r = ReadEmpty<TileColourConfigDataModel>();
             // The default visuals are a null pointer, while the mission visuals are an empty
             // list.
             EXPECT_FALSE(r.defaultTileVisuals);
             EXPECT_TRUE(r.missionTileVisuals.empty());
         }},
    };
    // The checks inside the table are non-fatal, so one wrong default does not keep the later
    // records from being tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        c.check();
    }
}

// Every member set away from its default, nested records included.
std::string FullText() {
    // The numbers and flags differ from the defaults checked above, for example preview lengths 4
    // and 6 against 5 and 7, so a member that was skipped in reading can be told from one that was
    // read. The raw string ends at the first closing parenthesis followed by a quote, so no text
    // value may contain that pair.
    return R"({"enabled":true,"version":"7","name":"wg","description":"all",
      "surfaceLobbyLevel":5,"returnToMenuAfterGameplay":false,"showBoardStats":false,
      "levelCompleteShowWordScore":true,"levelCompleteOrderByPoints":true,
      "playedWordInputConfig":{"enabled":true,"onlyAllowWordsOnBoard":true,"onlyAllowCorrectTilePaths":true},
      "playedWordColorsConfig":{"enabled":true,"playedWordColourProfile":{"faceColor":{"color":"#112233"}},
        "lingerWordScoreColourProfile":{"useOutline":true}},
      "missionContributionConfig":{"allMissionInstancesContribute":true,"extraClearsContribute":true},
      "tileClearConfig":{"enabled":true,"delayBeforeExtraClears":0.5,"delayBeforeNewTiles":0.25,
        "delayBetweenWordTiles":0.125,"delayBetweenExtraTiles":0.0625},
      "tileClearPreviewConfig":{"enabled":true,"useOverlayTinting":true,"useUnderlayTinting":true,
        "previewLevel1RequiredWordLength":4,"previewLevel2RequiredWordLength":6},
      "tileMovementConfig":{"rowMoveDelay":0.04,"columnMoveDelay":0.02,"moveSpeed":0.3,"moveEase":2,"speedBased":false},
      "clearAroundConfig":{"enabled":true,"clearAroundRequiredWordLength":6,"clearAroundAllTilesInPath":true,
        "clearAroundStartTile":true,"clearAroundEndTile":true},
      "clearAxesConfig":{"enabled":true,"clearVerticalAxisEnabled":true,"clearHorizontalAxisEnabled":true,
        "clearVerticalAxisRequiredWordLength":6,"clearHorizontalAxisRequiredWordLength":7,
        "clearAxesStartTile":true,"clearAxesEndTile":true},
      "clearDiagonalConfig":{"enabled":true,"clearDiagonalRequiredWordLength":10},
      "clearFullBoardConfig":{"enabled":true,"clearFullBoardRequiredWordLength":11},
      "boardHintsConfig":{"enabled":true,"delayBeforeHint":8,"delayBetweenHintPulses":2,"delayBetweenTiles":0.15,
        "maxTilesToHint":4,"maxWordLength":6,"useInvisibleHandDictionary":true},
      "comboConfig":{"enabled":true,"minWordLengthForCombo":6,"comboBeforeActivation":2,"milestones":[3,6],
        "milestonesComboOutlinesEnabled":[true,false],"milestonesComboTextEnabled":[false,true],
        "movesBeforeComboResets":1,"scorePerComboLevel":[10,20],"maxScoreFromCombo":300},
      "feedbackConfig":{"enabled":true,"minWordLengthForFeedback":4,"maxWordLengthForFeedback":9,
        "feedbackTextSets":[{"wordLength":5,"color":"gold","textSet":["Awesome!","Great!"]}]},
      "starConfig":{"enabled":true,"levelDifficultyStars":[{"difficulty":"level_difficulty_hard","stars":2}],
        "starThresholds":[3,4,5]},
      "thumbsUpConfig":{"enabled":true,"wordsToFindBeforeCanTrigger":2,"scorePercentileTrigger":0.5},
      "tileColourConfig":{"defaultTileVisuals":{"tileColour":{"color":"#F5E8C7"}},
        "missionTileVisuals":[{"tileColour":{"color":"#9CC9F0"}},{"tileColour":{"color":"#F2B5D4"}}],
        "tileIncorrectColor":{"color":"#F0A29C"},"tilePartiallyCorrectColor":{"color":"#F7E3A1"},
        "tileCorrectColor":{"color":"#A9E6A3"}},
      "inputColourConfig":{"defaultColor":{"color":"#FFFFFF"},"incorrectColor":{"color":"#E0605A"},
        "partiallyCorrectColor":{"color":"#F2D36B"},"correctColor":{"color":"#7BD67B"}}})";
}

// The path is sample text, first, its writing, reread, written, second. From "written" on, another
// reading and writing must change nothing, which is what the text comparison checks.
TEST_F(WordGameConfigTest, ATextWithEveryMemberRoundTrips) {
    // A colour left unset inside a text profile reads back as white, so the
    // comparison starts from the record's own first writing.
    WordGameConfigDataModel first;
    ASSERT_TRUE(engine::FromJsonText(FullText(), first));
    WordGameConfigDataModel reread;
    // This extra pass fills in what the sample leaves unset, so the two texts compared later start
    // from the same complete record.
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(first), reread));
    const std::string written = engine::ToJsonText(reread);
    WordGameConfigDataModel second;
    ASSERT_TRUE(engine::FromJsonText(written, second));
    EXPECT_EQ(engine::ToJsonText(second), written);

    // Equal texts show only that the writing is stable; a member lost in the very first reading
    // would be missing from both sides. The checks from here on tie the result back to values in
    // the sample, such as 5 where the default is 0.
    EXPECT_EQ(second.surfaceLobbyLevel, 5);
    EXPECT_FALSE(second.returnToMenuAfterGameplay);
    // Sections are pointers, so each is asserted before it is dereferenced.
    ASSERT_TRUE(second.clearAxesConfig);
    EXPECT_EQ(second.clearAxesConfig->clearHorizontalAxisRequiredWordLength, 7);
    ASSERT_TRUE(second.tileMovementConfig);
    // The sample gives the ease as the number 2, which has to arrive as OutQuad and survive being
    // written out again.
    EXPECT_EQ(second.tileMovementConfig->moveEase, EaseUtils::EaseType::OutQuad);
    EXPECT_FALSE(second.tileMovementConfig->speedBased);
    ASSERT_TRUE(second.comboConfig);
    // The two values differ, so a swapped order would be caught as well as a lost entry.
    EXPECT_EQ(second.comboConfig->milestonesComboTextEnabled, (std::vector<bool>{false, true}));
    ASSERT_TRUE(second.feedbackConfig);
    ASSERT_EQ(second.feedbackConfig->feedbackTextSets.size(), 1u);
    // The second entry is read to show that the inner list keeps more than its first element.
    EXPECT_EQ(second.feedbackConfig->feedbackTextSets[0].textSet[1], "Great!");
    ASSERT_TRUE(second.starConfig);
    EXPECT_EQ(second.starConfig->levelDifficultyStars[0].stars, 2);
    ASSERT_TRUE(second.tileColourConfig);
    ASSERT_EQ(second.tileColourConfig->missionTileVisuals.size(), 2u);
    // The entries are pointers to records, and the second sample colour must still be in second
    // place.
    EXPECT_EQ(second.tileColourConfig->missionTileVisuals[1]->tileColour.color, "#F2B5D4");
    // This profile sets useOutline and no colours in the sample, which makes it a case of the
    // unset colour described at the top of the test.
    ASSERT_TRUE(second.playedWordColorsConfig && second.playedWordColorsConfig->lingerWordScoreColourProfile);
    EXPECT_TRUE(second.playedWordColorsConfig->lingerWordScoreColourProfile->useOutline);
}

// The query answers from the shared settings state and gives null, not a default record, when
// there is nothing to serve.
TEST_F(WordGameConfigTest, TheQueryServesTheLoadedGameSettingsOnly) {
    // Depends on the test starting with no settings in the state, so it has to come before
    // SetConfig.
    EXPECT_EQ(GetWordGameConfigQry::Execute(), nullptr);  // nothing loaded

    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    // A readable text that lacks the word game section, which separates "settings loaded" from
    // "section present".
    ASSERT_TRUE(engine::FromJsonText(R"({"legalConfig": null})", *settings));
    GameSettingsConfigState::SetConfig(settings);
    EXPECT_EQ(GetWordGameConfigQry::Execute(), nullptr);  // settings without the section

    // Reads into the object already handed to the state, with no second SetConfig. The query sees
    // the new section because the state shares this object and does not hold a copy, so later
    // changes to loaded settings are visible to its users.
    ASSERT_TRUE(engine::FromJsonText(R"({"wordGameConfig": {"enabled": true, "surfaceLobbyLevel": 3}})", *settings));
    ASSERT_NE(GetWordGameConfigQry::Execute(), nullptr);
    EXPECT_EQ(GetWordGameConfigQry::Execute()->surfaceLobbyLevel, 3);
}

TEST_F(WordGameConfigTest, ThePackagedSettingsCarryAnEnabledWordGameRecord) {
    // Loads the packaged settings into the state, after which the query needs no further setup.
    GameSettingsConfigService::ConfigService().UseOfflineConfig();
    const auto config = GetWordGameConfigQry::Execute();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->enabled);
    // The values from here on are authored data, not code defaults: the default level is 0 and the
    // default star list is empty. Editing the packaged settings means updating them.
    EXPECT_EQ(config->surfaceLobbyLevel, 5);
    ASSERT_TRUE(config->tileColourConfig);
    EXPECT_EQ(config->tileColourConfig->missionTileVisuals.size(), 3u);
    ASSERT_TRUE(config->starConfig);
    EXPECT_EQ(config->starConfig->starThresholds, (std::vector<int>{3, 4, 5}));
    // Checks that the sections are there at all; the hints record is then dereferenced below.
    ASSERT_TRUE(config->tileMovementConfig && config->boardHintsConfig && config->inputColourConfig);
    EXPECT_TRUE(config->boardHintsConfig->enabled);

    // The remote default ships the same record as the offline one.
    const auto remote = engine::Resources::LoadText("RemoteConfig");
    // Both texts are asserted because they are dereferenced in the comparison.
    ASSERT_TRUE(remote);
    const auto packaged = engine::Resources::LoadText("_ProjectResources/OfflineData/GameSettings");
    ASSERT_TRUE(packaged);
    // The two files nest the record differently: the remote one keeps it under
    // "game_settings_config", the packaged one at the top level. Comparing parsed values instead
    // of text ignores differences in spacing, but an edit to the record in one file has to be
    // repeated in the other.
    EXPECT_EQ(engine::ParseJson(*remote)["game_settings_config"]["wordGameConfig"],
              engine::ParseJson(*packaged)["wordGameConfig"]);
}

}  // namespace
}  // namespace lexiburst
