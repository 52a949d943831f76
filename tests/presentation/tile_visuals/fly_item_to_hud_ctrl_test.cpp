/*
 * Flies an item to a target and checks where it ends, what is reported and in which order. The
 * fixture records three signals as strings in one list: the callback passed to the flight, the
 * flyer's own completion event, and the landed event on the target's parent. Comparing that list
 * checks order and count together. The same order is expected of a finished flight and of one that
 * could not start, while a stopped flight must leave the list empty.
 */
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/hud_element_registry.h"
#include "presentation/indicators/indicator_landed_ctrl.h"
#include "presentation/indicators/indicator_landing_ctrl.h"
#include "presentation/tile_visuals/trigger_fly_item_to_hud_from_guid_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Always the same points, however many.
struct FixedPathBuilder : FlyPathBuilderSo {
    std::vector<engine::Vector3> points;
    // Ignores the context, so a test decides exactly how many points the flyer receives.
    std::vector<engine::Vector3> BuildWaypoints(const FlyPathBuildContext&) const override { return points; }
};

// Linear easing on a linear path with a fixed duration, so the arrival time does not depend on the
// distance flown.
std::shared_ptr<WaypointPathTweenData> LinearPath(float duration) {
    auto data = std::make_shared<WaypointPathTweenData>();
    data->duration = duration;
    data->easeType = EaseUtils::EaseType::Linear;
    data->pathType = engine::PathType::Linear;
    return data;
}

class FlyItemToHudTest : public test::EngineTest {
protected:
    void SetUp() override {
        hud = engine::SceneObject::Create("Hud");
        // The listener sits on the target's parent, not on the target, so "landed" also proves
        // that the flyer looks upwards from where it arrived.
        hud->AddComponent<IndicatorLandedCtrl>()->onIndicatorLanded.Add([this] { calls.push_back("landed"); });
        target = engine::SceneObject::Create("Target", hud);
        target->transform().localPosition = {4, 2, 0};

        item = engine::SceneObject::Create("Item");
        auto* hooks = engine::SceneObject::Create("Hooks", item);
        hooks->AddComponent<IndicatorLandingCtrl>();
        // The landing hooks are inactive during the tests, and "landed" is still expected.
        hooks->SetActive(false);
        fly = engine::SceneObject::Create("Flyer")->AddComponent<FlyItemToHudCtrl>();
        // No test assigns a move root by hand; handing over the item here is what makes it the
        // object that flies.
        fly->SetItem(&item->transform());
        fly->onComplete.Add([this](engine::Transform* landedOn) {
            // Compares the reported transform, so a completion for the wrong target shows up as a
            // different string.
            calls.push_back(landedOn == &target->transform() ? "onComplete(target)" : "onComplete(?)");
        });
        auto builder = std::make_shared<SimpleFlyPathBuilderSo>();
        builder->visualID = "Simple";
        fly->pathBuilder = builder;
        fly->pathData = LinearPath(1.0f);
    }

    void FlyToTarget() {
        fly->Fly(&target->transform(), 0.0f, [this] { calls.push_back("callback"); });
    }

    engine::SceneObject* hud = nullptr;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* item = nullptr;
    FlyItemToHudCtrl* fly = nullptr;
    std::vector<std::string> calls;
};

TEST_F(FlyItemToHudTest, AFlightEndsOnTheTargetThenReportsInOrderAndLandsOnTheTargetsParent) {
    auto pulse = std::make_shared<PulseScaleToTargetTweenData>();
    pulse->pulseScale = {2, 2, 2};
    pulse->targetScale = {0.5f, 0.5f, 0.5f};
    fly->pulseScaleToTargetData = pulse;
    fly->destroyOnComplete = true;
    item->transform().localScale = {1.5f, 1.5f, 1.5f};

    // The reference turns false once its object is destroyed, which lets the test ask about the
    // item after landing without touching it.
    const engine::Ref<engine::SceneObject> flown(item);
    engine::Vector3 landedAt;
    engine::Vector3 landedScale;
    fly->Fly(&target->transform(), 0.0f, [&] {
        calls.push_back("callback");
        // Position and scale are copied inside the callback because the item is destroyed on
        // completion and cannot be read afterwards. The callback comes first in the order, so the
        // item still exists here.
        landedAt = item->transform().position();
        landedScale = item->transform().localScale;
    });
    // Halfway through the one-second flight: nothing may be reported yet, and the pulse must
    // already have changed the scale.
    StepFrames(30);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(item->transform().localScale, (engine::Vector3{1.5f, 1.5f, 1.5f})) << "pulsing on the way";
    StepFrames(32);

    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "onComplete(target)", "landed"}));
    EXPECT_EQ(landedAt, (engine::Vector3{4, 2, 0}));
    EXPECT_EQ(landedScale, (engine::Vector3{1.5f, 1.5f, 1.5f})) << "its own scale back";
    EXPECT_FALSE(flown) << "destroyed on landing";
}

TEST_F(FlyItemToHudTest, FlatteningFliesInOnePlaneAndTheStartOffsetLiftsTheStart) {
    fly->flattenZPos = true;
    item->transform().localPosition = {0, 0, 7};
    fly->Fly(&target->transform(), 0.5f, nullptr);
    // The flight plane is z = -3, and the item's own depth of 7 is dropped. The start offset of
    // 0.5 is added to the plane, giving -3 + 0.5 = -2.5 at the start; the flight then ends on -3
    // itself.
    EXPECT_FLOAT_EQ(item->transform().localPosition.z, -2.5f);
    StepFrames(62);
    EXPECT_EQ(item->transform().position(), (engine::Vector3{4, 2, -3}));
}

