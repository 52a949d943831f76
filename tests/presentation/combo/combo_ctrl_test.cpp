/*
 * Drives ComboCtrl through the global combo state and events, and checks what comes out: the calls
 * its milestone effects receive, kept in a shared log, and the text indicators it queues. The
 * fixture pairs three recording effects with three looks by index, so effect 1 and look 1 belong
 * to milestone 1. A test sets the combo configuration before it raises progress. Effects react
 * during the raise, while the text arrives only after frames have been stepped past its delay.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "presentation/combo/combo_ctrl.h"
#include "presentation/combo/combo_milestone_ctrl_moving.h"
#include "presentation/combo/combo_text_indicator_spawn_dto.h"
#include "presentation/indicators/indicator_events.h"
#include "tests/presentation/combo/combo_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::EffectLog;

class ComboCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The log is a static that outlives a single test, so old entries must go before the new
        // effects start writing.
        EffectLog().clear();
        IndicatorEvents::enqueueIndicator.Add([this](const std::shared_ptr<BaseIndicatorSpawnDto>& data, int priority) {
            auto combo = std::dynamic_pointer_cast<ComboTextIndicatorSpawnDto>(data);
            // ASSERT_TRUE returns from this lambda only: a foreign indicator type fails the test
            // but its body still runs on.
            ASSERT_TRUE(combo);
            EXPECT_EQ(priority, 1);
            texts.push_back(combo);
        });
        auto* object = engine::SceneObject::Create("Combo");
        ctrl = object->AddComponent<ComboCtrl>();
        for (int i = 0; i < 3; ++i) {
            auto* effect = engine::SceneObject::Create("Effect" + std::to_string(i), object)
                               ->AddComponent<test::RecordingMilestoneCtrl>("effect" + std::to_string(i));
            ctrl->comboMilestoneCtrls.push_back(effect);
            auto look = std::make_shared<ComboVisualData>();
            // Separate look objects, scaled 1.5, 2.5 and 3.5, let a test tell by pointer which
            // level was chosen.
            look->comboNumberScale = 1.5f + static_cast<float>(i);
            ctrl->visualDataLevels.push_back(look);
        }
        // Progress is ignored while the combo is deactivating, so the tests start from the
        // activated state.
        ComboState::ChangeActivationState(ComboActivationState::Activated);
    }

    // Five letters give the word a path; without one the controller shows nothing.
    void Progress(int combo) { ComboEvents::ComboProgressed.Raise(combo, test::WordOfLength(5), false); }

    // The combo text is queued after its delay, on the shared routine host.
    void WaitForText() { StepFrames(24, 1.0 / 60.0); }

    ComboCtrl* ctrl = nullptr;
    std::vector<std::shared_ptr<ComboTextIndicatorSpawnDto>> texts;
};

TEST_F(ComboCtrlTest, MilestonesLightTheirEffectsAndTheTextFlagsPickTheCombosThatShowText) {
    ComboState::CurrentConfig = test::MilestoneConfig({3, 6, 10}, {true, true, true}, {false, true, true});
    struct Case {
        int combo;
        std::vector<std::string> effects;
        bool text;
        int level;
    };
    // The cases run in order on one controller. With milestones 3, 6 and 10, combo 7 lies between
    // the second and third and so progresses effect 1. Combo 11 progresses effect 2 although 10
    // was never raised, so the level follows from the number and not from earlier calls. Combo 2
    // is below the first milestone: no effect is called, but a text appears with look 0.
    const std::vector<Case> cases = {
        {3, {"effect0 reached"}, false, 0},
        {6, {"effect0 despawn", "effect1 reached"}, true, 1},
        {7, {"effect1 progressed"}, true, 1},
        {11, {"effect2 progressed"}, true, 2},
        {2, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo));
        EffectLog().clear();
        texts.clear();
        Progress(c.combo);
        EXPECT_EQ(EffectLog(), c.effects);
        // 15 frames are 0.25 s, still inside the delay; the 9 below bring it to 0.4 s.
        StepFrames(15, 1.0 / 60.0);
        EXPECT_TRUE(texts.empty()) << "the text waits 0.3 s";
        StepFrames(9, 1.0 / 60.0);
        // This has to stop the test on a mismatch, because the lines below index texts[0].
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u);
        if (!c.text) continue;
        EXPECT_EQ(texts[0]->CurrentCombo, c.combo);
        EXPECT_EQ(texts[0]->VisualData, ctrl->visualDataLevels[static_cast<std::size_t>(c.level)]);
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ComboCtrlTest, MissingOrShortFlagArraysAreReportedAndReadAsOn) {
    // Combo 6 is milestone 1. The outline list is empty and the text list ends at index 0, so both
    // flags have to be defaulted.
    ComboState::CurrentConfig = test::MilestoneConfig({3, 6, 10}, {}, {false});
    Progress(6);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ComboCtrl] Milestone outlines enabled config is missing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[ComboCtrl] Milestone combo text enabled config is shorter than milestones config"));
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"effect0 despawn", "effect1 reached"}));
    WaitForText();
    EXPECT_EQ(texts.size(), 1u) << "the missing text flag of milestone 1 counts as on";

    log().Clear();
    // The two faults swap places: now the outline list is short, ending before index 2 of combo
    // 10, and the text list is empty.
    ComboState::CurrentConfig = test::MilestoneConfig({3, 6, 10}, {true, false}, {});
    Progress(10);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[ComboCtrl] Milestone outlines enabled config is shorter than milestones config"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ComboCtrl] Milestone combo text enabled config is missing"));
}

TEST_F(ComboCtrlTest, AnOutlineFlagThatIsOffKeepsTheEffectDark) {
    ComboState::CurrentConfig = test::MilestoneConfig({3, 6}, {true, false}, {true, true});
    // The effect below is still put out on arrival at milestone 1, even though nothing is lit in
    // its place.
    Progress(6);
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"effect0 despawn"}));
    EffectLog().clear();
    Progress(7);
    EXPECT_TRUE(EffectLog().empty());
}

TEST_F(ComboCtrlTest, NothingShowsUnlessTheComboIsActiveAndTheWordHasAPath) {
    ComboState::CurrentConfig = test::MilestoneConfig({3}, {true}, {true});
    // An empty path, a null word and a deactivating combo are tried in turn; one wait at the end
    // covers a late text from any of them.
    ComboEvents::ComboProgressed.Raise(3, test::WordOfLength(0), false);
    ComboEvents::ComboProgressed.Raise(3, nullptr, false);
    ComboState::ChangeActivationState(ComboActivationState::Deactivating);
    Progress(3);
    WaitForText();
    EXPECT_TRUE(EffectLog().empty());
    EXPECT_TRUE(texts.empty());
}

TEST_F(ComboCtrlTest, AResetReachesEveryEffectAndTheMovingVariantTakesItsOwnTriggers) {
    ComboState::CurrentConfig = test::MilestoneConfig({3, 6, 10}, {true, true, true}, {true, true, true});
    // The moving component sits on the same object as recorder 2. From then on the recorder is
    // passed over, which is why effect2 is absent from both logs below.
    auto* moving = ctrl->comboMilestoneCtrls[2]->sceneObject()->AddComponent<ComboMilestoneCtrlMoving>();
    moving->effectDuration = 1.0f;

    ComboState::ChangeActivationState(ComboActivationState::None);
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"effect0 reset", "effect1 reset"}));

    EffectLog().clear();
    ComboState::ChangeActivationState(ComboActivationState::Activated);
    Progress(10);
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"effect1 despawn"})) << "effect 2 runs its moving variant";
    EXPECT_FLOAT_EQ(moving->PacketLife(), 1.0f);
    EXPECT_FLOAT_EQ(moving->Visibility(), 1.0f);
    // 70 frames are about 1.17 s, past the duration of 1 s set above.
    StepFrames(70, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(moving->PacketLife(), 0.0f) << "the packets run out over the effect's duration";
    EXPECT_FLOAT_EQ(moving->Visibility(), 0.0f);
}

TEST_F(ComboCtrlTest, TheInstanceIsTheEnabledPresentation) {
    EXPECT_EQ(ComboCtrl::Instance(), ctrl);
    // Disabling clears the static instance as well as the event subscription.
    ctrl->SetEnabled(false);
    EXPECT_EQ(ComboCtrl::Instance(), nullptr);
    ComboState::CurrentConfig = test::MilestoneConfig({3}, {true}, {true});
    Progress(3);
    EXPECT_TRUE(EffectLog().empty()) << "a disabled presentation hears nothing";
}

TEST_F(ComboCtrlTest, DebugStartsClampTheirIndex) {
    ctrl->DebugStartFire();
    ctrl->DebugStartMilestone(9);
    ctrl->DebugStartMilestone(-1);
    // The fire start lights the last effect, index 9 is pulled down to 2, and -1 is raised to 0.
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"effect2 reached", "effect2 reached", "effect0 reached"}));
}

}  // namespace
}  // namespace lexiburst
