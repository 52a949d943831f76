/*
 * Checks how the current position in a sequence of offers is stored on the device, put into
 * campaign answers and moved on by purchases. The distributor overwrites the position in a
 * response's offer groups with the one stored for the creative's instance id, and a purchase sent
 * through the layout interactivity increments the stored value and saves it. Both sides share the
 * fixture's positions tracker. An earlier file, keyed by creative id, supplies the position when
 * the instance has none yet, and its entry is removed in either case. Tests write that file before
 * they build the distributor.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json_text.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"

namespace {

using bfn::liveops::FileDataCache;
using bfn::liveops::LiveOpsTime;
using bfn::liveops::SequentialOfferCurrentPositionResponseDistributor;
using bfn::liveops::SequentialOffersCurrentPositionsDataV1;
using bfn::liveops::SequentialOffersCurrentPositionsDataV2;
using bfn::liveops::SequentialOffersCurrentPositionsMigration;
using bfn::liveops::SequentialOffersCurrentPositionsTrackerV1;
using bfn::liveops::SequentialOffersCurrentPositionsTrackerV2;
using engine::Json;
using engine::LogLevel;

constexpr const char* kInfo = "[BFNLiveOps][SequentialOffers] ";

// An offer of a group; "free" ones cost nothing.
Json Offer(const char* priceType) { return Json{{"price_type", priceType}, {"price", {{"store_product_id", "p"}, {"usd", 1.99}}}}; }

// sentPosition is the server's value, which the distributor replaces. Tests often send one unlike
// the expected result, such as 9 where 0 must come out.
Json Group(const std::string& name, std::uint32_t sentPosition, Json products) {
    return Json{{"type", "offer_container_group"},
                {"internal_name", name},
                {"value", {{"current_position", sentPosition}, {"products", std::move(products)}}}};
}

class SequentialOffersTest : public liveops_test::CreativesTest {
protected:
    // Holds a bare number for each instance id, for example 1 under inst-1.
    std::filesystem::path v2File() { return dataDir() / "LiveOps" / "SequentialOffersCurrentPositionsDataV2.json"; }
    // Holds an object for each creative id, with a position and an end of validity that may be
    // absent.
    std::filesystem::path v1File() { return dataDir() / "LiveOps" / "SequentialOffersCurrentPositionsData.json"; }

    // A file that cannot be opened reads as an empty string and raises no error here.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Creates the directory itself, since no tracker may have saved anything before the test calls
    // this.
    void WriteV1(const Json& json) {
        std::filesystem::create_directories(v1File().parent_path());
        engine::Storage::WriteFileAtomic(v1File(), engine::DumpJson(json));
    }

    // The distributor over the fixture's tracker and the earlier file.
    std::shared_ptr<SequentialOfferCurrentPositionResponseDistributor> MakeDistributor() {
        // The tracker and its cache are new on each call, so they know nothing of an earlier case
        // except what the file holds.
        auto v1 = std::make_shared<SequentialOffersCurrentPositionsTrackerV1>(
            std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV1>>(loggerFactory, v1File()), *loggerFactory,
            std::make_shared<LiveOpsTime>());
        // positions goes in twice, as the source for stamping and as the target of the migration,
        // so a migrated position is the one stamped in the same pass. A test that replaces
        // positions must do so before this call.
        return std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(
            positions, std::make_shared<SequentialOffersCurrentPositionsMigration>(v1, positions), *loggerFactory);
    }

    // A campaigns answer with one creative, stamped; gives its groups' positions.
    std::vector<std::uint32_t> Stamp(SequentialOfferCurrentPositionResponseDistributor& distributor, int id, const std::string& instance,
                                     Json layout) {
        Json model = ModelJson(id, "sequence", std::move(layout));
        // The instance id is the key in the newer file, while the creative's id is the key in the
        // earlier one.
        model["instance_id"] = instance;
        bfn::liveops::LiveOpsCampaignsResponse response;
        engine::FromJson(Json{{"creatives", Json::array({model})}}, response);
        // Works on the models inside the response, so the positions are read back from the same
        // object afterwards.
        distributor.Distribute(response);
        // Kept so that a test can go on to make a purchase on the very model that was stamped.
        last = (*response.CreativeModels)[0];
        std::vector<std::uint32_t> stamped;
        // Entries of other kinds are passed over, which leaves one position per offer group, in
        // layout order.
        for (const auto& entry : *last->Layout)
            if (const auto* group = dynamic_cast<const bfn::liveops::ElementLayout<bfn::liveops::SequentialOffersLayoutValue>*>(entry.get()))
                stamped.push_back(group->Value()->CurrentOfferPosition);
        return stamped;
    }

    // Null until Stamp has run, and replaced by each further call.
    std::shared_ptr<bfn::liveops::CreativeModel> last;
};

TEST_F(SequentialOffersTest, ANewInstanceStartsAtZeroWithoutWritingAFile) {
    const auto distributor = MakeDistributor();
    EXPECT_EQ(Stamp(*distributor, 7, "inst-1", Json::array({Group("g", 9, Json::array({Offer("store_product")}))})),
              std::vector<std::uint32_t>{0});
    // The new position lives in memory alone. Nothing is lost by that, as an instance missing from
    // the file starts at 0 anyway.
    EXPECT_FALSE(std::filesystem::exists(v2File()));
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "Add current position for creative instance id inst-1"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "Set sequential offers current position for Creative 7 to 0."));
}

TEST_F(SequentialOffersTest, APurchaseIsSavedAndTheNextAnswerStartsThereWhateverTheServerSent) {
    const auto distributor = MakeDistributor();
    Stamp(*distributor, 7, "inst-1", Json::array({Group("g", 0, Json::array({Offer("store_product")}))}));
    // The interactivity increments the same tracker the distributor reads, which is how the
    // purchase reaches the next answer.
    fabric->CreateLayoutInteractivity(last)->Interact("g", bfn::liveops::ElementTypeManifest::SequentialOffers);

    EXPECT_EQ(engine::ParseJson(Read(v2File())), (Json{{"currentPositions", {{"inst-1", 1}}}}));
    // The log line names the position before the step, 0, while the file already holds 1.
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "Increment current position for creative instance id inst-1 - position 0"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "SequentialOffersCurrentPositionsData saved."));
    // The server now sends 5, yet the stored 1 wins.
    EXPECT_EQ(Stamp(*distributor, 7, "inst-1", Json::array({Group("g", 5, Json::array({Offer("store_product")}))})),
              std::vector<std::uint32_t>{1});
}

TEST_F(SequentialOffersTest, EarlierEntriesMoveOverWhenValidAndLeaveTheEarlierFileEitherWay) {
    const struct {
        const char* name;
        Json entry;
        std::uint32_t stamped;
        const char* said;
    } cases[] = {
        {"valid", Json{{"currentPosition", 3}, {"validTo", "2027-01-02T00:00:00Z"}}, 3, "is valid."},
        {"without end", Json{{"currentPosition", 2}}, 2, "is valid."},
        {"expired", Json{{"currentPosition", 3}, {"validTo", "2026-12-30T00:00:00Z"}}, 0, "is expired."},
    };
    for (const auto& c : cases) {
        // Files and tracker both have to start afresh: an inst-1 left over from the case before
        // would be found first, and the earlier file's position would be ignored.
        std::filesystem::remove_all(dataDir() / "LiveOps");
        positions = std::make_shared<SequentialOffersCurrentPositionsTrackerV2>(
            std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV2>>(loggerFactory, v2File()), *loggerFactory);
        // Creative 8 is not part of the answer, so its entry shows whether handling creative 7
        // leaves the others alone.
        WriteV1(Json{{"currentPositionDatas", {{"7", c.entry}, {"8", {{"currentPosition", 1}}}}}});
        const auto distributor = MakeDistributor();
        EXPECT_EQ(Stamp(*distributor, 7, "inst-1", Json::array({Group("g", 0, Json::array({Offer("store_product")}))})),
                  std::vector<std::uint32_t>{c.stamped})
            << c.name;
        // Entry 7 is gone in every case, expired or not. Entry 8 keeps its position and gains an
        // explicit null validTo, because the file is written anew from the parsed data.
        EXPECT_EQ(engine::ParseJson(Read(v1File())), (Json{{"currentPositionDatas", {{"8", {{"currentPosition", 1}, {"validTo", nullptr}}}}}})) << c.name;
        EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "SequentialOffersCurrentPositionsData for creative id 7 " + c.said))
            << c.name;
        // A migrated position is saved with the answer; a dropped one is not.
        EXPECT_EQ(std::filesystem::exists(v2File()), c.stamped != 0) << c.name;
    }
}

TEST_F(SequentialOffersTest, AStoredInstanceKeepsItsPositionAndTheEarlierEntryGoesAllTheSame) {
    // Creates the instance at 0 and then moves it to 1, so it already has a position when the
    // answer arrives.
    positions->GetOrCreatePosition("inst-1");
    positions->IncrementPosition("inst-1");
    WriteV1(Json{{"currentPositionDatas", {{"7", {{"currentPosition", 6}}}}}});
    const auto distributor = MakeDistributor();

    // The stored 1 stands against the 6 in the earlier file, so old data cannot overwrite newer
    // progress.
    EXPECT_EQ(Stamp(*distributor, 7, "inst-1", Json::array({Group("g", 0, Json::array({Offer("store_product")}))})),
              std::vector<std::uint32_t>{1});
    // The unused entry is removed too, so another instance of creative 7 cannot pick up the 6
    // later.
    EXPECT_EQ(engine::ParseJson(Read(v1File())), (Json{{"currentPositionDatas", Json::object()}}));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "Migrate current position"));
}

TEST_F(SequentialOffersTest, TwoGroupsOfOneCreativeShareOnePosition) {
    WriteV1(Json{{"currentPositionDatas", {{"7", {{"currentPosition", 4}}}}}});
    const auto distributor = MakeDistributor();
    // The groups were sent with 0 and 9, but the position belongs to the instance, so both get the
    // migrated 4 and the newer file ends up with a single entry.
    EXPECT_EQ(Stamp(*distributor, 7, "inst-1",
                    Json::array({Group("a", 0, Json::array({Offer("store_product")})), Group("b", 9, Json::array({Offer("store_product")}))})),
              (std::vector<std::uint32_t>{4, 4}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string(kInfo) + "Migrate current position 4 for creative instance id inst-1 from expiration cache."));
    EXPECT_EQ(engine::ParseJson(Read(v2File())), (Json{{"currentPositions", {{"inst-1", 4}}}}));
}

TEST_F(SequentialOffersTest, PurchasesReportPositionIndexAndIterationAndFreeOffersOnlyMoveOn) {
    // Read straight from JSON and not stamped by the distributor, so the groups keep the positions
    // 4 and 0 as sent while the tracker starts inst-2 at 0. The two counts run apart in this test.
    const auto model = bfn::liveops::CreativeModel::Read(Json{
        {"id", 21},
        {"instance_id", "inst-2"},
        {"layout", Json::array({Group("paid", 4, Json::array({Offer("store_product"), Offer("store_product"), Offer("store_product")})),
                                Group("gift", 0, Json::array({Offer("free")})), Group("empty", 0, Json::array())})}});
    positions->GetOrCreatePosition("inst-2");
    const auto interactivity = fabric->CreateLayoutInteractivity(model);
    using Type = bfn::liveops::ElementTypeManifest;

    interactivity->Interact("paid", Type::SequentialOffers);
    interactivity->Interact("paid", Type::SequentialOffers);
    interactivity->Interact("gift", Type::SequentialOffers);
    // Three purchases give two triggers, as the free offer reports nothing.
    ASSERT_EQ(journal->triggers.size(), 2u);
    // With three offers, position 4 is the second offer of the second round: index 4 % 3 = 1 and
    // iteration 4 / 3 + 1 = 2. The first purchase moves the group itself on to 5, which gives
    // index 2 in the same round. The reported position is the group's, not the tracker's, which is
    // still far lower.
    const Json expected[] = {{{"id", 21}, {"layout_internal_name", "paid"}, {"position", 4}, {"index", 1}, {"iteration", 2}},
                             {{"id", 21}, {"layout_internal_name", "paid"}, {"position", 5}, {"index", 2}, {"iteration", 2}}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(journal->triggers[i]["key"], "creative_action");
        EXPECT_EQ(journal->triggers[i]["arguments"], expected[i]);
    }
    // Every purchase moved the instance on, the free one included.
    EXPECT_EQ(positions->GetOrCreatePosition("inst-2"), 3u);

    // The name none matches no group of the model, while empty is a group without products, so
    // neither has an offer to report.
    const struct {
        const char* name;
        const char* line;
    } failures[] = {
        {"none", "[BFNLiveOps][SequentialOffers] No sequential offers current position found for layout component internal name: none"},
        {"empty", "[BFNLiveOps][SequentialOffers] No sequential offers found for layout component internal name: empty"},
    };
    for (const auto& f : failures) {
        interactivity->Interact(f.name, Type::SequentialOffers);
        EXPECT_TRUE(log().Contains(LogLevel::Error, f.line)) << f.name;
    }
    // Still the two from the paid group: a failed lookup logs its error and sends no trigger.
    EXPECT_EQ(journal->triggers.size(), 2u);
    // Both failed calls moved the instance on as well, from 3 to 5.
    EXPECT_EQ(positions->GetOrCreatePosition("inst-2"), 5u);
}

}  // namespace
