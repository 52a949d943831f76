/*
 * Tests how an animation graph samples clips, blends them by weight and writes the result to a UI
 * element. Each test chains clip players, a mixer and an output on the element's animator, sets
 * the weights, calls Evaluate and reads the components back. A share of weight that no clip takes
 * goes to the value the element had at rest, so some expected results contain the starting value.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animation_graph.h"
#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationGraph;

// A clip that holds one property at one value over a second.
std::shared_ptr<AnimationClip> Holding(AnimatedProperty property, float value, std::string path = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "hold";
    clip->length = 1.0f;
    // A caller that gives no path drives the animator's own element; other paths name objects
    // below it. The constant curve gives the same value whatever time is sampled.
    clip->SetCurve(std::move(path), property, AnimationCurve::Constant(0.0f, 1.0f, value));
    return clip;
}

class AnimationGraphTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        element = engine::CreateUIObject("Panel");
        group = element->AddComponent<engine::CanvasGroup>();
        animator = element->AddComponent<engine::Animator>();
    }

    // One mixer over the clips, on an output of the element's animator.
    std::shared_ptr<engine::AnimationMixer> Mix(std::initializer_list<std::shared_ptr<AnimationClip>> clips) {
        auto mixer = graph.CreateMixer(static_cast<int>(clips.size()));
        int input = 0;
        // Clips are connected in list order, so the position in the list is the index that the
        // tests pass to SetInputWeight.
        for (const auto& clip : clips) graph.Connect(graph.CreateClipPlayer(clip), *mixer, input++);
        // Each call adds one more output to the same animator, which the test with two outputs
        // builds on.
        graph.CreateOutput("Visual State", animator)->SetSourceMixer(mixer);
        return mixer;
    }

    // These raw pointers are never deleted by the fixture. The graph is a direct member, so every
    // test starts with an empty one.
    engine::SceneObject* element = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Animator* animator = nullptr;
    AnimationGraph graph;
};

TEST_F(AnimationGraphTest, BlendsTheStatesOfAMixerByTheirWeights) {
    auto mixer =
        Mix({Holding(AnimatedProperty::CanvasGroupAlpha, 0.0f), Holding(AnimatedProperty::CanvasGroupAlpha, 1.0f)});
    mixer->SetInputWeight(0, 0.25f);
    mixer->SetInputWeight(1, 0.75f);
    // The weights add up to 1 and leave nothing for the rest value: 0.25 * 0 + 0.75 * 1 = 0.75.
    graph.Evaluate(0.0f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-6);
}

TEST_F(AnimationGraphTest, SamplesEachClipAtItsPlayersTimeWithoutMovingIt) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 2.0f;
    clip->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f));
    auto mixer = Mix({clip});
    mixer->SetInputWeight(0, 1.0f);
    // The curve rises from 1 to 3 over two seconds, so 0.5 s gives 1 + 2 * 0.5 / 2 = 1.5. Sampling
    // at the graph's time of 0.25 would give 1.25, and moving the player along first would give
    // 1.75.
    mixer->GetInput(0)->SetTime(0.5);
    graph.Evaluate(0.25f);
    EXPECT_NEAR(element->transform().localScale.x, 1.5f, 1e-6);
    EXPECT_EQ(mixer->GetInput(0)->GetTime(), 0.5);
    EXPECT_EQ(graph.time(), 0.25);
}

TEST_F(AnimationGraphTest, ALaterOutputWinsOnAPropertyTwoOutputsDrive) {
    Mix({Holding(AnimatedProperty::LocalPositionY, 10.0f)})->SetInputWeight(0, 1.0f);
    Mix({Holding(AnimatedProperty::LocalPositionY, 20.0f)})->SetInputWeight(0, 1.0f);
    graph.Evaluate(0.0f);
    // Both outputs have full weight, so the second one's 20 replaces the 10; the values are
    // neither added nor averaged.
    EXPECT_EQ(element->transform().localPosition.y, 20.0f);
}

TEST_F(AnimationGraphTest, ASwitchedOffAnimatorLeavesTheElementAsItWas) {
    Mix({Holding(AnimatedProperty::CanvasGroupAlpha, 0.0f)})->SetInputWeight(0, 1.0f);
    animator->SetEnabled(false);
    // Set by hand while the animator is off, to a value the clip never gives, so that any write by
    // the graph would show.
    group->alpha = 0.6f;
    graph.Evaluate(0.1f);
    EXPECT_EQ(group->alpha, 0.6f);
    animator->SetEnabled(true);
    graph.Evaluate(0.1f);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(AnimationGraphTest, WeightLeftOverKeepsThePropertyAtRest) {
    group->alpha = 0.8f;
    auto mixer =
        Mix({Holding(AnimatedProperty::CanvasGroupAlpha, 0.0f), Holding(AnimatedProperty::LocalScaleY, 2.0f)});
    mixer->SetInputWeight(0, 0.5f);  // the other state leaves alpha alone
    mixer->SetInputWeight(1, 0.5f);
    // The weights add up to 1, but each property is driven by one state alone and the other half
    // comes from rest. Alpha becomes 0.5 * 0 + 0.5 * 0.8 = 0.4, and the scale 0.5 * 2 + 0.5 * 1 =
    // 1.5.
    graph.Evaluate(0.0f);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-6);
    EXPECT_NEAR(element->transform().localScale.y, 1.5f, 1e-6);
    // The rest is what the element held when the output first drove it.
    mixer->SetInputWeight(0, 0.0f);
    // With no weight left, alpha must return to 0.8. Taking the element's current value as the
    // rest would leave it at the 0.4 written before.
    graph.Evaluate(0.0f);
    EXPECT_NEAR(group->alpha, 0.8f, 1e-6);
}

TEST_F(AnimationGraphTest, DrivesColoursActiveFlagsAndObjectsBelowTheElement) {
    auto* icon = engine::CreateUIObject("Icon", engine::CreateUIObject("Content", element));
    auto* image = icon->AddComponent<engine::Image>();
    auto* badge = engine::CreateUIObject("Badge", element);
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->SetCurve("Content/Icon", AnimatedProperty::GraphicColorA, AnimationCurve::Constant(0.0f, 1.0f, 0.25f));
    clip->SetCurve("Content/Icon", AnimatedProperty::GraphicColorG, AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    clip->SetCurve("Badge", AnimatedProperty::IsActive, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    // No object lies at this path, and the Badge has no CanvasGroup for the next curve. Both
    // curves must be passed over without keeping the others in the clip from being applied.
    clip->SetCurve("Missing", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0.0f, 1.0f, 9.0f));
    clip->SetCurve("Badge", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    Mix({clip})->SetInputWeight(0, 1.0f);
    graph.Evaluate(0.0f);
    EXPECT_EQ(image->color.a, 0.25f);
    EXPECT_EQ(image->color.g, 0.5f);
    // Red has no curve and keeps its starting value, so colour channels are driven one by one.
    EXPECT_EQ(image->color.r, 1.0f);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(badge->GetComponent<engine::CanvasGroup>(), nullptr);  // nothing to fade there, nothing added
}

TEST_F(AnimationGraphTest, ADestroyedGraphNoLongerApplies) {
    auto mixer = Mix({Holding(AnimatedProperty::CanvasGroupAlpha, 0.0f)});
    mixer->SetInputWeight(0, 1.0f);
    graph.Destroy();
    EXPECT_FALSE(graph.IsValid());
    graph.Evaluate(0.1f);
    // The clip would have set 0, so 1 shows that nothing was written.
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(mixer->inputCount(), 1);  // the node its owner holds stays usable
    // The mixer has a single input, which makes 1 the first index out of range.
    EXPECT_THROW(mixer->SetInputWeight(1, 1.0f), std::out_of_range);
}

TEST_F(AnimationGraphTest, AnOutputOfAGoneAnimatorDoesNothing) {
    Mix({Holding(AnimatedProperty::CanvasGroupAlpha, 0.0f)})->SetInputWeight(0, 1.0f);
    engine::Destroy(animator);
    graph.Evaluate(0.1f);
    EXPECT_EQ(group->alpha, 1.0f);
    // The output stays in the graph but gives null for its animator instead of a dangling pointer.
    EXPECT_EQ(graph.outputs().front()->animator(), nullptr);
}

}  // namespace
