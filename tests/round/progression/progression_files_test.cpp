/*
 * Tests the JSON files behind the chapter and level progression. The writing tests fill the shared
 * service's data, force a save, check the raw file for its keys, and then load it through a second
 * service over the same directory and file name, because the shared one already has the data in
 * memory. The loading tests work the other way round: they put a handmade file in place before the
 * service first reads it, then check that missing parts are filled in or that a broken file is set
 * aside.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/persistence/progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

class ProgressionFilesTest : public test::EngineTest {
protected:
    fs::path FileOf(const std::string& dir, const std::string& file) { return dataDir() / dir / file; }

    static std::string ReadText(const fs::path& path) {
        // Binary mode keeps line ends as they are, so texts can be compared byte for byte.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteText(const fs::path& path, const std::string& text) {
        // An output stream does not create directories, and opening the file would fail without
        // any error being thrown.
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so a load right
        // after it sees the whole text.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The ordered type keeps keys as they stand in the file, where the plain one would sort them
    // by name and hide a change of order. Text that is not complete JSON throws and fails the
    // test.
    nlohmann::ordered_json ReadJson(const fs::path& path) { return nlohmann::ordered_json::parse(ReadText(path)); }
};

TEST_F(ProgressionFilesTest, TheChapterProgressionIsWrittenUnderItsKeysAndReadBack) {
    const auto& data = ChapterProgressionService::ProgressionData();
    data->currentChapterProgress = 1;
    data->currentLevelProgress = 2;
    data->totalLevelProgress = 12;
    data->dailyRewardedVideoAbility->rewardedVideosWatched = 3;
    // Makes the record together with its difficulty data, both of which the next lines
    // dereference.
    ChapterProgressionService::CreateLevelEncounteredData(12);
    data->encounteredLevelsData.at(12)->maxMoves = 18;
    data->encounteredLevelsData.at(12)->dynamicDifficultyData->difficultyAssigned = "hard";
    // 1.5 has an exact binary form, so the float is written as plain 1.5 and the text comparison
    // below can hold.
    data->encounteredLevelsData.at(12)->dynamicDifficultyData->averageAttemptsWhenAssigned = 1.5f;
    ChapterProgressionService::ProgressionService().ForceSave();

    const auto json = ReadJson(FileOf("chapter-progression", "chapter-progression.json"));
    EXPECT_EQ(json.at("currentChapterProgress"), 1);
    EXPECT_EQ(json.at("currentLevelProgress"), 2);
    EXPECT_EQ(json.at("totalLevelProgress"), 12);
    EXPECT_EQ(json.at("dailyRewardedVideoAbility").at("rewardedVideosWatched"), 3);
    // JSON keys are strings, so the number 12 is looked up as text here and must come back as a
    // number on loading.
    const auto& record = json.at("encounteredLevelsData").at("12");
    // Some of these fields are not set by the test, so this also shows that default values are
    // written and not left out.
    for (const char* key : {"attempts", "completed", "starsEarned", "movesUsed", "movesRemaining", "maxMoves"})
        EXPECT_TRUE(record.contains(key)) << key;
    EXPECT_EQ(record.at("maxMoves"), 18);
    EXPECT_EQ(record.at("dynamicDifficultyData").at("difficultyAssigned"), "hard");
    EXPECT_EQ(record.at("dynamicDifficultyData").dump(), R"({"difficultyAssigned":"hard","averageAttemptsWhenAssigned":1.5})");

    ProgressionService<ChapterProgressionDataModel> reread("chapter-progression", "chapter-progression.json");
    const auto& back = reread.ProgressionData();
    EXPECT_EQ(back->totalLevelProgress, 12);
    ASSERT_TRUE(back->encounteredLevelsData.contains(12));
    EXPECT_EQ(back->encounteredLevelsData.at(12)->maxMoves, 18);
    EXPECT_FLOAT_EQ(back->encounteredLevelsData.at(12)->dynamicDifficultyData->averageAttemptsWhenAssigned, 1.5f);
}

TEST_F(ProgressionFilesTest, MissingMapsAndRecordsAreMadeAgainWhenLoaded) {
    // Three gaps at different depths: record 0 lacks its difficulty data, record 3 is null as a
    // whole, and so is the rewarded video part.
    WriteText(FileOf("chapter-progression", "chapter-progression.json"),
              R"({"version":"0.1.0","currentChapterProgress":0,"encounteredLevelsData":{"0":{"attempts":2,)"
              R"("dynamicDifficultyData":null},"3":null},"dailyRewardedVideoAbility":null})");
    const auto& data = ChapterProgressionService::ProgressionData();
    ASSERT_TRUE(data->dailyRewardedVideoAbility);
    // The null record still counts, so it is replaced by a new one and its key is not dropped.
    ASSERT_EQ(data->encounteredLevelsData.size(), 2u);
    // Filling the gap must not touch what the record did hold.
    EXPECT_EQ(data->encounteredLevelsData.at(0)->attempts, 2);
    ASSERT_TRUE(data->encounteredLevelsData.at(0)->dynamicDifficultyData);
    ASSERT_TRUE(data->encounteredLevelsData.at(3));
    EXPECT_TRUE(data->encounteredLevelsData.at(3)->dynamicDifficultyData);

    // A second file name is used because the shared service has already loaded the first. Here the
    // rewarded video key is absent altogether, not null, and the part must be made all the same.
    WriteText(FileOf("chapter-progression", "other.json"), R"({"version":"0.1.0","encounteredLevelsData":null})");
    ProgressionService<ChapterProgressionDataModel> noMap("chapter-progression", "other.json");
    EXPECT_TRUE(noMap.ProgressionData()->encounteredLevelsData.empty());
    EXPECT_TRUE(noMap.ProgressionData()->dailyRewardedVideoAbility);
}

TEST_F(ProgressionFilesTest, TheLevelInProgressIsWrittenUnderItsKeysAndReadBack) {
    auto session = SessionLevelProgressionDataModel::CreateNew();
    ASSERT_EQ(session->gameRoundId.size(), 36u);
    session->movesMade = 4;
    session->movesRemaining = 3;
    session->levelIdx = 0;
    session->levelName = "level_1";
    session->score = 120;
    session->combo = 2;
    ProgressionLevelTargetDataModel target;
    target.value = 5;
    target.progress = 2;
    target.targetType = "wordcontains";
    target.targetValue = "e";
    session->targets.push_back(target);
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = "cat";
    word->wordScore = 5;
    word->wordMultiplier = 1;
    word->score = 5;
    word->multiplier = 1;
    word->FinalScore = 10;
    session->playedWords.push_back(word);
    StartingBoardDataModel board;
    ConfigCellDataModel cell;
    cell.letters = "c";
    board.board.cells.emplace_back(cell);
    // An entry without a cell is a hole and must be written as null, so that the cells after it
    // would keep their positions.
    board.board.cells.emplace_back();
    // The session gets its own copy, and the local board stays as the reference for the last
    // comparison.
    session->board.emplace(board);
    LevelProgressionService::ProgressionData()->sessionLevelProgression = session;
    LevelProgressionService::ProgressionService().ForceSave();

    const auto json = ReadJson(FileOf("level-progression", "level-progression.json"));
    // This count stands beside the session in the file, not inside it.
    EXPECT_EQ(json.at("revives"), 0);
    const auto& saved = json.at("sessionLevelProgression");
    // Joining the keys into one text checks their names, their order and that there are no others,
    // all in one comparison.
    std::string keys;
    for (const auto& [key, value] : saved.items()) keys += key + " ";
    EXPECT_EQ(keys, "gameRoundId movesMade movesRemaining levelIdx levelName score combo comboActivationState "
                    "comboMovesCounter sessionRevives coinsSpent "
                    "targets playedWords board ");
    // The full text pins the form of a word: collections that were not set are written as null,
    // neither left out nor written as empty lists.
    EXPECT_EQ(saved.at("playedWords").at(0).dump(),
              R"({"wordPath":null,"word":"cat","wordScore":5,"wordMultiplier":1,"extraClearedCells":null,"score":5,)"
              R"("multiplier":1,"clearedMechanics":null,"potentialClearedMechanics":null,)"
              R"("potentialWordPathLetterMissionContribution":null,"potentialExtraClearLetterMissionContribution":null,)"
              R"("fullBoardClear":false,"FinalScore":10})");
    EXPECT_TRUE(saved.at("board").at("board").at("cells").at(1).is_null());
    EXPECT_TRUE(saved.at("board").at("board").at("cells").at(0).at("tileMechanics").is_null());

    ProgressionService<LevelProgressionDataModel> reread("level-progression", "level-progression.json");
    // Refers into data owned by the second service, which therefore has to live to the end of the
    // test.
    const auto& back = reread.ProgressionData()->sessionLevelProgression;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameRoundId, session->gameRoundId);
    EXPECT_EQ(back->movesRemaining, 3);
    EXPECT_EQ(back->levelName, "level_1");
    ASSERT_EQ(back->targets.size(), 1u);
    EXPECT_EQ(back->targets[0].progress, 2);
    ASSERT_EQ(back->playedWords.size(), 1u);
    EXPECT_EQ(back->playedWords[0]->word, "cat");
    EXPECT_EQ(back->playedWords[0]->FinalScore, 10);
    ASSERT_TRUE(back->board);
    // Compares contents, holes included, since the loaded board is a different object.
    EXPECT_EQ(*back->board, board);
}

TEST_F(ProgressionFilesTest, ATruncatedLevelProgressionIsKeptAsideAndTheLevelStartsFresh) {
    // The text breaks off inside a string, so no parser can complete it.
    const std::string truncated = R"({"version":"0.1.0","revives":1,"sessionLevelProgression":{"gameRoundId":"ab)";
    WriteText(FileOf("level-progression", "level-progression.json"), truncated);
    // This first access triggers the load, so it has to come before the look at the file set
    // aside.
    EXPECT_FALSE(LevelProgressionService::ProgressionData()->sessionLevelProgression);
    // The suffix is added to the full file name, and the kept file holds the broken text
    // unchanged.
    EXPECT_EQ(ReadText(FileOf("level-progression", "level-progression.json.corrupt")), truncated);
}

}  // namespace
}  // namespace lexiburst
