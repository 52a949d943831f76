/*
 * Checks the way from the server's piggy bank answer to two ready creatives, an icon and a popup.
 * The fixture wires one module to a scripted server, the base fixture's downloader and a stub init
 * handler. A test sets the reply with Answer, then either runs Load to its end or starts a load
 * and steps the frames itself. The module posts for the current bank, has both models compiled
 * with the bank's id, config and opt-in state, and gathers the downloaded creatives in a
 * container. The last two tests drive that container and the model compiler directly, without the
 * server.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/creatives/piggy_bank.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"

namespace {

using bfn::liveops::Creative;
using bfn::liveops::CreativeContainer;
using bfn::liveops::ElementLayout;
using bfn::liveops::LimitCreativeContainer;
using bfn::liveops::OptInPiggyBankContainerLayoutValue;
using bfn::liveops::PiggyBankCreativeContainer;
using bfn::liveops::PiggyBankCreativeModule;
using bfn::liveops::RequestPaths;
using engine::Json;
using lexiburst::test::RecordedRequest;
using lexiburst::test::ScriptedResponse;

// Stands for the init handler: its token is held busy until the test frees it.
class HeldInit final : public bfn::liveops::IRequestHandler {
public:
    // Hands out the same token on each call, so a test can switch it between busy and free while a
    // load is waiting on it.
    std::shared_ptr<bfn::liveops::RequestToken> RequestToken() override { return token; }
    void AddBlockingRequestToken(std::shared_ptr<bfn::liveops::RequestToken>) override {}
    void Invoke() override {}
    engine::Task<> InvokeAsync() override { return engine::Task<>::CompletedTask(); }
    // Tests that never touch the token load at once, so it starts out free.
    // NothingIsAskedBeforeInitEnds sets it busy before it starts its load.
    std::shared_ptr<bfn::liveops::RequestToken> token = std::make_shared<bfn::liveops::RequestToken>(true);
};

// Each test gets its own module, so no queued load or half-filled container carries over from one
// test to the next.
class PiggyBankTest : public liveops_test::CreativesTest {
protected:
    void SetUp() override {
        // Goes first, as the objects below are built from the base fixture's logger, server and
        // downloader.
        CreativesTest::SetUp();
        // This is set through a static call and outlives the fixture, so TearDown has to clear it
        // again or later tests would see this id.
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-7");
        user = std::make_shared<bfn::liveops::LiveOpsUser>(loggerFactory, "install-1");
        creator = std::make_shared<bfn::liveops::LiveOpsRequestCreator>(std::make_shared<bfn::liveops::LiveOpsRequestBuilder>(
            user, "lexiburst", "1.4.0", std::make_shared<bfn::liveops::DeviceUniqueIdentifier>(), "02:00:00",
            std::make_shared<bfn::liveops::LiveOpsPlatformProvider>()));
        // The module shares init with the fixture, so a change to the token still reaches it after
        // it has been built.
        module = std::make_shared<PiggyBankCreativeModule>(time, loggerFactory, downloader, processDelegate, nullptr, filesInUse,
                                                           std::make_shared<bfn::liveops::CreativeInstantiatePrefabFactory>(), triggers,
                                                           std::make_shared<bfn::EngineHttpConnection>(server.BaseUrl()), init, creator);
    }
    void TearDown() override {
        engine::PlatformRequests::SetDeviceUniqueIdentifier(std::nullopt);
        CreativesTest::TearDown();
    }

    // A bank as the server sends it; a missing part leaves its member out.
    static Json Bank(int id, bool withIcon = true, const std::string& url = "creative") {
        // Popup and icon carry the same amounts, so the tests tell them apart by internal name.
        // The url goes to the popup alone; the icon keeps ModelJson's default.
        const Json amounts = {{"accumulated_amount", 40}, {"max_amount", 100}, {"min_break_amount", 50}};
        // The models have ids of their own, 900 and 901, so a creative that reports the bank's id
        // shows that compiling replaced the sent one.
        Json bank = {{"id", id},
                     {"config_ref", "bank-" + std::to_string(id)},
                     {"opt_in", {{"required", true}, {"opted_in", false}}},
                     {"piggy", ModelJson(900, "piggy_popup",
                                         Json::array({Json{{"type", "piggy_bank_container"}, {"internal_name", "bank"}, {"value", amounts}},
                                                      Json{{"type", "text"}, {"internal_name", "title"}, {"value", {{"text", "Bank"}}}}}),
                                         url)}};
        if (withIcon)
            bank["icon"] = ModelJson(901, "piggy_icon",
                                     Json::array({Json{{"type", "piggy_bank_container"}, {"internal_name", "small"}, {"value", amounts}}}));
        return Json{{"piggy_bank", bank}};
    }
    // A later call takes the place of the earlier answer for the same path, which lets a test
    // change the reply between two loads.
    void Answer(int status, const Json& body) {
        server.Route("POST", RequestPaths::PiggyBankCurrent, ScriptedResponse(status, engine::DumpJson(body), "application/json"));
    }

    std::vector<std::shared_ptr<Creative>> Load() { return Run(module->LoadPiggyBank()); }

    std::shared_ptr<bfn::liveops::LiveOpsUser> user;
    std::shared_ptr<bfn::liveops::LiveOpsRequestCreator> creator;
    std::shared_ptr<HeldInit> init = std::make_shared<HeldInit>();
    std::shared_ptr<PiggyBankCreativeModule> module;
};

TEST_F(PiggyBankTest, ABankLoadsItsIconThenItsPopupCompiledWithTheBanksIdAndConfig) {
    Answer(200, Bank(5));
    const auto creatives = Load();

    // One POST covers the whole bank; the creatives' assets go through downloader and are not
    // counted here.
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/v3/piggy_banks/current");
    EXPECT_EQ(engine::ParseJson(request.body)["app_id"], "lexiburst");
    ASSERT_EQ(creatives.size(), 2u);
    EXPECT_EQ(creatives[0]->Model()->InternalName, "piggy_icon");
    EXPECT_EQ(creatives[1]->Model()->InternalName, "piggy_popup");
    for (const auto& creative : creatives) {
        EXPECT_EQ(creative->Id(), 5);
        EXPECT_EQ(creative->ConfigRef(), "bank-5");
    }
    // The popup's amounts now travel with the bank's opt-in state; other entries stay.
    const auto& layout = *creatives[1]->Model()->Layout;
    // The cast gives null for a plain amounts entry, so it passes only if compiling swapped the
    // entry for the opt-in kind. Type and internal name must come through the swap unchanged.
    const auto* entry = dynamic_cast<const ElementLayout<OptInPiggyBankContainerLayoutValue>*>(layout[0].get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Type(), "piggy_bank_container");
    EXPECT_EQ(entry->InternalName(), "bank");
    EXPECT_TRUE(entry->Value()->PiggyBankOptIn().Required);
    EXPECT_FALSE(entry->Value()->PiggyBankOptIn().OptedIn);
    EXPECT_EQ(entry->Value()->PiggyBankContainerLayoutValue()->AccumulatedAmount, 40u);
    EXPECT_NE(dynamic_cast<const ElementLayout<bfn::liveops::TextLayoutValue>*>(layout[1].get()), nullptr);
}

TEST_F(PiggyBankTest, NoBankAFailureOrAHalfBankGiveAnEmptyListAndLaterLoadsStillWork) {
    const struct {
        const char* name;
        int status;
        Json body;
    } cases[] = {
        {"no icon", 200, Bank(5, false)},
        {"no bank", 200, Json::object()},
        {"server error", 500, Json{{"error", "down"}}},
    };
    // All cases run on one module, so a load left hanging by one of them would show in the next.
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        EXPECT_TRUE(Load().empty()) << c.name;
    }
    // Zero over all three cases: even the half bank's popup is not fetched, so the missing icon is
    // noticed before a download starts.
    EXPECT_EQ(downloader->downloads, 0);
    EXPECT_TRUE(module->CreativeContainer()->CreativeContainers().empty());
    // A whole bank on the same module gives both creatives, so none of the empty loads left a
    // container waiting to be filled.
    Answer(200, Bank(6));
    EXPECT_EQ(Load().size(), 2u);
}

TEST_F(PiggyBankTest, TwoLoadsInOneFrameAskInOrderAndEachGetsItsOwnBank) {
    // Atomic because the server may run the handler on another thread. The handler holds a
    // reference to this local, so both loads must finish inside the test.
    std::atomic<int> asked{0};
    server.Route("POST", RequestPaths::PiggyBankCurrent, [&](const RecordedRequest&) {
        return ScriptedResponse(200, engine::DumpJson(Bank(++asked)), "application/json");
    });
    auto first = module->LoadPiggyBank();
    auto second = module->LoadPiggyBank();
    // Waiting for the second load is enough: loads run in order, so the first must be complete by
    // then.
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_EQ(server.RequestCount(), 2u);
    // The handler numbers the banks by request, 1 and then 2. Both creatives of a task must carry
    // its number, so a mix-up between the loads would show as a wrong id.
    for (const auto& [task, id] : {std::pair{first, 1}, std::pair{second, 2}}) {
        ASSERT_EQ(task.Result().size(), 2u);
        for (const auto& creative : task.Result()) EXPECT_EQ(creative->Id(), id);
    }
}

TEST_F(PiggyBankTest, NothingIsAskedBeforeInitEnds) {
    // Must come before LoadPiggyBank, or the request could go out while the token is still free.
    init->token->SetBusy();
    Answer(200, Bank(5));
    auto load = module->LoadPiggyBank();
    // These frames give a load that does not wait the time to send its request.
    for (int i = 0; i < 5; ++i) StepFrame();
    EXPECT_EQ(server.RequestCount(), 0u);
    // Freeing the token lets the pending task go on by itself; LoadPiggyBank is not called again.
    init->token->SetFree();
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Result().size(), 2u);
}

TEST_F(PiggyBankTest, ACreativeThatCannotBeDownloadedEndsItsLoadWithoutIt) {
    // Only the popup gets the url that cannot be fetched, so the icon is the one creative left.
    Answer(200, Bank(5, true, "missing"));
    const auto creatives = Load();
    // The failed popup still has to count towards the load's two entries, otherwise the load would
    // wait for it and never end.
    ASSERT_EQ(creatives.size(), 1u);
    EXPECT_EQ(creatives[0]->Model()->InternalName, "piggy_icon");
    // The next load's creatives fill its own container.
    Answer(200, Bank(6));
    const auto next = Load();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[1]->Id(), 6);
}

TEST_F(PiggyBankTest, TheContainerGroupsEachLoadsTwoCreativesAndLetsGoOnceBothAreReleased) {
    PiggyBankCreativeContainer container;
    // Two absent entries: an empty container, and the load's own one dropped.
    auto failed = container.GetPiggyCreativeContainer();
    // A load's task ends after two EnqueueCreative calls, and a null counts as one of them.
    container.EnqueueCreative(nullptr);
    container.EnqueueCreative(nullptr);
    const std::shared_ptr<CreativeContainer> empty = Run(failed);
    EXPECT_TRUE(empty->Creatives().empty());
    // With no creatives to watch, the result is a container without a limit, and it is not listed,
    // so nothing is left to release later.
    EXPECT_EQ(dynamic_cast<LimitCreativeContainer*>(empty.get()), nullptr);
    EXPECT_TRUE(container.CreativeContainers().empty());

    auto loaded = container.GetPiggyCreativeContainer();
    const auto makeCreative = [&](int id) {
        auto model = bfn::liveops::CreativeModel::Read(Json{{"id", id}});
        return std::make_shared<Creative>(model, nullptr, processDelegate, loggerFactory, nullptr, time, nullptr);
    };
    const auto a = makeCreative(1), b = makeCreative(2), c = makeCreative(3);
    container.EnqueueCreative(a);
    container.EnqueueCreative(b);
    container.EnqueueCreative(c);  // no load waits for it
    const auto full = std::dynamic_pointer_cast<LimitCreativeContainer>(Run(loaded));
    ASSERT_NE(full, nullptr);
    // The creatives keep the order in which they were enqueued, and c is in neither list: a load
    // takes two and no more.
    EXPECT_EQ(full->Creatives(), (std::vector<std::shared_ptr<Creative>>{a, b}));
    EXPECT_EQ(container.Creatives(), (std::vector<std::shared_ptr<Creative>>{a, b}));

    int released = 0;
    full->Released.Add([&](LimitCreativeContainer&, LimitCreativeContainer&) { ++released; });
    container.ReleaseCreative(a);
    // With b still held, one of two is left, so the event stays silent and the container stays
    // listed.
    EXPECT_EQ(released, 0);
    EXPECT_EQ(container.CreativeContainers().size(), 1u);
    container.ReleaseCreative(b);
    // The second release of b finds nothing to let go, so the count stays at 1.
    container.ReleaseCreative(b);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(container.CreativeContainers().empty());
}

TEST_F(PiggyBankTest, EveryAmountsEntryOfBothCreativesIsReplacedKeepingItsOwnAmounts) {
    bfn::liveops::PiggyBankModel bank;
    bank.Id = 3;
    // The second flag is OptedIn, which the loop at the end checks on each entry.
    bank.PiggyBankOptIn = {false, true};
    bank.PiggyCreativeModel = bfn::liveops::CreativeModel::Read(
        Json{{"id", 1},
             {"layout", Json::array({Json{{"type", "piggy_bank_container"}, {"internal_name", "a"}, {"value", {{"accumulated_amount", 1}}}},
                                     Json{{"type", "piggy_bank_container"}, {"internal_name", "b"}, {"value", {{"accumulated_amount", 2}}}}})}});
    bank.PiggyIconCreativeModel = bfn::liveops::CreativeModel::Read(Json{{"id", 2}});  // no layout: left as it is
    // Changes the models in place: the icon's id goes from 2 to the bank's 3 although it has no
    // layout to work on.
    bfn::liveops::LiveOpsPiggyBankModelCompiler().CompilePiggyBankModel(bank);

    EXPECT_EQ(bank.PiggyIconCreativeModel->Id, 3);
    EXPECT_FALSE(bank.PiggyIconCreativeModel->Layout);
    // Counts along with the entries, 1 for a and 2 for b, so swapped amounts or a changed order
    // would break the match.
    std::uint32_t amount = 1;
    for (const auto& entry : *bank.PiggyCreativeModel->Layout) {
        const auto* replaced = dynamic_cast<const ElementLayout<OptInPiggyBankContainerLayoutValue>*>(entry.get());
        // An entry that was not replaced gives null, and the assert ends the test before the
        // pointer is used.
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(replaced->Value()->PiggyBankContainerLayoutValue()->AccumulatedAmount, amount++);
        EXPECT_TRUE(replaced->Value()->PiggyBankOptIn().OptedIn);
    }
}

}  // namespace
