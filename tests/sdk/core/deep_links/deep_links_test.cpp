/*
 * Follows deep links from engine::AppLinks through the composed deep link module to its listeners,
 * the log and analytics. The fixture builds a composer around a recording analytics object; the
 * tests open links before or after subscribing, put a resolver in between, or make a step fail.
 * The last link that got through is kept and replayed to later listeners, which is why the order
 * of opening and listening matters in these tests. The final test swaps the recorder for an
 * analytics pipeline and looks at the event a sink receives.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/app_links.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/core/deep_links/deep_links_composer.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class RecordingAnalytics final : public bfn::IDeepLinksAnalytics {
public:
    void SendDeepLinkOpenedEvent(const std::optional<std::string>& details,
                                 const std::optional<std::string>& screen_name) override {
        sent.push_back(details.value_or("<none>") + " @" + screen_name.value_or("<none>"));
    }
    std::vector<std::string> sent;
};

// Expands each link once the test completes its task.
class PendingResolver final : public bfn::IDeepLinksResolver {
public:
    engine::Task<std::string> ResolveDeepLink(std::string url) override {
        asked.push_back(url);
        // Calls share one completion source, so a single result or exception answers all links
        // asked of this resolver. A test that needs separate answers needs separate resolvers.
        return completion.GetTask();
    }
    std::vector<std::string> asked;
    engine::TaskCompletionSource<std::string> completion;
};

class DeepLinksTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Some tests look for Info lines in the log, so the level is set before the composer is
        // built.
        loggerFactory.Settings().SetLogLevel(bfn::LogLevel::Info);
        composer = std::make_unique<bfn::DeepLinksComposer>(analytics, loggerFactory);
        deepLinks = composer->DeepLinks();
    }
    // Handlers added through Listen refer to vectors local to the test body, which are gone by
    // now, so no link may be opened from here on.
    void TearDown() override {
        deepLinks.reset();
        composer.reset();
        EngineTest::TearDown();
    }
    // The vector must outlive the subscription, since the handler keeps a reference to it. It can
    // be filled before this call returns, because a kept link is replayed while the handler is
    // being added. The token is needed only for removal.
    engine::EventToken Listen(std::vector<std::string>& into) {
        return deepLinks->AddDeepLinkActivatedHandler([&into](const bfn::DeepLinkInfo& link) { into.push_back(link.Url()); });
    }

    bfn::LoggerFactory loggerFactory;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::unique_ptr<bfn::DeepLinksComposer> composer;
    std::shared_ptr<bfn::IDeepLinks> deepLinks;
};

TEST_F(DeepLinksTest, WarmLinkBeforeAnyListenerIsReplayedToEveryLaterListener) {
    engine::AppLinks::Open("myapp://open/level?id=1");
    std::vector<std::string> first, second;
    Listen(first);
    EXPECT_EQ(first, std::vector<std::string>{"myapp://open/level?id=1"});
    Listen(second);
    EXPECT_EQ(second, std::vector<std::string>{"myapp://open/level?id=1"});
    // Two listeners heard the link, but it was processed once, so analytics has one entry.
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"myapp://open/level?id=1 @deeplink"});
}

TEST_F(DeepLinksTest, OnlyTheLastOfTwoEarlyLinksIsReplayed) {
    engine::AppLinks::Open("myapp://open/a");
    engine::AppLinks::Open("myapp://open/b");
    std::vector<std::string> heard;
    Listen(heard);
    EXPECT_EQ(heard, std::vector<std::string>{"myapp://open/b"});
    // Replay keeps only the newest link, while analytics reports both.
    EXPECT_EQ(analytics->sent.size(), 2u);
}

TEST_F(DeepLinksTest, WarmLinksReachListenersInOrderAndNotAfterRemoval) {
    std::vector<std::string> a, b;
    Listen(a);
    const auto tokenB = Listen(b);
    engine::AppLinks::Open("myapp://open/1");
    deepLinks->RemoveDeepLinkActivatedHandler(tokenB);
    engine::AppLinks::Open("myapp://open/2");
    EXPECT_EQ(a, (std::vector<std::string>{"myapp://open/1", "myapp://open/2"}));
    EXPECT_EQ(b, std::vector<std::string>{"myapp://open/1"});
}

TEST_F(DeepLinksTest, LaunchLinkIsProcessedOnceAtTheFirstSubscription) {
    // The composer from SetUp was built without a launch URL. It is dropped and a new one built
    // after the URL is set, so that the link is there from the start, as in a cold launch.
    deepLinks.reset();
    composer.reset();
    engine::AppLinks::SetLaunchUrl("myapp://open/cold");
    composer = std::make_unique<bfn::DeepLinksComposer>(analytics, loggerFactory);
    deepLinks = composer->DeepLinks();
    EXPECT_TRUE(analytics->sent.empty()) << "nothing until someone listens";

    std::vector<std::string> first, second;
    Listen(first);
    EXPECT_EQ(first, std::vector<std::string>{"myapp://open/cold"});
    Listen(second);
    EXPECT_EQ(second, std::vector<std::string>{"myapp://open/cold"}) << "a replay, not a second processing";
    // The replay goes to the new listener alone; the first one must not hear the link again.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(analytics->sent.size(), 1u);
}

TEST_F(DeepLinksTest, ResolvedLinkIsWhatListenersLogsAndAnalyticsSee) {
    auto resolver = std::make_shared<PendingResolver>();
    deepLinks->SetDeepLinksResolver(resolver);
    std::vector<std::string> heard;
    Listen(heard);

    engine::AppLinks::Open("https://sho.rt/x");
    EXPECT_EQ(resolver->asked, std::vector<std::string>{"https://sho.rt/x"});
    // While the resolver's task is open, the link is held back from listeners, and the short URL
    // is not delivered in its place.
    EXPECT_TRUE(heard.empty());
    resolver->completion.SetResult("myapp://open/level?id=12");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 5));

    EXPECT_EQ(heard, std::vector<std::string>{"myapp://open/level?id=12"});
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"myapp://open/level?id=12 @deeplink"});
    // The log shows both forms, first the URL as it arrived and then the resolved one, whereas
    // listeners and analytics get only the resolved one.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][DeepLinks] Processing deeplink url https://sho.rt/x"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][DeepLinks] Short link resolved myapp://open/level?id=12"));
}

TEST_F(DeepLinksTest, FailuresDropTheLinkAndKeepTheModuleWorking) {
    std::vector<std::string> heard;
    Listen(heard);
    engine::AppLinks::Open("myapp://open/good");

    // Reported, but unparsable: the last link stays the good one.
    engine::AppLinks::Open("not a link");
    // The report to analytics comes before parsing, so text that DeepLinkInfo refuses is still
    // reported, and the refusal is logged as one exception.
    EXPECT_EQ(analytics->sent.back(), "not a link @deeplink");
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 1u);

    auto resolver = std::make_shared<PendingResolver>();
    deepLinks->SetDeepLinksResolver(resolver);
    engine::AppLinks::Open("https://sho.rt/y");
    // The failed task drops this link: it appears neither in heard nor in the later replay.
    resolver->completion.SetException(std::make_exception_ptr(std::runtime_error("attribution is down")));
    StepFrames(2);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "attribution is down"));

    // A null resolver turns resolving off, so the next link goes to the listeners as it is.
    deepLinks->SetDeepLinksResolver(nullptr);
    // The good link is still the kept one, so this handler is called with it while being added.
    // Its exception must not escape from that call or from Open, and is expected in the log
    // instead.
    deepLinks->AddDeepLinkActivatedHandler([](const bfn::DeepLinkInfo&) { throw std::runtime_error("listener broke"); });
    engine::AppLinks::Open("myapp://open/next");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "listener broke"));

    std::vector<std::string> late;
    Listen(late);
    EXPECT_EQ(heard, (std::vector<std::string>{"myapp://open/good", "myapp://open/next"}));
    // A throwing listener does not stop the link from being kept: the late listener gets the
    // newest link, not the earlier good one.
    EXPECT_EQ(late, std::vector<std::string>{"myapp://open/next"});
}

}  // namespace

namespace {

// Keeps each delivered event's name and entries.
class KeepingSink final : public bfn::IAnalyticsSink {
public:
    void Initialize() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& event) override { events.emplace_back(*event); }
    std::vector<bfn::AnalyticsEventProxy> events;
};

TEST_F(DeepLinksTest, GivenThePipelineEachLinkReachesTheSinksAsDeepLinkOpened) {
    const auto pipeline = analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
    const auto sink = std::make_shared<KeepingSink>();
    // The sink is attached and the pipeline initialised before the composer uses it, so the link
    // opened below has somewhere to go.
    pipeline->AddSinks({sink}, {"Global"});
    pipeline->Init();
    deepLinks.reset();
    // The assignment builds the new composer before it destroys the old one. The swap is complete
    // before the link is opened, and the sink must see exactly one event.
    composer = std::make_unique<bfn::DeepLinksComposer>(pipeline, loggerFactory);
    deepLinks = composer->DeepLinks();
    std::vector<std::string> heard;
    Listen(heard);

    engine::AppLinks::Open("myapp://open/level?id=3");
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].Name, "DeepLink_Opened");
    // The screen name travels in the event's data and the link itself in its payload, so the two
    // are compared separately.
    EXPECT_EQ(bfn::ToJson(sink->events[0].Data).dump(), R"({"screen_name":"deeplink"})");
    EXPECT_EQ(bfn::ToJson(sink->events[0].Payload).dump(), R"({"details":"myapp://open/level?id=3"})");
}

}  // namespace