TEST_F(FlyItemToHudTest, FailuresLogTheirErrorAndStillReportEveryCompletion) {
    // A case breaks one part of an otherwise working flyer and names the error it must log.
    struct Case {
        const char* name;
        std::function<void(FlyItemToHudCtrl&)> breakIt;
        std::string error;
    };
    const std::vector<Case> cases{
        {"no path data", [](FlyItemToHudCtrl& f) { f.pathData = nullptr; },
         "FlyItemToHudCtrl on Flyer has no PathTweenData assigned"},
        {"no builder", [](FlyItemToHudCtrl& f) { f.pathBuilder = nullptr; },
         "FlyItemToHudCtrl on Flyer has no FlyPathBuilderSo assigned"},
        {"one point",
         [](FlyItemToHudCtrl& f) {
             auto builder = std::make_shared<FixedPathBuilder>();
             builder->visualID = "Single";
             // A single point gives no stretch to fly along, so it is refused like an empty path
             // would be.
             builder->points = {{1, 1, 1}};
             f.pathBuilder = builder;
         },
         "FlyPathBuilderSo Single returned an invalid waypoint array"},
        {"unsupported data", [](FlyItemToHudCtrl& f) { f.pathData = std::make_shared<PathTweenData>(); },
         "FlyItemToHudCtrl on Flyer has unsupported PathTweenData type PathTweenData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Both parts are put back before the next break, so that a case fails for its own reason
        // and not for the one before it.
        fly->pathBuilder = std::make_shared<SimpleFlyPathBuilderSo>();
        fly->pathData = LinearPath(1.0f);
        c.breakIt(*fly);
        FlyToTarget();
        EXPECT_EQ(calls, (std::vector<std::string>{"callback", "onComplete(target)", "landed"}));
        // The messages differ from case to case, so a match cannot come from an earlier round.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
    }
}

TEST_F(FlyItemToHudTest, WithoutAMoveRootTheFlightCompletesAtOnceWithoutError) {
    fly->moveRoot = nullptr;
    FlyToTarget();
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "onComplete(target)", "landed"}));
    // Having nothing to move is a valid setup: the completions are reported within the call and,
    // unlike the broken cases, no error is logged.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(FlyItemToHudTest, StoppingOrDisablingReportsNoCompletion) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        calls.clear();
        FlyToTarget();
        StepFrames(10);
        const engine::Vector3 stoppedAt = item->transform().position();
        if (disable) {
            fly->sceneObject()->SetActive(false);
        } else {
            fly->Stop();
        }
        // More frames than the rest of the one-second flight needs, so a flight still running
        // would both report and move the item.
        StepFrames(90);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(item->transform().position(), stoppedAt);
        // Readies the flyer and the item for the second round; the position is compared before
        // this, while the flyer is still disabled.
        fly->sceneObject()->SetActive(true);
        item->transform().localPosition = {};
    }
}

TEST_F(FlyItemToHudTest, AnArcFliesFromTheItemToTheTarget) {
    auto arc = std::make_shared<ArcPathTweenData>();
    arc->speed = 4.0f;
    // With this off the duration counts and the speed does not. At 4 units a second even the
    // straight way, about 4.47 units, would take 1.1 s instead of 0.5.
    arc->isSpeedBased = false;
    arc->duration = 0.5f;
    arc->arcWidth = 1.0f;
    fly->pathData = arc;
    FlyToTarget();
    StepFrames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "onComplete(target)", "landed"}));
    EXPECT_EQ(item->transform().position(), (engine::Vector3{4, 2, 0}));
}

TEST_F(FlyItemToHudTest, TheScaleForARectangleComesFromItsSmallerSide) {
    auto* element = engine::CreateUIObject("Element");
    element->GetComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 500.0f});
    // The element stays 300 by 500 throughout and only the flyer's own scale changes. The result
    // goes from 1 to 4, so the flyer's scale is part of the calculation.
    fly->sceneObject()->transform().localScale = {0.5f, 2.0f, 1.0f};
    EXPECT_FLOAT_EQ(fly->GetScale(&element->transform()), 1.0f);
    EXPECT_FLOAT_EQ(fly->GetScale(&target->transform()), 1.0f) << "no rectangle";
    fly->sceneObject()->transform().localScale = {0.5f, 0.5f, 0.5f};
    EXPECT_FLOAT_EQ(fly->GetScale(&element->transform()), 4.0f);
}

TEST_F(FlyItemToHudTest, TheGuidTriggerFliesToTheRegisteredElementOnly) {
    auto* trigger = fly->sceneObject()->AddComponent<TriggerFlyItemToHudFromGuidCtrl>();
    trigger->flyItemToHudCtrl = fly;
    trigger->targetGuid = "mission-1";
    // Without a move root a flight completes inside the call, so the list shows at once whether
    // the trigger started one.
    fly->moveRoot = nullptr;
    trigger->Trigger();
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(HudElementRegistry::Register("mission-1", &target->transform()));
    trigger->Trigger();
    // No "callback" entry here: the trigger starts the flight itself, without the function that
    // the fixture's helper passes.
    EXPECT_EQ(calls, (std::vector<std::string>{"onComplete(target)", "landed"}));
}

}  // namespace
}  // namespace lexiburst
