#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "host_bridge/analytics/add_analytics_decorators_cmd.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Keeps a copy of each delivery as it stood when it arrived: the milestone
// step renames the same event object afterwards.
class CapturingSink final : public bfn::IAnalyticsSink {
public:
    void Initialize() override {}
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override {
        events.emplace_back(*analyticsEvent);
    }

    std::vector<const bfn::AnalyticsEventProxy*> Named(const std::string& name) const {
        std::vector<const bfn::AnalyticsEventProxy*> found;
        for (const auto& event : events)
            if (event.Name == name) found.push_back(&event);
        return found;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.Name);
        return names;
    }

    std::vector<bfn::AnalyticsEventProxy> events;
};

// The real pipeline with a capturing sink on every event ("Global").
class GameAnalyticsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics->AddSinks({sink}, {"Global"});
    }

    // The game's steps added as bring-up adds them, then the pipeline started.
    void StartPipeline() {
        AddAnalyticsDecoratorsCmd::Execute(analytics);
        analytics->Init();
    }

    // A host brought up over this pipeline (its bring-up adds the game's
    // steps), then the pipeline started, as the analytics module would.
    void BringUpHost() {
        builder = CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<FakeAnalyticsComposer>(analytics));
        });
        ASSERT_TRUE(BringUp(*builder));
        analytics->Init();
    }

    std::shared_ptr<analytics_test::FakeProxy> proxy = std::make_shared<analytics_test::FakeProxy>();
    std::shared_ptr<bfn::Analytics> analytics = analytics_test::MakeAnalytics(proxy);
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    HostBuilder* builder = nullptr;
};

}  // namespace lexiburst::test
