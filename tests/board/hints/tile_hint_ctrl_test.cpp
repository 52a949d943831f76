/*
 * Plays hint pulses on a tile's child object and checks both its scale over time and the events
 * raised on the way; a last test covers the relay of the full board clear. The fixture subscribes
 * a recorder to six events of the hint control, all appending to one list, so a test can compare
 * the whole order of a pulse. Time moves only when a test steps frames, which keeps the scale
 * samples at known moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/hints/full_board_clear_ctrl.h"
#include "board/events/game_events.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class TileHintCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* object = engine::SceneObject::Create("Tile");
        hint = object->AddComponent<TileHintCtrl>();
        target = engine::SceneObject::Create("Display", object);
        hint->targets = {engine::Ref<engine::SceneObject>(target)};
        ScaleTweenData in;
        in.duration = 0.2f;
        in.targetScale = engine::Vector3(1.5f, 1.5f, 1.5f);
        ScaleTweenData out;
        out.duration = 0.2f;
        // The scale-out ends at one, the scale the target starts with, so a finished pulse leaves
        // no trace.
        out.targetScale = engine::Vector3::one();
        hint->scaleInTweenData = in;
        hint->scaleOutTweenData = out;
        Record(hint->hintStarted, "started");
        Record(hint->hintTweenInStarted, "inStarted");
        Record(hint->hintTweenInCompleted, "inCompleted");
        Record(hint->hintTweenOutStarted, "outStarted");
        Record(hint->hintTweenOutCompleted, "outCompleted");
        Record(hint->hintCompleted, "completed");
    }
    void Record(engine::Event<>& event, std::string name) {
        // The name is captured by value, since the handler runs long after Record has returned.
        event.Add([this, name] { calls.push_back(name); });
    }
    float Scale() const { return target->transform().localScale.x; }

    TileHintCtrl* hint = nullptr;
    engine::SceneObject* target = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TileHintCtrlTest, APulseWaitsScalesInHoldsAndScalesOut) {
    // The second argument is the wait and the first the hold. Scaling in runs from 0.3 to 0.5 s,
    // the hold lasts to about 1.0 s and scaling out ends near 1.2 s; the samples below avoid the
    // exact turning points.
    hint->ShowHint(0.5f, 0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));
    StepFrames(5, 0.05);  // 0.25 s: still waiting
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    StepFrames(5, 0.05);  // 0.5 s: scaling in
    EXPECT_GT(Scale(), 1.0f);
    StepFrames(8, 0.05);  // 0.9 s: holding
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    StepFrames(10, 0.05);  // 1.4 s: done
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "inStarted", "inCompleted", "outStarted", "outCompleted",
                                               "completed"}));
}

TEST_F(TileHintCtrlTest, StopCompletesThePulseAndEasesBackToOne) {
    hint->ShowHint(0.5f, 0.0f);
    StepFrames(6, 0.05);
    ASSERT_GT(Scale(), 1.0f);
    hint->StopHint();
    // Completion is reported inside StopHint, before any frame passes. The one sequence left is
    // the ease back, which the 0.2 s stepped below finishes.
    EXPECT_EQ(calls.back(), "completed");
    ASSERT_EQ(hint->Sequences().size(), 1u);
    StepFrames(4, 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TileHintCtrlTest, ANewPulseCompletesTheRunningOneAndDisablingCompletesAll) {
    hint->ShowHint(0.5f, 1.0f);
    // The first pulse is still waiting out its 1 s delay here, so even a pulse that never scaled
    // must report completion when it is replaced.
    hint->ShowHint(0.5f, 1.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "completed"), 1);
    EXPECT_EQ(hint->Sequences().size(), 1u);
    hint->sceneObject()->SetActive(false);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "completed"), 2);
}

TEST_F(TileHintCtrlTest, WithoutTargetsOrTweenDataNothingPlays) {
    hint->scaleOutTweenData.reset();
    hint->ShowHint(0.5f, 0.0f);
    // The tween data is restored before the targets are cleared, so each call lacks just one
    // requirement. Not even "started" may be raised.
    hint->scaleOutTweenData = ScaleTweenData{};
    hint->targets.clear();
    hint->ShowHint(0.5f, 0.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(hint->Sequences().empty());
}

TEST(FullBoardClearCtrlTest, RelaysTheFullClearWhileEnabled) {
    auto* ctrl = engine::SceneObject::Create("FullBoardClear")->AddComponent<FullBoardClearCtrl>();
    int calls = 0;
    ctrl->FullBoardClear.Add([&] { ++calls; });
    GameEvents::FullBoardClear.Raise();
    EXPECT_EQ(calls, 1);
    // Disabling must detach the relay, so the second raise leaves the count at 1.
    ctrl->SetEnabled(false);
    GameEvents::FullBoardClear.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lexiburst
