/*
 * Checks the components that turn touches into events: a catcher for presses on listed targets, an
 * inverse catcher for touches that begin elsewhere, and a forwarder that raises its callback.
 * SetUp lays out two squares on an overlay canvas, and Tap feeds a touch at screen coordinates and
 * steps frames so the event system can deliver it. Listeners store the reported positions, so both
 * the number and the place of the events are compared.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/trigger_engine_event_from_callback_ctrl.h"
#include "foundation/input/input_catcher_ctrl.h"
#include "foundation/input/inverse_input_catcher_ctrl.h"
#include "foundation/input/touchable.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::InputFeed;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;

// On an overlay canvas over the 1080 x 1920 screen: a 100 x 100 touch target
// in the middle and a plain image to its right.
class InputCatchersTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* canvas = test::MakeOverlayCanvas("canvas", 0);
        panel = engine::CreateUIObject("panel", canvas->sceneObject());
        target = MakeChild("target", {0, 0});
        // Draws no mesh but still takes touches, which makes it an invisible touch area.
        target->AddComponent<Touchable>();
        other = MakeChild("other", {200, 0});
        other->AddComponent<engine::Image>();
    }

    SceneObject* MakeChild(const char* name, Vector2 at) {
        auto* child = engine::CreateUIObject(name, panel);
        auto* rect = child->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        // Counted from the middle of the panel, so 0,0 lands on screen point 540,960 and 200,0 on
        // 740,960.
        rect->SetAnchoredPosition(at);
        return child;
    }

    void Tap(Vector2 at) {
        // Press and release each get a frame of their own, so that neither is missed by code that
        // looks once a frame.
        InputFeed::Touch(0, TouchPhase::Began, at);
        StepFrame();
        InputFeed::Touch(0, TouchPhase::Ended, at);
        StepFrame();
    }

    // The target covers x 490 to 590 and y 910 to 1010, and the other square starts at x 690. Each
    // point therefore lies on one square, or, for kNothing, on neither.
    static constexpr Vector2 kTarget{540, 960};
    static constexpr Vector2 kOther{740, 960};
    static constexpr Vector2 kNothing{100, 100};
    SceneObject* panel = nullptr;
    SceneObject* target = nullptr;
    SceneObject* other = nullptr;
};

TEST_F(InputCatchersTest, ACatcherReportsPressesOnItsListedTargetsOnly) {
    // Placed on the parent of both squares, so a press on either child can reach it and the list
    // alone decides what is reported.
    auto* catcher = panel->AddComponent<InputCatcherCtrl>();
    catcher->inputCatchers = {target};
    std::vector<Vector2> caught;
    catcher->AnyInput.Add([&](const engine::PointerEventData& data) { caught.push_back(data.position); });

    EXPECT_TRUE(target->GetComponent<Touchable>()->BuildMesh().empty()) << "a touch target draws nothing";
    Tap(kTarget);
    EXPECT_EQ(caught, (std::vector<Vector2>{kTarget}));
    Tap(kOther);
    EXPECT_EQ(caught.size(), 1u);

    // Once per matching entry.
    catcher->inputCatchers = {target, other, target};
    Tap(kTarget);
    EXPECT_EQ(caught.size(), 3u);
}

TEST_F(InputCatchersTest, AnInverseCatcherReportsTouchesThatBeginOutsideItsTargets) {
    // Sits on an object outside the canvas, so it cannot rely on presses passed up from the
    // squares.
    auto* catcher = SceneObject::Create("outside")->AddComponent<InverseInputCatcherCtrl>();
    catcher->inputCatchers = {target};
    std::vector<Vector2> caught;
    catcher->AnyInput.Add([&](const engine::PointerEventData& data) { caught.push_back(data.position); });

    Tap(kTarget);
    EXPECT_TRUE(caught.empty());
    Tap(kOther);
    Tap(kNothing);
    // The plain image counts as outside just as the empty corner does, because only the listed
    // targets are left out.
    EXPECT_EQ(caught, (std::vector<Vector2>{kOther, kNothing}));

    // Only the frame the touch begins counts.
    InputFeed::Touch(0, TouchPhase::Began, kNothing);
    StepFrames(3);
    // Three frames of holding add one event to the two already there.
    EXPECT_EQ(caught.size(), 3u);
}

TEST_F(InputCatchersTest, ACallbackReachesTheSceneListeners) {
    auto* forwarder = SceneObject::Create("forwarder")->AddComponent<TriggerEngineEventFromCallbackCtrl>();
    int heard = 0;
    forwarder->callback.Add([&] { ++heard; });
    forwarder->Trigger();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace lexiburst
