/*
 * Puts toggles under a ToggleGroup and checks how the group keeps the number of active toggles
 * between its minimum and maximum. Build makes and initialises the toggles before the group, then
 * each test sets the bounds, switches toggles and steps a frame before reading the result. When a
 * bound is broken the group switches toggles itself, at once or, with animateCorrection, after the
 * running look has ended. Other tests cover bounds that contradict each other, an empty group and
 * a destroyed toggle.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/ui/toggle.h"
#include "sdk/engagement/pavilion/ui/toggle_group.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using engine::LogLevel;
using lexiburst::test::pavilion::ComponentElement;
using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeComponentElement;

// A group element with toggles A, B and C below it, each fading on and off
// in `fade` seconds.
class PavilionToggleGroupTest : public lexiburst::test::EngineTest {
protected:
    // The toggles exist and have run one frame before the group is initialised. A count of 0 gives
    // a group without children, and a fade of 0 lets looks finish within one frame.
    void Build(int count = 3, float fade = 0.0f) {
        groupObject = engine::CreateUIObject("Options");
        group = groupObject->AddComponent<ToggleGroup>();
        for (int i = 0; i < count; ++i) {
            auto toggle = MakeComponentElement<Toggle>(std::string(1, static_cast<char>('A' + i)), {{"off", "on"}},
                                                       groupObject);
            toggle.component->on = FadeSequence("on", fade);
            toggle.component->off = FadeSequence("off", fade);
            toggle.component->Initialize();
            toggles.push_back(toggle);
        }
        StepFrame(0.1);
        group->Initialize();
    }

    Toggle* T(int index) { return toggles[static_cast<std::size_t>(index)].component; }
    // Gives the expected list in the order of the indices. The vectors are compared entry by
    // entry, so the order counts.
    std::vector<IToggleable*> Active(std::initializer_list<int> indices) {
        std::vector<IToggleable*> result;
        for (int i : indices) result.push_back(T(i));
        return result;
    }

    engine::SceneObject* groupObject = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<ComponentElement<Toggle>> toggles;
};

TEST_F(PavilionToggleGroupTest, ARadioGroupSwitchesThePreviousToggleOffInTheSameFrame) {
    Build();
    group->SetMinGroupSize(1);
    group->SetMaxGroupSize(1);
    StepFrame(0.1);
    EXPECT_EQ(group->activeToggles(), Active({0}));  // the minimum switched A on
    EXPECT_TRUE(T(0)->IsOn());

    // B makes two active toggles where one is allowed, so the group switches A off. With no fade,
    // both looks reach full weight in this same frame.
    T(1)->SetToggle(true);
    StepFrame(0.1);
    EXPECT_EQ(group->activeToggles(), Active({1}));
    EXPECT_FALSE(T(0)->IsOn());
    EXPECT_EQ(toggles[0].Weight("off"), 1.0f);
    EXPECT_EQ(toggles[1].Weight("on"), 1.0f);
}

TEST_F(PavilionToggleGroupTest, AnAnimatedCorrectionLetsTheToggleAnimateOffAndBackOn) {
    Build(3, 0.3f);
    group->animateCorrection = true;
    group->SetMinGroupSize(1);
    group->SetMaxGroupSize(1);
    StepFrames(4, 0.1);
    ASSERT_EQ(group->activeToggles(), Active({0}));
    ASSERT_TRUE(group->IsInitialized());

    std::vector<std::string> looks;
    // Added after the first four frames, so that only the looks caused by the switch below are
    // recorded.
    T(0)->off.Complete.Add([&] { looks.push_back("off complete"); });
    T(0)->on.Start.Add([&] { looks.push_back("on start"); });
    // A is the only active toggle, so this breaks the minimum of 1 and forces a correction.
    T(0)->SetToggle(false);
    StepFrame(0.1);
    EXPECT_TRUE(T(0)->IsOn());  // switched back on at once, queued behind its off look
    EXPECT_GT(toggles[0].Weight("off"), 0.0f);
    // Together with the frame above this makes 0.6 s: 0.3 s to fade off and 0.3 s to fade on
    // again.
    StepFrames(5, 0.1);
    // It went all the way off before it came back on.
    EXPECT_EQ(looks, (std::vector<std::string>{"off complete", "on start"}));
    EXPECT_EQ(toggles[0].Weight("on"), 1.0f);
    EXPECT_EQ(group->activeToggles(), Active({0}));
}

// One correction mode with the index of the toggle that should be off after A, B and C have been
// switched on in turn with room for two.
struct CorrectionCase {
    const char* name;
    CorrectionMode mode;
    int switchedOff;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

class PavilionToggleGroupCorrectionTest : public PavilionToggleGroupTest,
                                           public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(PavilionToggleGroupCorrectionTest, OneTooManySwitchesTheModesChoiceOff) {
    Build();
    group->correctionMode = GetParam().mode;
    group->SetMaxGroupSize(2);
    // A and B fill the two places, and C is the one too many. A frame after each switch keeps
    // their order distinct.
    for (int i = 0; i < 3; ++i) {
        T(i)->SetToggle(true);
        StepFrame(0.1);
    }
    EXPECT_FALSE(T(GetParam().switchedOff)->IsOn());
    EXPECT_EQ(group->activeToggles().size(), 2u);
    // The toggle just switched on is spared in both modes. That is why MostRecent picks B, index
    // 1, and not C, while Oldest picks A.
    EXPECT_TRUE(T(2)->IsOn());
}

INSTANTIATE_TEST_SUITE_P(Modes, PavilionToggleGroupCorrectionTest,
                         ::testing::Values(CorrectionCase{"MostRecent", CorrectionMode::MostRecent, 1},
                                           CorrectionCase{"Oldest", CorrectionMode::Oldest, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PavilionToggleGroupTest, BoundsAreRaisedToTheirLeast) {
    Build();
    group->SetMaxGroupSize(0);
    EXPECT_EQ(group->MaxGroupSize(), 1);
    group->SetMinGroupSize(-3);
    EXPECT_EQ(group->MinGroupSize(), 0);
    EXPECT_EQ(group->InitializeOrder(), 100);
}

TEST_F(PavilionToggleGroupTest, ASwitchWithoutNotifyIsNotCounted) {
    Build();
    // The group counts toggles by their notifications. B is on, but its silent switch leaves the
    // active list empty.
    T(1)->SetIsOnWithoutNotify(true);
    StepFrame(0.1);
    EXPECT_TRUE(T(1)->IsOn());
    EXPECT_TRUE(group->activeToggles().empty());
}

TEST_F(PavilionToggleGroupTest, AGroupWithoutTogglesSaysSo) {
    Build(0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Pavilion] Toggle Group Options has no child Toggles."));
    // There is nothing to switch on, so the call has to return with the minimum unmet.
    group->SetMinGroupSize(2);
    EXPECT_TRUE(group->activeToggles().empty());
}

TEST_F(PavilionToggleGroupTest, BoundsThatCannotBeMetEndWithAWarning) {
    Build(2);
    group->SetMaxGroupSize(1);
    // Two active toggles break the maximum and one breaks the minimum. Correction has to give up
    // with a warning instead of going back and forth; no frame is stepped before the check, so the
    // warning comes from the calls themselves.
    group->SetMinGroupSize(2);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Pavilion] Toggle Group Options cannot keep its bounds"));
    StepFrames(2, 0.1);
}

TEST_F(PavilionToggleGroupTest, ADestroyedToggleLeavesTheGroup) {
    Build();
    group->SetMinGroupSize(1);
    group->SetMaxGroupSize(1);
    StepFrame(0.1);
    ASSERT_EQ(group->activeToggles(), Active({0}));

    // A holds the only active place. Its entry stays in the fixture's vector, so T(0) must not be
    // used after this.
    engine::Destroy(toggles[0].element.object);
    StepFrame(0.1);
    T(2)->SetToggle(true);
    StepFrame(0.1);
    EXPECT_EQ(group->activeToggles(), Active({2}));
    EXPECT_EQ(group->toggles(), Active({1, 2}));
}

}  // namespace
}  // namespace bfn::pavilion
