/*
 * Follows level packs from raw text to the chapter that is played: splitting into lines, checking
 * addresses, registering files, downloading, converting and loading. LoadLevels publishes its
 * result in the static ChapterState and ChaptersState, and the tests read it from there. A load
 * either replaces that state as a whole or leaves it as it was. The step tests at the end check
 * that start-up waits for a collection and still goes on when no source has one.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/levels/chapter_data_source.h"
#include "meta/levels/chapter_set_initialisation_step_ctrl.h"
#include "meta/levels/chapters_service.h"
#include "meta/levels/level_config_converter.h"
#include "meta/levels/level_pack_address.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/level_pack_registry.h"
#include "meta/levels/load_levels.h"
#include "engine/resources/resources.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "tests/meta/levels/chapter_set_test_support.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::LevelLine;
using test::PlayedLevelNames;

class LoadLevelsTest : public test::EngineTest {};

TEST_F(LoadLevelsTest, BlankAndDataLessLinesAreNoLevelsAndTheWrappersStayIndexAligned) {
    int collectionsSet = 0;
    ChapterEvents::ChapterCollectionSet.Add([&] { ++collectionsSet; });
    // Seven lines give three levels: two are blank, one has no data and one has null data. The
    // bank id 99 of the data-less line must not show up, so the second wrapper carries 2.
    ASSERT_TRUE(LoadLevels(std::vector<std::string>{LevelLine("a", 1), "", " \t", R"({"bank_id": 99})",
                                                    LevelLine("b", 2), R"({"data": null})", LevelLine("c", 3)},
                           17));
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(ChaptersState::RawLevelsData.size(), 3u);
    EXPECT_EQ(ChaptersState::RawLevelsData[1]->BankId, 2) << "the levels after a skipped line move up together";
    EXPECT_EQ(ChapterState::ChapterCollection->chapters.size(), 1u);
    EXPECT_TRUE(ChapterState::ChapterCollection->chapters[0]->chapterName.empty());
    EXPECT_EQ(ChaptersState::CurrentChapterId, 17);
    // The event is raised once for the whole load, not once for each level.
    EXPECT_EQ(collectionsSet, 1);
}

TEST_F(LoadLevelsTest, NoLinesOrNoLevelChangesNothing) {
    // This load succeeds and fills the state, so that the refused loads after it have something
    // they could wrongly overwrite.
    ASSERT_TRUE(LoadLevels(std::vector<std::string>{LevelLine("kept")}, 1));
    const auto kept = ChapterState::ChapterCollection;
    EXPECT_FALSE(LoadLevels(std::nullopt, 2));
    EXPECT_FALSE(LoadLevels(std::vector<std::string>{}, 2));
    EXPECT_FALSE(LoadLevels(std::vector<std::string>{"", R"({"number": 4})"}, 2));
    EXPECT_EQ(ChapterState::ChapterCollection, kept);
    EXPECT_EQ(ChaptersState::CurrentChapterId, 1);
    EXPECT_EQ(ChaptersState::RawLevelsData.size(), 1u);
}

TEST_F(LoadLevelsTest, ALineOfTheWrongKindIsLoggedAndSetsNothing) {
    // The first line is good, which shows that one bad line refuses the whole list and no partial
    // chapter is left behind.
    EXPECT_FALSE(LoadLevels(std::vector<std::string>{LevelLine("a"), R"({"data": {"maxMoves": "many"}})"}, 1));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[LoadLevels] Line 2 is not a level record"));
    EXPECT_FALSE(ChapterState::ChapterCollection);
    EXPECT_TRUE(ChaptersState::RawLevelsData.empty());
}

TEST_F(LoadLevelsTest, HostileLevelLinesAreRefusedWithTheirReason) {
    std::string manyMissions = R"({"data": {"name": "crowded", "targets": [)";
    for (int i = 0; i < 1000; ++i) manyMissions += std::string(i ? "," : "") + R"({"targetType": "words", "value": 1})";
    manyMissions += "]}}";
    // A hundred thousand nested arrays could exhaust the stack of a recursive reader. The text has
    // to be refused at the depth limit of 256.
    const std::string deep = R"({"data": {"name": "deep", "x": )" + std::string(100000, '[') + std::string(100000, ']') +
                             R"(, "maxMoves": 3}})";
    struct Case {
        std::string line;
        std::string reason;
    };
    const Case cases[] = {
        {R"({"data": {"name": "zero", "levelMaxWordLength": 0}})",
         "level \"zero\": longest word length 0 is below one letter"},
        {R"({"data": {"name": "below", "levelMaxWordLength": -7}})",
         "level \"below\": longest word length -7 is below one letter"},
        {manyMissions, "level \"crowded\": 1000 missions, more than the 16 a level may have"},
        {deep, "malformed JSON text: nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a message from the case before cannot satisfy the check.
        log().Clear();
        EXPECT_FALSE(LoadLevels(std::vector<std::string>{LevelLine("a"), c.line}, 1)) << c.reason;
        EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[LoadLevels] Line 2 is not a level record: " + c.reason))
            << c.reason;
        EXPECT_FALSE(ChapterState::ChapterCollection);
    }
}

TEST_F(LoadLevelsTest, ABigPackReadInSlicesKeepsItsOrderAndNamesItsFirstBadLine) {
    std::vector<std::string> lines;
    // Indexes 3, 10, 17 and so on up to 598 are blank, which makes 86 blank lines and leaves 514
    // levels. Name and bank id both come from the same index, so the loop below can tell whether
    // the two lists still match at each position.
    for (int i = 0; i < 600; ++i) lines.push_back(i % 7 == 3 ? std::string("  ") : LevelLine(std::to_string(i), i));
    ASSERT_TRUE(LoadLevels(lines, 1));
    const auto names = PlayedLevelNames();
    ASSERT_EQ(names.size(), ChaptersState::RawLevelsData.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(names[i], std::to_string(ChaptersState::RawLevelsData[i]->BankId)) << i;
    EXPECT_EQ(names.size(), 600u - 86u);

    lines[500] = "{broken";
    lines[400] = "{broken";
    EXPECT_FALSE(LoadLevels(lines, 2));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[LoadLevels] Line 401 is not a level record"));
    EXPECT_EQ(ChaptersState::CurrentChapterId, 1);
}

TEST_F(LoadLevelsTest, TheBuiltInFileHoldsThePackagedSetOpeningOnFiveByFiveBoards) {
    const auto file = engine::Resources::LoadText(ChapterRemoteConfigDataCtrl::OfflineChapterSetResource);
    ASSERT_TRUE(file);
    ASSERT_TRUE(LoadLevels(SplitLevelPackLinesDroppingEmpty(*file), 0));
    const auto& levels = ChapterState::ChapterCollection->chapters[0]->levelCollection.levels;
    // Stops the test before the fixed indexes below, up to 29, could run past the end of a shorter
    // set.
    ASSERT_GE(levels.size(), 36u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(levels[i]->gridSize, (GridSizeDataModel{5, 5})) << levels[i]->name;
    // The progression closes on eight by eight boards; one five by five level
    // per mechanic kind follows it.
    EXPECT_EQ(levels[29]->gridSize, (GridSizeDataModel{8, 8}));
    EXPECT_EQ(levels.back()->gridSize, (GridSizeDataModel{5, 5}));

    ASSERT_TRUE(levels[0]->startingBoard);
    EXPECT_EQ(levels[0]->startingBoard->board.cells.size(), 25u) << "every cell authored";
    EXPECT_EQ((*levels[0]->targets)[0]->targetType, "levelscore");

    EXPECT_EQ((*levels[1]->targets)[0]->targetType, "wordcontains");
    ASSERT_TRUE(levels[1]->difficultyTag);
    EXPECT_EQ(levels[1]->difficultyTag->difficultyTag, "level_difficulty_hard");
    ASSERT_TRUE(levels[1]->rewards);
    // The reward is kept as JSON text under its currency name, so the comparison is with the exact
    // string.
    EXPECT_EQ(levels[1]->rewards->at("coins"), R"({"currencyAmount":25})");

    ASSERT_TRUE(levels[2]->startingBoard);
    ASSERT_TRUE(levels[2]->startingBoard->board.cells[0]);
    EXPECT_EQ(levels[2]->startingBoard->board.cells[0]->cellMechanics.at("Ice"), 1);
    EXPECT_EQ((*levels[2]->targets)[0]->targetType, "collectable");
    EXPECT_EQ((*levels[2]->targets)[0]->targetValue, "Ice");
}

TEST(LevelPackLines, BreaksOfEveryKindSplitAndEmptyPiecesAreKeptOrDropped) {
    // "\r\n" counts as one break, not two, so no empty piece appears between "a" and "b". The
    // final "\n" does leave an empty piece at the end.
    EXPECT_EQ(SplitLevelPackLines("a\r\nb\rc\nd\n"), (std::vector<std::string>{"a", "b", "c", "d", ""}));
    EXPECT_EQ(SplitLevelPackLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    // Empty text is one empty piece, not an empty list. Callers that want no pieces use the
    // dropping variant.
    EXPECT_EQ(SplitLevelPackLines(""), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitLevelPackLinesDroppingEmpty("\r\na\r\n\r\nb\n"), (std::vector<std::string>{"a", "b"}));
}

// One row of the address table. The name also becomes the suffix of the generated test, so it has
// to be unique and made of letters, digits or underscores.
struct AddressCase {
    const char* name;
    const char* url;
    bool allowed;
};
// GoogleTest finds this function by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class LevelPackAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(LevelPackAddressTest, OnlyHttpsPackagedAndLoopbackAddressesAreDownloaded) {
    EXPECT_EQ(IsAllowedLevelPackAddress(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPackAddressTest,
    ::testing::Values(AddressCase{"Https", "https://cdn.example/1-50.txt.gz", true},
                      AddressCase{"HttpsInCapitals", "HTTPS://cdn.example/p.txt", true},
                      AddressCase{"Packaged", "resources://Levels/pack", true},
                      AddressCase{"LoopbackAddress", "http://127.0.0.1:8080/p.txt", true},
                      AddressCase{"LoopbackName", "http://localhost/p.txt", true},
                      AddressCase{"LoopbackV6", "http://[::1]:9/p.txt", true},
                      AddressCase{"PlainHttp", "http://cdn.example/p.txt", false},
                      AddressCase{"LoopbackLookalike", "http://127.0.0.1.cdn.example/p.txt", false},
                      AddressCase{"UserPart", "http://127.0.0.1@cdn.example/p.txt", false},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"LocalPath", "/etc/passwd", false},
                      AddressCase{"OtherScheme", "ftp://cdn.example/p.txt", false},
                      AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPackRegistryTest, KeepsPacksInOrderAndRefusesASecondPackOfAHash) {
    LevelPackRegistry registry;
    registry.Add("b", "/x/b");
    registry.Add("a", "/x/a");
    // A hash already registered throws and does not replace its file path.
    EXPECT_THROW(registry.Add("b", "/x/other"), std::invalid_argument);
    // "b" was added first and sorts after "a", so finding it at the front shows that the map keeps
    // the order of adding, not key order.
    EXPECT_EQ(registry.HashFileMap().begin()->first, "b");
    EXPECT_EQ(registry.GetFilePathForHash("a"), "/x/a");
    EXPECT_FALSE(registry.GetFilePathForHash("c"));
    EXPECT_EQ(registry.GetStreamReaderForHash("a"), nullptr) << "the file does not exist";
    registry.Clear();
    EXPECT_TRUE(registry.HashFileMap().empty());
}

TEST(ChapterDataSourceTest, AnswersTheLastRecordSavedOrNone) {
    ChapterDataSource source;
    auto empty = source.Load();
    EXPECT_FALSE(empty.IsError());
    // Having nothing saved is a success with a null Result, so callers have to check Result as
    // well as IsError.
    EXPECT_EQ(empty.Result, nullptr);
    auto first = std::make_shared<ChaptersData>();
    auto second = std::make_shared<ChaptersData>();
    second->chapterSetConfigId = 2;
    EXPECT_FALSE(source.Save(first).IsError());
    EXPECT_FALSE(source.Save(second).IsError());
    EXPECT_EQ(source.Load().Result, second);
}

class ChaptersServiceTest : public test::EngineTest {
protected:
    std::shared_ptr<bfn::FileDownloader> downloader = std::make_shared<bfn::FileDownloader>(*bfn::LoggerFactory::Default());
};

TEST_F(ChaptersServiceTest, ASetWithoutPacksLoadsNothingAndAnEmptyMapReadsAsNone) {
    ChaptersService service(downloader, *bfn::LoggerFactory::Default(), std::make_shared<ChapterSetConfig>());
    auto load = service.LoadLevelPacksAsync();
    // With no packs to fetch the task is already complete when it is returned, so no frame has to
    // be stepped before its result is read.
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.GetResult());

    auto read = service.GetJsonFromLevelPack(LevelPackHashFileMap{});
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_FALSE(read.GetResult()) << "none, not an empty list";
}

TEST(LevelConfigConverterTest, ReadsASingleLevelTextAndNothingFromAnEmptyOne) {
    LevelConfigConverter converter;
    // Empty text answers null while malformed text throws, so a caller has two different outcomes
    // to handle.
    EXPECT_EQ(converter.ConvertFromData<LevelDataModel>(""), nullptr);
    const auto level = converter.ConvertFromData<LevelDataModel>(R"({"name": "single", "maxMoves": 12})");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "single");
    EXPECT_EQ(level->maxMoves, 12);
    EXPECT_THROW(converter.ConvertFromData<LevelDataModel>("{nope"), engine::JsonError);
}

TEST_F(ChaptersServiceTest, ACancelledLoadAsksForNoPack) {
    test::LoopbackServer server;
    // The route would answer with a good pack, so a request count of zero comes from the
    // cancellation and not from a missing file.
    server.Route("GET", "/p.txt", test::ScriptedResponse(200, LevelLine("p")));
    auto set = std::make_shared<ChapterSetConfig>();
    set->levelPackConfigs.push_back(std::make_shared<LevelPackConfig>(LevelPackConfig{1, 10, "p", server.Url("/p.txt")}));
    engine::CancellationTokenSource cancellation;
    // Cancelled before the service receives the token, so the load finds it cancelled from the
    // start and completes at once without a result.
    cancellation.Cancel();
    ChaptersService service(downloader, *bfn::LoggerFactory::Default(), set, cancellation.Token());
    auto load = service.LoadLevelPacksAsync();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.GetResult());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(service.GetHashFileMap().empty());
}

class ChapterSetStepTest : public test::ChapterSetTest {
protected:
    ChapterSetInitialisationStepCtrl* MakeStep() {
        auto* step = engine::SceneObject::Create("Step")->AddComponent<ChapterSetInitialisationStepCtrl>();
        // The step is given its controller before Initialise is called on it.
        step->chapterRemoteConfigDataCtrl = ctrl;
        return step;
    }
};

TEST_F(ChapterSetStepTest, TheStepCompletesOnceACollectionIsSet) {
    auto* step = MakeStep();
    step->Initialise();
    // Frames pass with no collection set, which shows that the step really waits and does not
    // complete by itself.
    StepFrames(3);
    EXPECT_FALSE(step->Complete());
    ctrl->OnHostInitialisedOffline();
    ASSERT_TRUE(FramesUntil([&] { return step->Complete(); }));
    EXPECT_EQ(PlayedLevelNames().size(), 38u) << "the packaged set";
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Error, "[ChapterSetInitialisationStepCtrl]"));
}

TEST_F(ChapterSetStepTest, WithNoLevelsFromAnySourceTheStepCompletesWithAnError) {
    // The root has to change before the offline start below, because that is when the built-in
    // file is read.
    engine::Resources::SetRoot(dataDir() / "no-resources");  // no built-in file
    auto* step = MakeStep();
    step->Initialise();
    ctrl->OnHostInitialisedOffline();
    // The step completes although no collection exists, so that start-up does not hang. Complete
    // is therefore no proof that there are levels; the failure shows in the log and in the null
    // collection.
    ASSERT_TRUE(FramesUntil([&] { return step->Complete(); }));
    EXPECT_FALSE(ChapterState::ChapterCollection);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[HostBuilder][LoadLocalChapterSets] chapterSetFile is null"));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[ChapterSetInitialisationStepCtrl] No levels"));
}

}  // namespace
}  // namespace lexiburst
