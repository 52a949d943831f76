/*
 * Exercises the LiveOps facade as a whole: the services it registers, the init request with its
 * retries, trigger passes, attributes, app links and the modules fed by the init answer. Most
 * tests queue answers on a ScriptedConnection, call the facade, step time forward and then look at
 * the requests sent and at a counting distributor placed last in the init list. Init and trigger
 * passes share the user's trigger queue and attributes, which are let go once a request that
 * carried them succeeds. The order of queued answers must therefore match the order in which
 * requests go out.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/storage/storage.h"
#include "engine/text/date_time.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/liveops/core/app_triggers.h"
#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/creatives/lasting_creative_module.h"
#include "sdk/liveops/creatives/creative_distributors.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/creatives/piggy_bank.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/core/platform_blocker_request_handler.h"
#include "sdk/liveops/core/server_access_monitor.h"
#include "sdk/liveops/core/trigger_request_handler.h"
#include "sdk/liveops/files/live_ops_file.h"
#include "sdk/liveops/files/live_ops_file_downloaders.h"
#include "sdk/liveops/modules/events/events_module.h"
#include "sdk/liveops/modules/shop/shop_module.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/sdk/liveops/core/scripted_connection.h"
#include "tests/support/local_zone.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;
using liveops_test::ScriptedConnection;
using Answer = ScriptedConnection::Answer;

constexpr const char* InitLine = "[BFNLiveOps] Initializing LiveOps with /api/v3/init request";

// Counts what reaches the end of the init list, and can fail once.
class CountingInitDistributor : public IResponseDistributor<InitResponseWithRequest> {
public:
    // The count goes up before the possible throw, so a refused answer is counted too. failNext is
    // cleared before throwing, which lets the retry through, and onDistribute runs only when the
    // answer is accepted.
    void Distribute(const InitResponseWithRequest& response) override {
        ++received;
        lastRequestTriggers = response.LiveOpsRequest().Triggers ? response.LiveOpsRequest().Triggers->size() : 0;
        if (failNext) {
            failNext = false;
            throw std::runtime_error("the module refused the init answer");
        }
        if (onDistribute) onDistribute();
    }
    int received = 0;
    std::size_t lastRequestTriggers = 0;
    bool failNext = false;
    std::function<void()> onDistribute;
};

class LiveOpsFacadeTest : public liveops_test::LiveOpsTest {
protected:
    // The facade gets its connection from the caller, so a test can choose the scripted one or a
    // real one. The shared distributor is appended after construction and so runs behind the
    // distributors the facade registered itself. Facades made in the same test all report to this
    // one counter.
    std::unique_ptr<LiveOps> MakeFacade(std::shared_ptr<bfn::IHttpConnection> over) {
        auto facade = std::make_unique<LiveOps>("install-1", std::make_shared<HostLiveOpsProxy>(0, "lexiburst"), nullptr,
                                                nullptr, std::move(over), nullptr);
        facade->ServiceLocator()->GetService<ResponseDistributorList<InitResponseWithRequest>>()->push_back(distributor);
        return facade;
    }
    void SetUp() override {
        LiveOpsTest::SetUp();
        // The connection and the distributor are ready by now because their member initializers
        // run before SetUp.
        liveOps = MakeFacade(connection);
    }
    std::size_t InitAttempts() { return connection->SentTo("/api/v3/init"); }
    // A held answer resumes its awaiter on the next frame.
    void Release() {
        connection->Release();
        StepFrame();
    }

    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::shared_ptr<CountingInitDistributor> distributor = std::make_shared<CountingInitDistributor>();
    std::unique_ptr<LiveOps> liveOps;
};

TEST(ServiceLocatorTest, ServicesAreKeptUnderTheTypeTheyWereRegisteredAs) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    ServiceLocator locator(*bfn::LoggerFactory::Default());
    auto first = std::make_shared<LiveOpsTime>();
    auto second = std::make_shared<LiveOpsTime>();
    locator.RegisterService<ITime>(first);
    locator.RegisterService<ITime>(second);
    // A null service is refused with an error and does not replace the entry, so the lookup below
    // still finds second, which had overwritten first with a warning.
    locator.RegisterService<ITime>(std::shared_ptr<ITime>());

    EXPECT_EQ(locator.GetService<ITime>(), second);
    // The lookup goes by the registered type alone. The stored object is a LiveOpsTime, but it was
    // registered as ITime and is not found under its own class.
    EXPECT_EQ(locator.GetService<LiveOpsTime>(), nullptr);
    auto& log = lexiburst::test::TestEnvironment::Log();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[BFNLiveOps][ServiceLocator] Service bfn::liveops::ITime is already registered. Overwriting."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[BFNLiveOps][ServiceLocator] Trying to register null service."));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[BFNLiveOps][ServiceLocator] Service bfn::liveops::LiveOpsTime is not registered."));
}

TEST_F(LiveOpsFacadeTest, BuildingRegistersTheSharedServicesAndSendsNothing) {
    const auto& locator = *liveOps->ServiceLocator();
    EXPECT_NE(locator.GetService<bfn::ILoggerFactory>(), nullptr);
    EXPECT_NE(locator.GetService<ILiveOpsProcessDelegate>(), nullptr);
    EXPECT_NE(locator.GetService<IServerAccessMonitor>(), nullptr);
    EXPECT_NE(locator.GetService<bfn::IHttpConnection>(), nullptr);
    EXPECT_EQ(locator.GetService<LiveOpsUser>(), liveOps->LiveOpsUser());
    EXPECT_EQ(locator.GetService<IAppLinkInvoker>(), liveOps->AppLinkInvoker());
    EXPECT_NE(locator.GetService<ITime>(), nullptr);
    EXPECT_NE(locator.GetService<IRequestBuilder<LiveOpsRequest>>(), nullptr);
    EXPECT_NE(locator.GetService<ILiveOpsRequestCreator<LiveOpsRequest>>(), nullptr);
    EXPECT_NE(locator.GetService<ResponseDistributorList<LiveOpsCampaignsResponse>>(), nullptr);
    // The handler in the locator and the one the facade exposes must be the same object, or code
    // using the two would not share one running init.
    EXPECT_EQ(locator.GetService<IRequestHandler>(), liveOps->InitRequestHandler());
    EXPECT_NE(locator.GetService<TriggerRequestHandler>(), nullptr);
    EXPECT_NE(locator.GetService<ITriggersFacade>(), nullptr);
    EXPECT_NE(liveOps->EventsModule(), nullptr);
    EXPECT_NE(liveOps->OpenChestModule(), nullptr);
    EXPECT_NE(liveOps->ShopModule(), nullptr);
    // Construction only wires things together; the first request waits for a call such as Init or
    // Trigger.
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(LiveOpsFacadeTest, BuildingInstallsTheFileDownloadChainOverTheFilesInUseList) {
    const auto& locator = *liveOps->ServiceLocator();
    const auto members = locator.GetService<bfn::liveops::LiveOpsFilesInUseList>();
    ASSERT_NE(members, nullptr);
    // The creative module's container, the lasting creatives', then the piggy bank's.
    ASSERT_EQ(members->size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::CreativeContainer>(members->front()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::LastingCreativeContainer>((*members)[1]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::PiggyBankCreativeContainer>((*members)[2]), nullptr);
    // The lasting creatives' loads go through their queue.
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::LastingCreativeModuleQueue>(liveOps->LastingCreativeModule()), nullptr);
    EXPECT_EQ(locator.GetService<bfn::liveops::ILastingCreativeModule>(), liveOps->LastingCreativeModule());
    EXPECT_NE(liveOps->PiggyBankCreativeModule(), nullptr);
    EXPECT_EQ(locator.GetService<bfn::liveops::IPiggyBankCreativeModule>(), liveOps->PiggyBankCreativeModule());
    // Answers are stamped with sequence positions after the received
    // creatives are reported and before the creatives are processed.
    const auto campaigns = locator.GetService<ResponseDistributorList<LiveOpsCampaignsResponse>>();
    // The position in this list is the order in which an answer is handled, so a distributor added
    // in the wrong place changes behaviour and not just this count.
    ASSERT_EQ(campaigns->size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::CampaignCreativesReceivedTriggerDistributor>((*campaigns)[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::SequentialOfferCurrentPositionResponseDistributor>((*campaigns)[1]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::CampaignCreativesDistributor>((*campaigns)[2]), nullptr);
    // The lasting creatives' file cache and distributor, together.
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::CompositeResponseDistributor<LiveOpsCampaignsResponse>>((*campaigns)[3]), nullptr);
    EXPECT_NE(locator.GetService<bfn::liveops::ISequentialOffersCurrentPositionsTrackerV2>(), nullptr);
    EXPECT_NE(locator.GetService<bfn::liveops::ILiveOpsFilesInUse>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<bfn::liveops::LiveOpsQueuedDownloader>(
                  locator.GetService<bfn::liveops::ILiveOpsFileDownloader>()),
              nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(LiveOpsFacadeTest, TheEnvelopeCarriesTheClientVersionTheZoneAndEveryQueuedTrigger) {
    // AddTrigger on the user only queues and sends nothing, so the init below is the first request
    // and carries both triggers in the order they were added.
    liveOps->LiveOpsUser()->AddTrigger("first", engine::Json::object());
    liveOps->LiveOpsUser()->AddTrigger("second", nullptr);
    (void)liveOps->Init();
    ASSERT_EQ(InitAttempts(), 1u);
    const auto& body = connection->sent[0].body;
    EXPECT_EQ(body["sdk_version"], "5.2.1");
    EXPECT_EQ(body["app_id"], "lexiburst");
    ASSERT_EQ(body["triggers"].size(), 2u);
    EXPECT_EQ(body["triggers"][1]["key"], "second");
    // Null arguments stay null on the wire and are not turned into an empty object.
    EXPECT_TRUE(body["triggers"][1]["arguments"].is_null());
}

TEST_F(LiveOpsFacadeTest, TheInitReachesTheServerOverTheEnginesConnection) {
    server.Route("POST", "/api/v3/init",
                 lexiburst::test::ScriptedResponse(200, R"({"catalog":{"offers":[]}})", "application/json"));
    // This second facade uses the engine's connection to the loopback server, while the fixture's
    // own facade stays idle. The one distribution counted below therefore comes from this init.
    auto facade = MakeFacade(std::make_shared<bfn::EngineHttpConnection>(server.BaseUrl()));
    auto init = facade->Init();
    ASSERT_TRUE(Finish(init));
    EXPECT_EQ(LastRequest().path, "/api/v3/init");
    EXPECT_EQ(nlohmann::json::parse(LastRequest().body)["install_id"], "install-1");
    EXPECT_EQ(distributor->received, 1);
}

TEST_F(LiveOpsFacadeTest, TheUtcOffsetIsTakenOnceInTheServersForm) {
    struct Case {
        const char* zone;
        const char* offset;
    };
    // These zone strings follow the POSIX form, where the sign is the reverse of the usual one:
    // EST5 lies five hours behind UTC and gives -05:00:00, and IST-5:30 lies ahead and gives
    // 05:30:00 without a plus sign.
    for (const Case& c : {Case{"UTC0", "00:00:00"}, Case{"EST5", "-05:00:00"}, Case{"IST-5:30", "05:30:00"}}) {
        SCOPED_TRACE(c.zone);
        std::unique_ptr<LiveOps> facade;
        {
            lexiburst::test::LocalZone zone(c.zone);
            facade = MakeFacade(connection);
        }
        // The init is sent under a zone nine hours ahead of UTC. An offset read at sending time
        // would be 09:00:00, so the expected value shows that it was taken when the facade was
        // built.
        lexiburst::test::LocalZone later("JST-9");
        (void)facade->Init();
        // The cases share one connection, so the newest request is the one that belongs to this
        // case.
        EXPECT_EQ(connection->sent.back().body["utc_offset"], c.offset);
    }
}

TEST_F(LiveOpsFacadeTest, AFailingInitIsRetriedWithAGrowingWaitUntilOneIsDistributed) {
    // Four kinds of failure come before the good answer: a server error, a client error, no
    // connection and a success that cannot be read. The init treats them alike and tries again
    // after each.
    connection->script = {Answer{500}, Answer{404, R"({"error":"x"})"}, Answer{0, ""}, Answer{200, "not json"},
                          Answer{200, R"({"catalog":{"id":7}})"}};
    auto init = liveOps->Init();
    // The wait grows by five seconds per failure. For the first one, a step of 4.9 must send
    // nothing and the next 0.2 brings the clock to 5.1 and the second attempt. That attempt fails
    // at once, so the ten-second wait starts from there.
    for (const int wait : {5, 10, 15, 20}) {
        const std::size_t before = InitAttempts();
        StepFrame(wait - 0.1);
        EXPECT_EQ(InitAttempts(), before) << "attempt " << before + 1 << " came early";
        StepFrame(0.2);
        EXPECT_EQ(InitAttempts(), before + 1);
    }
    ASSERT_TRUE(init.IsCompleted());
    // The failed answers never reach the distributors; the count of init log lines below covers
    // all five attempts.
    EXPECT_EQ(distributor->received, 1);
    EXPECT_EQ(Lines(LogLevel::Info, InitLine).size(), 5u);
    ASSERT_NE(liveOps->LiveOpsUser()->Shop(), nullptr);
    EXPECT_EQ(liveOps->LiveOpsUser()->Shop()->Id, 7);
}

TEST_F(LiveOpsFacadeTest, AThrowingDistributorIsRetriedFiveSecondsLater) {
    // The request itself succeeds here and the failure comes from handling its answer. That is
    // logged as an exception and leads to the same five-second wait, after which the cleared flag
    // lets the second answer through.
    distributor->failNext = true;
    auto init = liveOps->Init();
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
    StepFrame(4.9);
    EXPECT_EQ(InitAttempts(), 1u);
    StepFrame(0.2);
    EXPECT_EQ(InitAttempts(), 2u);
    EXPECT_TRUE(init.IsCompleted());
    // The token must be free again at the end, although one of the attempts left through an
    // exception.
    EXPECT_TRUE(liveOps->InitRequestHandler()->RequestToken()->Free());
}

TEST_F(LiveOpsFacadeTest, InitWhileOneRunsSendsOnceAndASucceededInitStartsAfresh) {
    // The third value holds the answer back until Release, so the second Init call arrives while
    // the first is still running. It joins that run instead of sending, and both tasks complete on
    // the one answer.
    connection->script = {Answer{200, "{}", true}};
    auto first = liveOps->Init();
    auto second = liveOps->Init();
    EXPECT_EQ(InitAttempts(), 1u);
    Release();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());

    connection->script = {Answer{503}};
    auto again = liveOps->Init();
    EXPECT_EQ(InitAttempts(), 2u);
    StepFrame(5.1);  // the count starts again at 0: five seconds, not ten
    EXPECT_EQ(InitAttempts(), 3u);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(LiveOpsFacadeTest, ARawInitResponseStandsInForTheServerFromThenOn) {
    liveOps->SetAttribute("level", 4);
    liveOps->LiveOpsUser()->AddTrigger("queued", engine::Json::object());
    // The given text goes through distribution as if the server had sent it, which is why the shop
    // is filled although nothing was sent.
    auto init = liveOps->InitWithRawInitResponse(R"({"catalog":{"id":3}})");

    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps] RawInitResponse set: {\"catalog\":{\"id\":3}}").size(), 1u);
    EXPECT_EQ(Lines(LogLevel::Info, "[BFNLiveOps] Initializing LiveOps with rawInitResponse").size(), 1u);
    // No request carried the trigger or the attribute, so both stay with the user for a later one.
    EXPECT_EQ(liveOps->LiveOpsUser()->TriggerQueue().size(), 1u);
    EXPECT_EQ(liveOps->LiveOpsUser()->Attributes().size(), 1u);
    ASSERT_NE(liveOps->LiveOpsUser()->Shop(), nullptr);
    EXPECT_EQ(liveOps->LiveOpsUser()->Shop()->Id, 3);

    (void)liveOps->Init();
    EXPECT_TRUE(connection->sent.empty());
    // The plain Init after the raw one distributed the same stored answer a second time, again
    // without a request.
    EXPECT_EQ(distributor->received, 2);
}

TEST_F(LiveOpsFacadeTest, ATriggerGivenToInitTravelsInItAndIsConfirmedBeforeDistribution) {
    bool confirmedFirst = false;
    const AppOpenTrigger open;
    std::shared_ptr<TriggerRequest> early = liveOps->LiveOpsUser()->AddTrigger("early", engine::Json::object());
    // The hook runs during distribution and notes whether the early trigger's task was already
    // complete, so a module reacting to the init answer can rely on the triggers being confirmed.
    distributor->onDistribute = [&] { confirmedFirst = early->Task().IsCompleted(); };
    connection->script = {Answer{200, "{}", true}};
    auto init = liveOps->Init(std::make_shared<AppOpenTrigger>(open));
    // This trigger is queued after the body was built. The answer may confirm only what the
    // request carried, so "late" must stay in the queue as its single entry.
    auto late = liveOps->LiveOpsUser()->AddTrigger("late", engine::Json::object());

    ASSERT_EQ(connection->sent[0].body["triggers"].size(), 2u);
    EXPECT_EQ(connection->sent[0].body["triggers"][1]["key"], "app_open");
    Release();

    EXPECT_TRUE(confirmedFirst);
    EXPECT_FALSE(late->Task().IsCompleted());
    ASSERT_EQ(liveOps->LiveOpsUser()->TriggerQueue().size(), 1u);
    EXPECT_EQ(liveOps->LiveOpsUser()->TriggerQueue()[0].Key, "late");
}

TEST_F(LiveOpsFacadeTest, ATriggerGivenToInitWhileATriggerPassRunsWaitsForTheNextRequest) {
    connection->script = {Answer{200, "{}", true}};
    liveOps->Trigger("level_won", engine::Json::object());
    // The campaigns answer is held, so this pass is still open when the init below is sent. The
    // init does not wait for it.
    ASSERT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);

    (void)liveOps->Init(std::make_shared<AppInstallTrigger>(1700000000));
    ASSERT_EQ(InitAttempts(), 1u);
    // The init carries both: the pass's trigger is not confirmed yet.
    EXPECT_EQ(connection->sent[1].body["triggers"].size(), 2u);
    EXPECT_EQ(connection->sent[1].body["triggers"][1]["arguments"]["ts"], 1700000000);
}

TEST_F(LiveOpsFacadeTest, SendTriggersMakesOnePassAndItsRequestsCompleteTogether) {
    auto facade = liveOps->ServiceLocator()->GetService<ITriggersFacade>();
    std::vector<std::shared_ptr<ILiveOpsTrigger>> triggers;
    // The triggers are queued together before the pass starts, so one request carries all three in
    // their given order, and a trigger without arguments sends an empty object.
    for (const char* name : {"a", "b", "c"}) triggers.push_back(std::make_shared<BaseTrigger>(name, false));
    connection->script = {Answer{200, "{}", true}};
    const auto requests = facade->SendTriggers(triggers);

    ASSERT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);
    const auto& sent = connection->sent[0].body["triggers"];
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["key"], "a");
    EXPECT_EQ(sent[2]["key"], "c");
    EXPECT_EQ(sent[0]["arguments"], nlohmann::json::object());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps] Trigger \"a\" -> {}"));

    // The first request is still held, so "d" misses it. Once that answer arrives, a, b and c are
    // confirmed and leave the queue, and the follow-up request in the same frame carries "d"
    // alone.
    auto meanwhile = facade->SendTrigger("d", nullptr);
    Release();
    for (const auto& request : requests) EXPECT_TRUE(request->Task().IsCompleted());
    // The pass picks up what was queued on its way.
    ASSERT_EQ(connection->SentTo("/api/v3/campaigns"), 2u);
    EXPECT_EQ(connection->sent[1].body["triggers"].size(), 1u);
    EXPECT_TRUE(meanwhile->Task().IsCompleted());
}

TEST_F(LiveOpsFacadeTest, AFailedPassIsRepeatedEverySecondWhileTriggersRemain) {
    // A failed pass waits a constant second, unlike the growing wait of the init. The second
    // request goes out at 1.1 seconds and the third 1.05 seconds after it.
    connection->script = {Answer{500}, Answer{0, ""}, Answer{200}};
    auto request = liveOps->Trigger("level_won", engine::Json::object());
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);
    StepFrame(0.9);
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);
    StepFrame(0.2);
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 2u);
    StepFrame(1.05);
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 3u);
    EXPECT_TRUE(request->Task().IsCompleted());
    // The success emptied the queue, so three more seconds bring no further request.
    StepFrames(3, 1.0);
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 3u);
}

TEST_F(LiveOpsFacadeTest, AFailedPassWithNothingQueuedIsNotRepeated) {
    connection->script = {Answer{500}};
    // Invoked directly, the handler sends a request even with an empty queue. When it fails there
    // is nothing left to confirm, so five seconds pass without a repeat.
    liveOps->ServiceLocator()->GetService<TriggerRequestHandler>()->Invoke();
    StepFrames(5, 1.0);
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);
    EXPECT_TRUE(connection->sent[0].body["triggers"].empty());
}

TEST_F(LiveOpsFacadeTest, AttributesAreForgottenOnlyAfterASuccessThatCarriedThem) {
    // For the init, an unreadable 200 counts as a failure: the attribute survives the first two
    // answers and is dropped only with the third. The steps of 5.1 and 10.1 seconds follow the
    // growing wait.
    connection->script = {Answer{500}, Answer{200, "not json"}, Answer{200}};
    liveOps->SetAttribute("level", 4);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps] Attribute \"level\" -> 4"));
    (void)liveOps->Init();
    EXPECT_EQ(liveOps->LiveOpsUser()->Attributes().size(), 1u);  // a failed init
    liveOps->Trigger("t", engine::Json::object());                 // waits for the init
    StepFrame(5.1);                                                // an unreadable success: retried
    EXPECT_EQ(liveOps->LiveOpsUser()->Attributes().size(), 1u);
    StepFrame(10.1);
    EXPECT_TRUE(liveOps->LiveOpsUser()->Attributes().empty());
}

TEST_F(LiveOpsFacadeTest, ACampaignsAnswerThatCannotBeReadStillConfirmsItsTriggers) {
    // A campaigns pass goes by the status alone. The same unreadable body that makes an init retry
    // confirms the trigger here, drops the attribute and causes no second request.
    connection->script = {Answer{200, "not json"}};
    liveOps->SetAttribute("level", 4);
    auto request = liveOps->Trigger("t", engine::Json::object());
    EXPECT_TRUE(request->Task().IsCompleted());
    EXPECT_TRUE(liveOps->LiveOpsUser()->Attributes().empty());
    EXPECT_EQ(connection->SentTo("/api/v3/campaigns"), 1u);
}

TEST_F(LiveOpsFacadeTest, AnotherRunSendsTheUnconfirmedTriggersInItsInit) {
    connection->script = {Answer{500}};
    liveOps->Trigger("unconfirmed", engine::Json::object());

    auto later = std::make_shared<ScriptedConnection>();
    // The new facade is not handed anything from the first one, yet its init carries the trigger.
    // The unconfirmed queue must therefore be kept outside the facade object.
    auto restarted = MakeFacade(later);
    (void)restarted->Init();
    ASSERT_EQ(later->sent.size(), 1u);
    EXPECT_EQ(later->sent[0].body["triggers"][0]["key"], "unconfirmed");
}

TEST_F(LiveOpsFacadeTest, AnAppOpenIsStampedInUtcSecondsWhateverTheZone) {
    // Noon UTC on this date is 1798718400. The EST5 zone below is five hours behind, so reading
    // the clock's time as local would give a value 18000 seconds larger.
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2026, 12, 31, 12, 0, 0, 0, engine::DateTimeKind::Utc); });
    lexiburst::test::LocalZone zone("EST5");
    const AppOpenTrigger open;
    EXPECT_EQ(open.Name(), "app_open");
    EXPECT_EQ(open.Arguments()["ts"], 1798718400);
    // An install trigger carries the timestamp it is given and does not ask the clock.
    EXPECT_EQ(AppInstallTrigger(7).Arguments()["ts"], 7);
}

TEST_F(LiveOpsFacadeTest, AnAppLinkReachesTheFacadesHandlers) {
    std::string heard;
    auto subscription = liveOps->AppLinkInvoked.Add([&](LiveOps&, const std::string& link) { heard = link; });
    liveOps->AppLinkInvoker()->Invoke("lexiburst://shop");
    EXPECT_EQ(heard, "lexiburst://shop");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps] AppLink invoked \"lexiburst://shop\""));
}

TEST_F(LiveOpsFacadeTest, WithoutAHostDelegateNoAdNoPurchaseAndNoProductAreThere) {
    // A delegate is registered even when the host supplies none, so callers need no null check on
    // the service. It answers at once: no cached video, a completed purchase that did not succeed,
    // and no product metadata.
    auto delegate = liveOps->ServiceLocator()->GetService<ILiveOpsProcessDelegate>();
    EXPECT_FALSE(delegate->HasCachedRewardedVideo());
    auto purchase = delegate->MakePurchase(nullptr);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_FALSE(purchase.Result());
    EXPECT_EQ(delegate->GetStoreProductMetadata("coins_100"), nullptr);
    EXPECT_EQ(delegate->GetTranslation("offer_title"), "");  // the packaged terms have no such term
}

TEST_F(LiveOpsFacadeTest, AnUnsupportedPlatformSendsNothing) {
    auto handler = liveOps->ServiceLocator()->GetService<IRequestHandler>();
    // The blocker wraps the facade's own init handler. On a platform that is not supported it
    // completes the call without passing it on, so an awaiting caller does not hang, and it logs
    // the error for both calls.
    PlatformBlockerRequestHandler blocker(handler, std::make_shared<PlatformProvider>(Platform::Other), *loggerFactory);
    auto task = blocker.InvokeAsync();
    blocker.Invoke();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_EQ(Lines(LogLevel::Error, "[BFNLiveOps] Current build platform (Other) is not supported. Please switch target "
                                     "build platform to IOS or Android.")
                  .size(),
              2u);
}

TEST_F(LiveOpsFacadeTest, TheModulesServeWhatTheInitAnswerBrought) {
    // Answers after the init: events first, then the catalogue.
    connection->script = {Answer{200, R"({"events":[{"type_key":"fresh"}]})"}, Answer{200, R"({"catalog":{"id":8}})"}};
    auto init = liveOps->InitWithRawInitResponse(R"({"catalog":{"id":2},"events":[{"type_key":"from_init"}]})");
    ASSERT_TRUE(init.IsCompleted());
    // Distributing the init answer also wrote its events to this cache file, before any events
    // request was made.
    const auto cached = engine::Storage::ReadFile(dataDir() / "LiveOps" / "v2" / "eventsX.json");
    ASSERT_TRUE(cached);
    EXPECT_NE(cached->find("from_init"), std::string::npos);
    EXPECT_EQ(liveOps->ShopModule()->Shop()->Id, 2);

    auto events = liveOps->EventsModule()->LoadEvents();
    auto shop = liveOps->ShopModule()->LoadShopAsync();
    // The loads need frames to finish but no time, so three frames of zero length are enough.
    StepFrames(3, 0.0);
    ASSERT_TRUE(events.IsCompletedSuccessfully());
    EXPECT_EQ(events.GetResult()->Events->at(0).TypeKey, "fresh");
    ASSERT_TRUE(shop.IsCompletedSuccessfully());
    EXPECT_EQ(shop.GetResult().Shop->Id, 8);
    EXPECT_TRUE(shop.GetResult().RequestWasSuccessful);
    // The raw answer replaces only the init request: each module's own load still goes to the
    // server once.
    EXPECT_EQ(connection->SentTo("/api/v3/events/current"), 1u);
    EXPECT_EQ(connection->SentTo("/api/v3/catalog"), 1u);
}

}  // namespace
