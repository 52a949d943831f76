/*
 * Takes the chapter controller through remote, cached and built-in level packs and checks which
 * levels are played and under which set id. Packs are served by a loopback server or written
 * straight into the download folder, and a refused port plays the part of a server that is down.
 * Load runs the online path; when that gives nothing to play and no levels are set yet, an offline
 * read follows, and FinishOffline has to step it to its end before the checks. Results are read
 * from ChapterState and ChaptersState, the log and the cache file, since the load itself returns
 * no levels.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "meta/levels/chapter_set_service.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "tests/meta/levels/chapter_set_test_support.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using test::ChapterSetTest;
using test::LevelLine;
using test::PlayedLevelNames;

// The packaged set: "level-001" to "level-038".
const std::vector<std::string> BuiltInLevels = [] {
    std::vector<std::string> names;
    for (int number = 1; number <= 38; ++number) {
        // Pads to three digits: 7 becomes "00" + "7", so "level-007", and 38 becomes "level-038".
        // More than three digits would wrap the unsigned subtraction.
        const std::string digits = std::to_string(number);
        names.push_back("level-" + std::string(3 - digits.size(), '0') + digits);
    }
    return names;
}();

// A pack file kept where the downloader keeps its files, as a cache record
// names it.
fs::path WriteDownloadedPack(const std::string& name, const std::string& text) {
    // The file has to lie in the download folder, because cached paths outside it are skipped.
    const fs::path path = ChapterRemoteConfigDataCtrl::DownloadFolder() / name;
    engine::Storage::WriteFileAtomic(path, text);
    return path;
}

// Writes the record an offline start reads: the set id and a map from pack hash to file path. It
// does not check that the files exist, which lets tests delete one before or after this call.
void WriteCacheRecord(int id, const std::vector<std::pair<std::string, fs::path>>& packs) {
    engine::Json map = engine::Json::object();
    for (const auto& [hash, path] : packs) map[hash] = path.string();
    const engine::Json record{{"chapterSetId", id}, {"levelFileHashLocations", map}};
    // This has to stay the same path as the fixture's CacheFile(), or the tests would write one
    // file and check another.
    engine::Storage::WriteFileAtomic(test::TestEnvironment::DataDir() / "chapter-sets-cache" / "chapter-sets.json",
                                     engine::DumpJson(record));
}

TEST_F(ChapterSetTest, TwoPacksGiveTheirLevelsInPackOrderEvenWhenTheSecondArrivesFirst) {
    // Holds back the first pack so that the packs arrive in the reverse of their order in the set.
    // It is declared before the route because the handler keeps a reference to it.
    test::Gate firstPack;
    // Between and after the two levels stand an empty line, a line of blanks and a carriage
    // return; none of them may count as a level or as a bad line.
    const std::string firstText = LevelLine("a", 11) + "\n\n   \n" + LevelLine("b", 12) + "\r\n";
    server.Route("GET", "/packs/1-10.txt.gz", [&](const test::RecordedRequest&) {
        firstPack.Wait();
        // This pack is sent compressed and the second one as plain text, so both forms have to be
        // read in one set.
        return ScriptedResponse(200, test::Gzip(firstText), "application/gzip");
    });
    // The first line is a JSON object without a level and has to be passed over. It ends in a lone
    // carriage return, which must therefore part lines as a line feed does, or "c" would be lost.
    const std::string secondUrl =
        ServePack("/packs/11-20.txt", R"({"content_hash": "no level here"})" "\r" + LevelLine("c", 13) + "\n");
    const auto set = MakeSet(12, {{"first", server.Url("/packs/1-10.txt.gz")}, {"second", secondUrl}});

    auto load = ctrl->LoadFromRemoteConfig(set);
    const auto downloader = builder->Host()->FileDownloader();
    // The gate opens once the second pack is on disk; opened earlier, the packs might arrive in
    // order and the test would prove nothing.
    ASSERT_TRUE(FramesUntil([&] { return downloader->IsDownloaded(secondUrl); }));
    firstPack.Open();
    ASSERT_TRUE(Finish(load));

    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(ChaptersState::RawLevelsData.size(), 3u);
    const auto& levels = ChapterState::ChapterCollection->chapters[0]->levelCollection.levels;
    // The wrappers and the played levels run in parallel, so entry i of one list has to hold entry
    // i of the other.
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(ChaptersState::RawLevelsData[i]->Data, levels[i]) << i;
    EXPECT_EQ(ChaptersState::RawLevelsData[2]->BankId, 13);
    EXPECT_EQ(ChaptersState::CurrentChapterId, 12);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[LoadLevels] 3 levels loaded, chapter set 12"));
    EXPECT_TRUE(ctrl->Retrieved);
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOnline);

    // The record may reach the disk after the load has finished, so it is waited for before it is
    // read.
    ASSERT_TRUE(WaitForCachedId(12));
    const auto cached = CachedRecord().at("levelFileHashLocations");
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached.begin().key(), "first");
    // The record keeps the path the downloader itself reports for the address, which is where a
    // later offline start looks for the pack.
    EXPECT_EQ(cached.at("second").get<std::string>(), *downloader->GetFilePath(secondUrl));
}

TEST_F(ChapterSetTest, WithTheServerDownTheCachedPacksArePlayedUnderTheCachedId) {
    // The cached id 5 differs from the requested id 9, so the check below can tell whose id was
    // taken.
    WriteCacheRecord(5, {{"x", WriteDownloadedPack("x.txt", LevelLine("cached-1") + "\n" + LevelLine("cached-2"))}});
    // The failure message checked below is logged at Info, so the level is set to let it through.
    SetSdkLogLevel(bfn::LogLevel::Info);
    const std::string down = "http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()) + "/p.txt";

    ASSERT_TRUE(Load(MakeSet(9, {{"p", down}})));
    // The end of Load is not the end of the work: the failed download leads to the offline read,
    // which needs frames of its own.
    ASSERT_TRUE(FinishOffline());

    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"cached-1", "cached-2"}));
    EXPECT_EQ(ChaptersState::CurrentChapterId, 5);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, "Failed to load LevelPack from " + down + ". Aborting loading."));
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOffline);
}

TEST_F(ChapterSetTest, WithNoServerAndNoCacheTheBuiltInLevelsPlayUnderIdZero) {
    const std::string down = "http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()) + "/p.txt";
    ASSERT_TRUE(Load(MakeSet(9, {{"p", down}})));
    ASSERT_TRUE(FinishOffline());

    EXPECT_EQ(PlayedLevelNames(), BuiltInLevels);
    EXPECT_EQ(ChaptersState::CurrentChapterId, 0) << "not the id of the set that failed";
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[LoadLevels] 38 levels loaded, chapter set 0"));
    EXPECT_FALSE(fs::exists(CacheFile())) << "only an online load writes the cache";
}

TEST_F(ChapterSetTest, OfTwoSetsInQuickSuccessionOnlyTheSecondRemains) {
    test::Gate slowPack;
    server.Route("GET", "/first.txt", [&](const test::RecordedRequest&) {
        slowPack.Wait();
        return ScriptedResponse(200, LevelLine("first"));
    });
    const auto second = MakeSet(2, {{"second", ServePack("/second.txt", LevelLine("second"))}});

    auto firstLoad = ctrl->LoadFromRemoteConfig(MakeSet(1, {{"first", server.Url("/first.txt")}}));
    // Starts while the first load is still held at the gate, so the two overlap.
    auto secondLoad = ctrl->LoadFromRemoteConfig(second);
    ASSERT_TRUE(Finish(secondLoad));
    // The older load now finishes last; if its result were still applied, it would replace the
    // levels of set 2.
    slowPack.Open();
    ASSERT_TRUE(Finish(firstLoad));
    // A few frames more give a late result of set 1 the chance to show itself before the checks.
    StepFrames(3);

    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"second"}));
    EXPECT_EQ(ChaptersState::CurrentChapterId, 2);
    ASSERT_TRUE(WaitForCachedId(2));
    const auto cached = CachedRecord().at("levelFileHashLocations");
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_TRUE(cached.contains("second"));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "chapter set 1"));
}

TEST_F(ChapterSetTest, ADuplicateHashIsLoggedAndTheLevelsStay) {
    // Puts set 3 in play first, so that there is something for the failing set to leave alone.
    ASSERT_TRUE(Load(MakeSet(3, {{"kept", ServePack("/kept.txt", LevelLine("kept"))}})));
    // The two packs share a hash but differ in content. The whole set is refused, not just its
    // second pack, so neither "one" nor "two" is played.
    ASSERT_TRUE(Load(MakeSet(4, {{"dup", ServePack("/one.txt", LevelLine("one"))},
                                 {"dup", ServePack("/two.txt", LevelLine("two"))}})));

    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error,
                                        "[HostChapterSetHandlerCtrl] Failed to load ChapterSet config An item with the "
                                        "same key has already been added. Key: dup"));
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(ChaptersState::CurrentChapterId, 3) << "the id stays with the levels it names";
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOnline);
}

TEST_F(ChapterSetTest, ABadLineSetsNothingAndTheLevelsAlreadySetStay) {
    ASSERT_TRUE(Load(MakeSet(3, {{"kept", ServePack("/kept.txt", LevelLine("kept", 7))}})));
    ASSERT_TRUE(Load(MakeSet(4, {{"bad", ServePack("/bad.txt", LevelLine("new") + "\n{not json")}})));

    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[LoadLevels] Line 2 is not a level record"));
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"kept"}));
    ASSERT_EQ(ChaptersState::RawLevelsData.size(), 1u) << "the wrappers stay in step with the levels";
    EXPECT_EQ(ChaptersState::RawLevelsData[0]->BankId, 7);
    EXPECT_EQ(ChaptersState::CurrentChapterId, 3);
}

TEST_F(ChapterSetTest, ABadLineOnAFirstStartFallsBackToTheBuiltInLevels) {
    // Unlike in the test above, no levels are set yet, so the bad line leads on to the offline
    // read and, with no cache, to the built-in levels.
    ASSERT_TRUE(Load(MakeSet(4, {{"bad", ServePack("/bad.txt", "{not json")}})));
    ASSERT_TRUE(FinishOffline());
    EXPECT_EQ(PlayedLevelNames(), BuiltInLevels);
    EXPECT_EQ(ChaptersState::CurrentChapterId, 0);
}

TEST_F(ChapterSetTest, ACachedFileThatIsGoneGivesNoLinesAndTheOthersStillPlay) {
    const fs::path gone = WriteDownloadedPack("gone.txt", LevelLine("gone"));
    WriteCacheRecord(6, {{"gone", gone}, {"kept", WriteDownloadedPack("kept.txt", LevelLine("kept"))}});
    // Removed after the record was written, so the record still names a file that is no longer
    // there.
    fs::remove(gone);

    // Goes straight to the offline path, without a remote set that has to fail first.
    ctrl->OnHostInitialisedOffline();
    ASSERT_TRUE(FinishOffline());
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"kept"}));
    // The id of the record holds although one of its two packs gave nothing.
    EXPECT_EQ(ChaptersState::CurrentChapterId, 6);
}

TEST_F(ChapterSetTest, ACacheWhoseFilesAreAllGoneFallsBackToTheBuiltInLevels) {
    const fs::path gone = WriteDownloadedPack("gone.txt", LevelLine("gone"));
    WriteCacheRecord(6, {{"gone", gone}});
    fs::remove(gone);

    ctrl->OnHostInitialisedOffline();
    ASSERT_TRUE(FinishOffline());
    EXPECT_EQ(PlayedLevelNames(), BuiltInLevels);
    // A record that yields no level at all counts as no cache, so its id 6 is dropped along with
    // it.
    EXPECT_EQ(ChaptersState::CurrentChapterId, 0);
}

TEST_F(ChapterSetTest, ACachedPathOutsideTheDownloadFolderIsSkipped) {
    const fs::path outside = dataDir() / "elsewhere" / "pack.txt";
    engine::Storage::WriteFileAtomic(outside, LevelLine("outside"));
    // This path begins with the download folder, so comparing the leading text would let it in; it
    // leaves the folder once ".." is resolved.
    const fs::path climbing = ChapterRemoteConfigDataCtrl::DownloadFolder() / ".." / "elsewhere" / "pack.txt";
    WriteCacheRecord(6, {{"outside", outside},
                         {"climbing", climbing},
                         {"inside", WriteDownloadedPack("in.txt", LevelLine("inside"))}});

    ctrl->OnHostInitialisedOffline();
    ASSERT_TRUE(FinishOffline());
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"inside"}));
    // One error for each of the two outside paths and none for the pack inside.
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "it lies outside the download folder"));
}

TEST_F(ChapterSetTest, AFilePackIsRefusedAndNeverRead) {
    const fs::path secret = dataDir() / "secret.txt";
    // The file holds a valid level line, so if it were read, "secret" would turn up among the
    // played names.
    engine::Storage::WriteFileAtomic(secret, LevelLine("secret"));
    // The same file is named twice, once as a file address and once as a bare path; neither form
    // may be opened.
    ASSERT_TRUE(Load(MakeSet(8, {{"file", "file://" + secret.string()}, {"local", secret.string()}})));
    ASSERT_TRUE(FinishOffline());

    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[LevelPackLoader] Refused the level pack address \"file://"));
    EXPECT_EQ(PlayedLevelNames(), BuiltInLevels);
}

TEST_F(ChapterSetTest, ALaterOnlineSetReplacesTheOfflineLevels) {
    ctrl->OnHostInitialisedOffline();
    ASSERT_TRUE(FinishOffline());
    ASSERT_EQ(PlayedLevelNames(), BuiltInLevels);

    ASSERT_TRUE(Load(MakeSet(21, {{"online", ServePack("/online.txt", LevelLine("online"))}})));
    // The new set takes the place of the 38 built-in levels and is not added to them.
    EXPECT_EQ(PlayedLevelNames(), (std::vector<std::string>{"online"}));
    EXPECT_EQ(ChaptersState::CurrentChapterId, 21);
}

TEST_F(ChapterSetTest, ASetWithoutPacksFallsBackOffline) {
    // A set without packs has nothing to download, yet it is treated as a failed load and not as
    // an online set of zero levels.
    ASSERT_TRUE(Load(MakeSet(30, {})));
    ASSERT_TRUE(FinishOffline());
    EXPECT_EQ(PlayedLevelNames(), BuiltInLevels);
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOffline);
}

}  // namespace
}  // namespace lexiburst
