/*
 * Tests how an indicator goes back to its pool: at once or after a delay, with its visual child
 * hidden or shown in the meantime. Take builds a pool around a configurable template and gets one
 * indicator from it; the tests then release it, step frames and count the pool's inactive objects.
 */
#include "presentation/indicators/base_indicator_ctrl.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/pools/scene_object_pool.h"
#include "tests/presentation/indicators/indicator_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// An indicator whose template has a visual child.
engine::Prefab VisualIndicatorTemplate(float releaseDelay, bool hide) {
    return {"Indicator",
            [releaseDelay, hide](engine::SceneObject& object) {
                auto* indicator = object.AddComponent<test::RecordingIndicatorCtrl>();
                indicator->visualParent = engine::SceneObject::Create("Visual", &object);
                indicator->releaseDelay = releaseDelay;
                indicator->hideVisualForDelayedRelease = hide;
            },
            true};
}

class BaseIndicatorTest : public test::EngineTest {
protected:
    test::RecordingIndicatorCtrl* Take(float releaseDelay, bool hide) {
        // Each call replaces the pool, so a later CountInactive speaks for the latest indicator
        // alone.
        pool = std::make_shared<BaseIndicatorCtrl::IndicatorPool>();
        auto config = std::make_shared<PoolConfig<BaseIndicatorCtrl>>();
        config->template_ = VisualIndicatorTemplate(releaseDelay, hide);
        config->container = engine::SceneObject::Create("Container");
        pool->Configure(config, nullptr);
        // The cast holds because the template adds this very component type.
        return static_cast<test::RecordingIndicatorCtrl*>(pool->Get());
    }

    std::shared_ptr<BaseIndicatorCtrl::IndicatorPool> pool;
};

TEST_F(BaseIndicatorTest, ADelayedReleaseHidesTheVisualFirstAndReturnsWhenTheDelayIsOver) {
    auto* indicator = Take(0.5f, true);
    engine::SceneObject* visual = indicator->visualParent.Get();
    EXPECT_EQ(indicator->Pool().lock(), pool);

    indicator->Release();
    // Just the visual child goes inactive; the indicator's object stays active and out of the pool
    // while the delay runs.
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_TRUE(indicator->sceneObject()->activeSelf());
    EXPECT_EQ(pool->CountInactive(), 0);

    // 20 frames at 60 a second are 0.33 s, short of the 0.5 s delay; with 15 more it is 0.58 s,
    // past it.
    StepFrames(20);
    EXPECT_EQ(pool->CountInactive(), 0);
    StepFrames(15);
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_FALSE(indicator->sceneObject()->activeSelf());
    EXPECT_TRUE(visual->activeSelf()) << "going back to the pool shows the visual again";
}

TEST_F(BaseIndicatorTest, WithoutHidingTheVisualStaysUntilTheReturnAndWithoutADelayItReturnsAtOnce) {
    auto* waiting = Take(0.5f, false);
    waiting->Release();
    EXPECT_TRUE(waiting->visualParent->activeSelf());

    auto* immediate = Take(0.0f, true);
    immediate->Release();
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_TRUE(immediate->visualParent->activeSelf());
}

TEST_F(BaseIndicatorTest, TakingAnIndicatorFromThePoolShowsItsVisual) {
    auto* indicator = Take(0.0f, false);
    indicator->visualParent->SetActive(false);
    indicator->Release();
    // Going back to the pool has shown the visual again, so it is hidden a second time. If it is
    // visible after Get, Get must have shown it.
    indicator->visualParent->SetActive(false);
    EXPECT_EQ(pool->Get(), indicator);
    EXPECT_TRUE(indicator->visualParent->activeSelf());
}

}  // namespace
}  // namespace lexiburst
