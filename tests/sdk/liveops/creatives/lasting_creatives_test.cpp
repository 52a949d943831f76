/*
 * Checks how lasting creatives, each a popup, an icon and an optional shop part, get from a
 * campaigns answer to a loaded collection and how they leave it again. Answers enter through the
 * distributors and are written to a cache file; loads go through a queue that serves one at a time
 * and downloads the parts. The later tests cover icon presses, closing and expiry. Most checks
 * compare exact log lines or download URLs, so a changed message text or part order shows up here.
 * Expiry depends on the pinned clock, which moves only when a test moves it.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json_text.h"
#include "sdk/liveops/creatives/lasting_creative_module.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"

namespace {

using bfn::liveops::LastingCreative;
using bfn::liveops::LastingCreativeList;
using engine::Json;
using engine::LogLevel;

// The trailing space matters: the expiration tag has a bracket at that place, so a search for this
// tag does not pick up expiration lines.
constexpr const char* LastingTag = "[BFNLiveOps][LastingCreative] ";
constexpr const char* ExpirationTag = "[BFNLiveOps][LastingCreative][Expiration] ";

class LastingCreativesTest : public liveops_test::CreativesTest {
protected:
    void SetUp() override {
        CreativesTest::SetUp();
        // Made before any test body runs, so that the module is there when DistributeCampaigns
        // walks the distributor list. The queue wraps this same module.
        module = std::make_shared<bfn::liveops::LastingCreativeModule>(time, loggerFactory, filesInUse, distributors, fabric, downloader,
                                                                      processDelegate, nullptr,
                                                                      std::make_shared<bfn::liveops::CreativeInstantiatePrefabFactory>());
        queue = std::make_shared<bfn::liveops::LastingCreativeModuleQueue>(module, *loggerFactory);
    }

    // A lasting creative whose parts are named after it: "<name>_popup",
    // "<name>_icon" and, with a shop, "<name>_shop", each of bundle url
    // "<name>_<part>" (a url with "missing" fails to download).
    static Json LastingJson(std::uint32_t id, const std::string& name, bool shop = true, std::optional<std::int64_t> validTo = {},
                            int lobbyPosition = 0) {
        // The parts carry ids 900 to 902, unlike the parent's, so a test can tell whether a part
        // took over the parent's id. Without validTo the "valid_to" key is left out altogether,
        // which is not the same input as a zero.
        Json lasting{{"id", id},
                     {"instance_id", "instance-" + name},
                     {"variant_id", 3},
                     {"config_ref", "ref-" + name},
                     {"lobby_position", lobbyPosition},
                     {"creative", ModelJson(900, name + "_popup", Json::array(), name + "_popup")},
                     {"icon", ModelJson(901, name + "_icon", Json::array(), name + "_icon")}};
        if (shop) lasting["shop_creative"] = ModelJson(902, name + "_shop", Json::array(), name + "_shop");
        if (validTo) lasting["valid_to"] = *validTo;
        return lasting;
    }

    // Takes the whole answer, where the base's Distribute wraps a list under "creatives". Tests
    // can therefore leave "lasting_creatives" out.
    void DistributeCampaigns(const Json& answer) {
        bfn::liveops::LiveOpsCampaignsResponse response;
        engine::FromJson(answer, response);
        for (const auto& distributor : *distributors) distributor->Distribute(response);
    }

    LastingCreativeList Load() { return Run(queue->LoadLastingCreatives()); }

    std::filesystem::path CacheFile() { return dataDir() / "LiveOps" / "LastingCreatives.json"; }
    // Opens the file anew at each call, so it shows what the latest answer left on disk.
    Json CacheFileJson() {
        std::ifstream in(CacheFile());
        return Json::parse(in);
    }

    std::shared_ptr<bfn::liveops::LastingCreativeModule> module;
    std::shared_ptr<bfn::liveops::LastingCreativeModuleQueue> queue;
};

TEST_F(LastingCreativesTest, EveryCampaignsAnswerRewritesTheCacheFileWhole) {
    int available = 0;
    queue->LastingCreativeModelsAvailable().Add([&](bfn::liveops::LastingCreativeDistributor&) { ++available; });
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(5, "a")})}});
    // No frame is stepped in between: the event has fired and the file is written by the time
    // Distribute returns.
    EXPECT_EQ(available, 1);
    EXPECT_EQ(CacheFileJson()["lasting_creatives"][0]["id"], 5);

    // "creatives" only: the file is rewritten, the kept answer stays.
    DistributeCampaigns(Json{{"creatives", Json::array({ModelJson(7, "plain", Json::array())})}});
    // Still 1, as an answer without lasting creatives does not announce any.
    EXPECT_EQ(available, 1);
    const Json file = CacheFileJson();
    // A missing key and an explicit null both count as no lasting creatives.
    EXPECT_FALSE(file.contains("lasting_creatives") && !file["lasting_creatives"].is_null());
    EXPECT_EQ(file["creatives"][0]["id"], 7);
    // The file no longer holds id 5 at this point, so the load must come from the answer kept in
    // memory.
    const auto loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->Id(), 5u);
}

TEST_F(LastingCreativesTest, WithoutAnAnswerOrAFileTheLoadIsEmpty) {
    EXPECT_TRUE(Load().empty());
    EXPECT_EQ(downloader->downloads, 0);
}

TEST_F(LastingCreativesTest, ALoadAtStartUsesThePreviousRunsFile) {
    // Nothing has been distributed yet, so the folder may not exist, and an ofstream does not
    // create folders. The temporary stream closes at the end of its statement, which puts the text
    // on disk before Load reads it.
    std::filesystem::create_directories(CacheFile().parent_path());
    std::ofstream(CacheFile()) << Json{{"lasting_creatives", Json::array({LastingJson(8, "old", false)})}}.dump();
    const auto loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->Id(), 8u);
    EXPECT_TRUE(loaded[0]->IsLoaded());
}

TEST_F(LastingCreativesTest, PartsDownloadIconPopupShopAndTheCollectionCompletesOnceAllAreIn) {
    std::vector<std::string> order;
    module->Container()->LastingCreativesPrepared().Add(
        [&](bfn::liveops::ILastingCreativeContainer&, const LastingCreativeList&) { order.push_back("prepared"); });
    module->Container()->LastingCreativesLoaded().Add(
        [&](bfn::liveops::ILastingCreativeContainer&, const LastingCreativeList&) { order.push_back("loaded"); });
    // "a" has a shop and "b" has none, which makes 3 + 2 = 5 downloads. The parts of "a" are all
    // requested before the first of "b".
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "a"), LastingJson(2, "b", false)})}});
    const auto loaded = Load();

    EXPECT_EQ(downloader->urls, (std::vector<std::string>{"http://127.0.0.1/a_icon", "http://127.0.0.1/a_popup", "http://127.0.0.1/a_shop",
                                                          "http://127.0.0.1/b_icon", "http://127.0.0.1/b_popup"}));
    // Both events fire once for the whole collection, not once per creative.
    EXPECT_EQ(order, (std::vector<std::string>{"prepared", "loaded"}));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->ShopCreative(), nullptr);
    EXPECT_EQ(Lines(LogLevel::Info, std::string(LastingTag) + "New lastingCreatives collection loaded"),
              std::vector<std::string>{std::string(LastingTag) + "New lastingCreatives collection loaded, Num LastingCreatives 2"});
    EXPECT_EQ(Lines(LogLevel::Info, std::string(LastingTag) + "LastingCreative loaded"),
              (std::vector<std::string>{
                  std::string(LastingTag) + "LastingCreative loaded, Creative \"a_popup\", Icon \"a_icon\", ShopCreative \"a_shop\"",
                  std::string(LastingTag) + "LastingCreative loaded, Creative \"b_popup\", Icon \"b_icon\", ShopCreative \"NONE\""}));
}

TEST_F(LastingCreativesTest, TwoLoadsInOneFrameAreServedOneAfterTheOther) {
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "a", false)})}});
    auto first = queue->LoadLastingCreatives();
    auto second = queue->LoadLastingCreatives();
    // Waiting for the second is enough: the queue serves in order, so the first must be complete
    // by then.
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_EQ(first.Result().size(), 1u);
    ASSERT_EQ(second.Result().size(), 1u);
    // Each load built a collection of its own, after the other.
    EXPECT_NE(first.Result()[0], second.Result()[0]);
    // Two loads of two parts, icon and popup. The second load downloads again instead of reusing
    // the files of the first.
    EXPECT_EQ(downloader->downloads, 4);
    EXPECT_EQ(Lines(LogLevel::Info, std::string(LastingTag) + "New lastingCreatives").size(), 2u);
}

// A module whose first load fails: the queue logs it, hands the error to
// that caller and serves the next one.
class FailingOnceModule final : public bfn::liveops::ILastingCreativeModule {
public:
    engine::Task<LastingCreativeList> LoadLastingCreatives() override {
        co_await engine::Yield();
        // The post-increment makes only the first call see 0 and throw. Because of the yield
        // before it, the error arises inside the running task.
        if (loads++ == 0) throw std::runtime_error("the kept answer does not read");
        co_return LastingCreativeList{};
    }
    engine::Event<bfn::liveops::LastingCreativeDistributor&>& LastingCreativeModelsAvailable() override { return available; }
    int loads = 0;
    engine::Event<bfn::liveops::LastingCreativeDistributor&> available;
};

TEST_F(LastingCreativesTest, AFailedLoadGoesToItsCallerAndTheNextIsStillServed) {
    bfn::liveops::LastingCreativeModuleQueue failing(std::make_shared<FailingOnceModule>(), *loggerFactory);
    auto first = failing.LoadLastingCreatives();
    auto second = failing.LoadLastingCreatives();
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(first.IsCompleted());
    // Reading the result rethrows the task's exception. The cast discards the value that would
    // otherwise be returned.
    EXPECT_THROW((void)first.Result(), std::runtime_error);
    EXPECT_TRUE(second.Result().empty());
    // Exactly one error line, carrying the exception's text: the second load adds none.
    EXPECT_EQ(Lines(LogLevel::Error, LastingTag),
              std::vector<std::string>{std::string(LastingTag) + "Failed to load lasting creatives: the kept answer does not read"});
}

TEST_F(LastingCreativesTest, AFailedPartEndsTheLoadWithTheOthersAndLaterLoadsGoOn) {
    // The name "missing" ends up in the part URLs, such as "missing_icon", and the downloader
    // answers those with null. One such part drops the whole lasting creative, while id 2 is kept.
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "missing"), LastingJson(2, "b", false)})}});
    auto first = queue->LoadLastingCreatives();
    auto second = queue->LoadLastingCreatives();
    ASSERT_TRUE(Finish(second));
    ASSERT_EQ(first.Result().size(), 1u);
    EXPECT_EQ(first.Result()[0]->Id(), 2u);
    EXPECT_EQ(second.Result().size(), 1u);
    // Only the first line is compared, since the second load works on the same answer and meets
    // the same failing part.
    EXPECT_EQ(Lines(LogLevel::Warning, std::string(LastingTag) + "LastingCreative dropped").front(),
              std::string(LastingTag) + "LastingCreative dropped, a part could not be downloaded. Id: 1");
}

TEST_F(LastingCreativesTest, TwoLastingCreativesOfOneIdGetTheirOwnParts) {
    // Both have id 4, so parts matched to their parent by id alone would get mixed up.
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(4, "a", false), LastingJson(4, "b", false)})}});
    const auto loaded = Load();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Icon()->Model()->InternalName, "a_icon");
    EXPECT_EQ(loaded[0]->Creative()->Model()->InternalName, "a_popup");
    EXPECT_EQ(loaded[1]->Icon()->Model()->InternalName, "b_icon");
    EXPECT_EQ(loaded[1]->Creative()->Model()->InternalName, "b_popup");
}

TEST_F(LastingCreativesTest, CompiledPartsReportTheParentsMembersAndCompilingAgainChangesNothing) {
    // The id fits 32 unsigned bits but is above the signed maximum of 2147483647. Held in a signed
    // 32-bit field it would read -294967296, and the cast below turns that back into 4000000000.
    auto model = bfn::liveops::LastingCreativeModel::Read(LastingJson(4000000000u, "a"));
    bfn::liveops::LiveOpsLastingCreativeModelCompiler compiler;
    // The second pass compiles a model whose parts already carry the parent's values, and the same
    // checks must hold again.
    for (int pass = 0; pass < 2; ++pass) {
        compiler.CompileLastingCreativeModel(*model);
        for (const auto& part : {model->CreativeModel, model->IconCreativeModel, model->ShopCreativeModel}) {
            EXPECT_EQ(static_cast<std::uint32_t>(part->Id), 4000000000u) << part->InternalName;
            EXPECT_EQ(part->InstanceId, "instance-a");
            EXPECT_EQ(part->VariantId(), 3u);
            EXPECT_EQ(part->ConfigRef, "ref-a");
        }
    }
}

TEST_F(LastingCreativesTest, SequentialPositionsReachTheThreePartsOfALastingCreative) {
    // The position is 9 but the product list is empty, and the log expected below reports position
    // 0.
    const Json group{{"type", "offer_container_group"},
                     {"internal_name", "group"},
                     {"value", {{"current_position", 9}, {"products", Json::array()}}}};
    Json lasting = LastingJson(6, "a");
    // Needs the shop part that LastingJson adds by default. Indexing a key that is absent would
    // create an almost empty part instead.
    for (const char* part : {"creative", "icon", "shop_creative"}) lasting[part]["layout"] = Json::array({group});
    bfn::liveops::LiveOpsCampaignsResponse response;
    engine::FromJson(Json{{"lasting_creatives", Json::array({lasting})}}, response);
    // The older tracker keeps its positions in a file of its own and is used here only to build
    // the migration.
    const auto v1 = std::make_shared<bfn::liveops::SequentialOffersCurrentPositionsTrackerV1>(
        std::make_shared<bfn::liveops::FileDataCache<bfn::liveops::SequentialOffersCurrentPositionsDataV1>>(
            loggerFactory, dataDir() / "LiveOps" / "SequentialOffersCurrentPositionsData.json"),
        *loggerFactory, time);
    bfn::liveops::SequentialOfferCurrentPositionResponseDistributor(
        positions, std::make_shared<bfn::liveops::SequentialOffersCurrentPositionsMigration>(v1, positions), *loggerFactory)
        .Distribute(response);
    // Three lines, one per part, and they name the lasting creative's id 6 rather than the parts'
    // own 900 to 902.
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps][SequentialOffers] Set sequential offers current position for Creative 6 to 0.").size(),
              3u);
}

TEST_F(LastingCreativesTest, AFileIsNoLongerUsedOnceTheLastCreativeUsingItIsReleased) {
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "a", false)})}});
    const auto loaded = Load();
    ASSERT_EQ(loaded.size(), 1u);
    // This copy keeps the file object alive for the check after Close. The downloader makes a new
    // file per download, so the icon is the only user of this one.
    const auto iconFile = loaded[0]->Icon()->LiveOpsFile();
    EXPECT_TRUE(module->Container()->IsFileUsed(*iconFile));
    loaded[0]->Icon()->Close();
    EXPECT_FALSE(module->Container()->IsFileUsed(*iconFile));
}

TEST_F(LastingCreativesTest, AnIconPressAsksOnlyItsOwnLastingCreative) {
    DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "a", false), LastingJson(2, "b", false)})}});
    const auto loaded = Load();
    ASSERT_EQ(loaded.size(), 2u);
    // Collects the ids of the lasting creatives asked to display, so one wrong or extra request
    // changes the list.
    std::vector<std::uint32_t> asked;
    for (const auto& lasting : loaded)
        lasting->CreativeDisplayRequested.Add([&](LastingCreative& requested) { asked.push_back(requested.Id()); });
    // Wraps the plain fabric and gets the container, through which a pressed model can be traced
    // to its lasting creative.
    bfn::liveops::LastingCreativeLayoutInteractivityFabric lastingFabric(module->Container(), fabric);
    const auto press = [&](std::shared_ptr<bfn::liveops::CreativeModel> model, bfn::liveops::ElementTypeManifest type) {
        lastingFabric.CreateLayoutInteractivity(std::move(model))->Interact("icon", type);
    };
    press(loaded[1]->Icon()->Model(), bfn::liveops::ElementTypeManifest::CreativeIconButton);
    EXPECT_EQ(asked, std::vector<std::uint32_t>{2});
    // Another element type, or a creative that is no lasting one, asks nobody.
    press(loaded[0]->Icon()->Model(), bfn::liveops::ElementTypeManifest::AppLinkButton);
    press(bfn::liveops::CreativeModel::Read(ModelJson(77, "plain", Json::array())), bfn::liveops::ElementTypeManifest::CreativeIconButton);
    EXPECT_EQ(asked, std::vector<std::uint32_t>{2});
}

TEST_F(LastingCreativesTest, ClosingAnyOfTheThreePartsRemovesTheLastingCreative) {
    for (int part = 0; part < 3; ++part) {
        // Distributed and loaded anew in each pass, because the Close of the pass before has
        // emptied the container.
        DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(1, "a")})}});
        const auto loaded = Load();
        ASSERT_EQ(loaded.size(), 1u);
        // Index 0 is the popup, 1 the icon and 2 the shop. The shop is there because LastingJson
        // adds it by default.
        const std::shared_ptr<bfn::liveops::Creative> parts[] = {loaded[0]->Creative(), loaded[0]->Icon(), loaded[0]->ShopCreative()};
        parts[part]->Close();
        EXPECT_TRUE(module->Container()->LastingCreatives()->empty()) << part;
    }
}

// Expiry: the collection is prepared on the pinned clock; frames then move
// it on one second each.
class LastingExpirationTest : public LastingCreativesTest {
protected:
    // Loading takes several frames, but the pinned clock stands still meanwhile, so an end time
    // computed from NowUnix() is still exact when the load returns.
    LastingCreativeList LoadOne(std::optional<std::int64_t> validTo) {
        DistributeCampaigns(Json{{"lasting_creatives", Json::array({LastingJson(5, "a", false, validTo)})}});
        return Load();
    }
    // The clock moves before the frame runs, so the watches woken in that frame already see the
    // new second.
    void NextSecond() {
        PinClock(clock->AddSeconds(1));
        StepFrame();
    }
    std::vector<std::string> ExpirationLines() { return Lines(LogLevel::Info, ExpirationTag); }
    std::size_t Watches() const { return module->ContainerExpiration()->LastingCreativeExpirations().size(); }
};

TEST_F(LastingExpirationTest, EndTimesAgainstTheClock) {
    // An item expires only when now is past its end. With an offset of 0 the end is 12:00:00,
    // which is not expired at 12:00:00 but is at 12:00:01.
    struct Case {
        const char* name;
        std::optional<std::int64_t> offset;  // seconds after now; none: no "valid_to"
        bool expiredAtLoad;
        bool expiredNextSecond;
    } cases[] = {
        {"none", std::nullopt, false, false},
        {"past", -1, true, true},
        {"equal to now", 0, false, true},
        {"later", 10, false, false},
    };
    for (const auto& c : cases) {
        // Cleared before the load, since an item already past its end logs its expiry while
        // loading and that line is checked too.
        log().Clear();
        const auto loaded = LoadOne(c.offset ? std::optional<std::int64_t>(NowUnix() + *c.offset) : std::nullopt);
        ASSERT_EQ(loaded.size(), 1u) << c.name;
        int expiredEvents = 0;
        loaded[0]->Expired.Add([&](LastingCreative&) { ++expiredEvents; });
        EXPECT_EQ(loaded[0]->IsExpired(), c.expiredAtLoad) << c.name;
        NextSecond();
        EXPECT_EQ(loaded[0]->IsExpired(), c.expiredNextSecond) << c.name;
        // The handler is added after the load, so "past" raises no event it could see, while
        // "equal to now" raises one in the next second.
        EXPECT_EQ(expiredEvents, c.expiredNextSecond && !c.expiredAtLoad ? 1 : 0) << c.name;
        if (c.expiredNextSecond) {
            EXPECT_EQ(Lines(LogLevel::Info, std::string(ExpirationTag) + "Expirable item expired"),
                      std::vector<std::string>{std::string(ExpirationTag) + "Expirable item expired. LastingCreative."})
                << c.name;
        }
        // Compares the complete expiration log, so no watch may have been announced either. This
        // case stands first in the table, so no watch of an earlier case can add a line.
        if (!c.offset) {
            EXPECT_EQ(ExpirationLines(),
                      std::vector<std::string>{std::string(ExpirationTag) + "Lasting creative received with default valid to. Id: 5"});
        }
    }
}

TEST_F(LastingExpirationTest, AWatchIsAddedAndRemovedWhenItsItemEnds) {
    const auto loaded = LoadOne(NowUnix() + 1);
    EXPECT_EQ(Watches(), 1u);
    // Two steps are needed: at 12:00:01 the clock only equals the end time, and at 12:00:02 it is
    // past it. The watch is gone within that same frame.
    NextSecond();
    NextSecond();
    EXPECT_TRUE(loaded[0]->IsExpired());
    EXPECT_EQ(Watches(), 0u);
    const auto lines = ExpirationLines();
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 tests for a prefix, which leaves the rest of the printed time open.
    EXPECT_EQ(lines[0].rfind(std::string(ExpirationTag) + "New lasting creative expiration added. Id: 5, ValidTo: 2026-12-31T12:00:01", 0), 0u);
    EXPECT_EQ(lines[1], std::string(ExpirationTag) + "Expirable item expired. LastingCreative.");
    EXPECT_EQ(lines[2], std::string(ExpirationTag) + "Lasting creative expiration removed. Id: 5");
}

TEST_F(LastingExpirationTest, ClosingEndsTheWatchWithoutExpiring) {
    const auto loaded = LoadOne(NowUnix() + 1);
    loaded[0]->Creative()->Close();
    // One frame with the clock unmoved is enough for the watch to notice the closing and end.
    StepFrame();
    EXPECT_EQ(Watches(), 0u);
    // Moves to 12:00:02, where an open item would have expired, to show that nothing fires late.
    NextSecond();
    NextSecond();
    EXPECT_FALSE(loaded[0]->IsExpired());
    EXPECT_TRUE(Lines(LogLevel::Info, std::string(ExpirationTag) + "Expirable item expired").empty());
}

TEST_F(LastingExpirationTest, ANewCollectionStopsTheOldWatchesWithinAFrame) {
    const auto first = LoadOne(NowUnix() + 1);
    EXPECT_EQ(Watches(), 1u);
    // No new answer is sent: the kept one is loaded again, giving new objects with the same end
    // time.
    const auto second = Load();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    // Gives the old watch a frame to stop. Were it still running, the count would be 2.
    StepFrame();
    EXPECT_EQ(Watches(), 1u);  // the new collection's own
    NextSecond();
    NextSecond();
    // Both items end at 12:00:01 and the clock now says 12:00:02, so only the stopped watch keeps
    // the first from expiring.
    EXPECT_FALSE(first[0]->IsExpired());
    EXPECT_TRUE(second[0]->IsExpired());
}

}  // namespace
