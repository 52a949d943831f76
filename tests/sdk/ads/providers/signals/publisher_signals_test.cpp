/*
 * Checks which calls the two publisher-signal wrappers receive when the ads configuration changes
 * and when an ad is requested. Fake singletons write each call as one line of text, so a test
 * compares whole sequences, order included. The fakes must be registered before Bring, because the
 * manager looks for the wrappers while it starts up. Update then applies a new signals block, and
 * the calls can be read as soon as it returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"
#include "sdk/ads/providers/signals/publisher_signals.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn_test::AdsConfigFrom;
using engine::LogLevel;

// Both signal wrappers' singletons, recording "<network> <method> <kind>:<value>...".
struct SignalFakes {
    std::vector<std::string> calls;

    // The lambdas keep this and the bare name pointers, so the names should be literals and the
    // SignalFakes object must stay in place while the class is registered.
    void Register(const char* className, const char* network, std::vector<const char*> methods) {
        auto singleton = std::make_shared<engine::PluginObject>(className);
        for (const char* method : methods) {
            singleton->Method(method, [this, network, method](const engine::PluginArgs& args) -> engine::PluginValue {
                std::string call = std::string(network) + " " + method;
                for (const auto& arg : args) {
                    // Each argument adds its kind and value, so set("abp_10_int", 2.5) on inmobi
                    // reads "inmobi set string:abp_10_int double:2.5". Writing the kind tells a
                    // number from the same number sent as text. A kind not handled below shows its
                    // name and colon without a value.
                    call += " " + std::string(engine::PluginValueKindName(arg)) + ":";
                    if (const auto* s = std::get_if<std::string>(&arg)) call += *s;
                    if (const auto* d = std::get_if<double>(&arg)) call += engine::FormatInvariant(*d);
                    if (const auto* i = std::get_if<std::int32_t>(&arg)) call += std::to_string(*i);
                }
                calls.push_back(call);
                return {};
            });
        }
        engine::PluginClass definition;
        // Every getInstance call returns the same object, as a singleton should.
        definition.StaticMethod("getInstance", [singleton](const engine::PluginArgs&) -> engine::PluginValue { return singleton; });
        engine::PlatformPlugins::RegisterClass(className, std::move(definition));
    }
    void RegisterBoth() {
        // Each fake has just the methods its network needs. Liftoff has no general set method, so
        // the lifetime value goes through a method of its own.
        Register(bfn::LiftoffPublisherSignals::ClassName, "liftoff", {"setLast30DaysUserPltvUsd", "clearAll"});
        Register(bfn::InMobiPublisherSignals::ClassName, "inmobi", {"set", "clearAll"});
    }
};

class PublisherSignalsTest : public lexiburst::test::EngineTest {
protected:
    // The test without wrappers looks for Info lines, so that level has to be let through.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }

    // A manager made after the fakes, brought up over the dummy provider.
    void Bring() {
        // Set before the manager is made, so that it starts with the dummy provider.
        proxy->remoteConfig->config = AdsConfigFrom(R"({"mediation": "dummy"})");
        manager = std::make_unique<bfn::AdManager>(proxy);
        auto init = manager->Init();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10, 0.005));
        ASSERT_TRUE(init.GetResult());
    }

    // A configuration update with this publisher-signals block.
    void Update(const std::string& block) {
        // Drops the calls of start-up and of earlier updates, leaving those of this update alone.
        fakes.calls.clear();
        proxy->remoteConfig->Apply(AdsConfigFrom(R"({"mediation": "dummy", "publisher_signals": )" + block + "}"));
    }

    lexiburst::test::LogCapture& log() const { return lexiburst::test::TestEnvironment::Log(); }

    std::shared_ptr<bfn_test::FakeProxy> proxy = std::make_shared<bfn_test::FakeProxy>();
    std::unique_ptr<bfn::AdManager> manager;
    SignalFakes fakes;
};

TEST_F(PublisherSignalsTest, AConfigurationUpdateClearsThenSendsEachConfiguredSignal) {
    fakes.RegisterBoth();
    Bring();
    struct Case {
        const char* name;
        const char* block;
        std::vector<std::string> sent;  // after the two clears
    };
    // Average CPMs arrive in thousandths of a dollar: 2500 is sent as 2.5, 1200 as 1.2 and 10 as
    // 0.01. In the full case the number written as text, "0.25", is still read, and the unknown
    // client name adds no call. Neither does liftoff's session depth. The calls keep a set order,
    // not the block's: interstitial depth goes out before rewarded although the block names them
    // the other way round.
    const std::vector<Case> cases = {
        {"an empty block", "{}", {}},
        {"lifetime value", R"({"liftoff": {"server": {"ltv_normalised_360": 1.5}}})",
         {"liftoff setLast30DaysUserPltvUsd double:1.5"}},
        {"average interstitial CPM in dollars", R"({"inmobi": {"server": {"avg_cpm_last_10_inter": 2500}}})",
         {"inmobi set string:abp_10_int double:2.5"}},
        {"acquisition source as text", R"({"inmobi": {"server": {"acquisition_source": "organic"}}})",
         {"inmobi set string:ua_type string:organic"}},
        {"a source that is no text is written as JSON", R"({"inmobi": {"server": {"acquisition_source": 7}}})",
         {"inmobi set string:ua_type string:7"}},
        {"everything, in order",
         R"({"liftoff": {"server": {"ltv_normalised_360": "0.25"}, "client": ["session_depth_inter"]},
             "inmobi": {"server": {"avg_cpm_last_10_rv": 1200, "acquisition_source": "paid", "avg_cpm_last_10_inter": 10},
                        "client": ["session_depth_rv", "session_depth_inter", "unknown"]}})",
         {"liftoff setLast30DaysUserPltvUsd double:0.25", "inmobi set string:ua_type string:paid",
          "inmobi set string:abp_10_int double:0.01", "inmobi set string:abp_10_rew double:1.2",
          "inmobi set string:s_dep_int int:0", "inmobi set string:s_dep_rew int:0"}},
        {"a lifetime value that is no number", R"({"liftoff": {"server": {"ltv_normalised_360": "high"}},
             "inmobi": {"server": {"acquisition_source": "organic"}}})",
         {"inmobi set string:ua_type string:organic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        Update(c.block);
        // Both networks are cleared first in every case, even for an empty block, so no signal
        // from an earlier configuration stays behind.
        std::vector<std::string> expected = {"liftoff clearAll", "inmobi clearAll"};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(fakes.calls, expected);
        // Compared as std::string because name is a char pointer, and == on two pointers would
        // compare addresses. In this case "high" costs one logged exception, while inmobi's signal
        // is still sent.
        const bool bad = std::string(c.name) == "a lifetime value that is no number";
        EXPECT_EQ(log().Count(LogLevel::Exception), bad ? 1u : 0u);
    }
}

TEST_F(PublisherSignalsTest, SessionDepthIsTheRunsShowCountAtEachRequest) {
    fakes.RegisterBoth();
    Bring();
    Update(R"({"inmobi": {"client": ["session_depth_inter"]}})");
    // Only the last call is looked at, since the two clears come before it.
    EXPECT_EQ(fakes.calls.back(), "inmobi set string:s_dep_int int:0") << "before the first show";

    // Sets the count directly instead of showing three ads.
    manager->Stats().InterstitialShowCount = 3;
    fakes.calls.clear();
    auto unit = manager->GetInterstitialAdUnit("dummy", "u1", "", nullptr);
    ASSERT_NE(unit, nullptr);
    unit->Request(0);
    // The full list is compared: a request sends the depth again with the current count, and
    // clears nothing first.
    EXPECT_EQ(fakes.calls, std::vector<std::string>{"inmobi set string:s_dep_int int:3"}) << "sent again before a request";
}

TEST_F(PublisherSignalsTest, AMissingOrFailingWrapperCostsOnlyItsSignals) {
    fakes.Register(bfn::InMobiPublisherSignals::ClassName, "inmobi", {"set", "clearAll"});
    // This class exists but its getInstance throws, unlike a class that was never registered,
    // which is logged as Info.
    engine::PluginClass failing;
    failing.StaticMethod("getInstance", [](const engine::PluginArgs&) -> engine::PluginValue {
        throw engine::PluginError("no SDK");
    });
    engine::PlatformPlugins::RegisterClass(bfn::LiftoffPublisherSignals::ClassName, std::move(failing));
    Bring();
    // The error is there straight after start-up, before any signal is configured, and quotes the
    // plug-in's own message.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "liftoff publisher signals are off: no SDK"));

    Update(R"({"liftoff": {"server": {"ltv_normalised_360": 1}}, "inmobi": {"server": {"acquisition_source": "organic"}}})");
    // The liftoff value is configured but produces no call, and inmobi gets its clear and its
    // signal as usual.
    EXPECT_EQ(fakes.calls, (std::vector<std::string>{"inmobi clearAll", "inmobi set string:ua_type string:organic"}));
    // Still the one error from start-up: the update adds nothing, so a wrapper that is off does
    // not complain again.
    EXPECT_EQ(log().Count(LogLevel::Error) + log().Count(LogLevel::Exception), 1u);

    // Ads still load.
    auto unit = manager->GetInterstitialAdUnit("dummy", "u1", "", nullptr);
    ASSERT_NE(unit, nullptr);
    unit->Request(0);
    ASSERT_NE(bfn::DummyAdProvider::Instance(), nullptr);
    // The request reached the dummy provider with its unit id, so the wrapper that is off did not
    // hold it up.
    EXPECT_EQ(bfn::DummyAdProvider::Instance()->RequestedInterstitialAdUnitId(), std::optional<std::string>("u1"));
}

TEST_F(PublisherSignalsTest, WithoutAnyWrapperClassTheDesktopLogsInfoOnly) {
    // No fake is registered here, which is the normal state on a desktop.
    Bring();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] liftoff publisher signals is not available on this platform"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Ads] inmobi publisher signals is not available on this platform"));
    // Configures a server signal for one network and a client signal for the other, so both kinds
    // are tried with no wrapper behind them.
    Update(R"({"liftoff": {"server": {"ltv_normalised_360": 1}}, "inmobi": {"client": ["session_depth_rv"]}})");
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error) + log().Count(LogLevel::Exception), 0u);
}

}  // namespace
