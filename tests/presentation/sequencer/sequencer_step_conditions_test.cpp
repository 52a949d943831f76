/*
 * Checks how the conditions on a sequencer step decide whether it runs, by comparing log entries
 * and their order. Gates, steps, commands and the sequencer write into one shared log, and TakeLog
 * empties it before the part under test. MakeSequencer ends with Init, so steps and their
 * conditions are wired before that call. Play then starts the run and stepping frames carries it
 * on. The last test puts a real infinite-lives controller in place of the fixed answers.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_infinite_lives_sequencer_step_condition_ctrl.h"
#include "meta/lives/player_lives_progression_service.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/presentation/sequencer/sequencer_test_helpers.h"

namespace lexiburst {
namespace {

using test::Finish;
using Log = test::SequenceLog;

class SequencerStepConditionsTest : public test::SequencerTest {
protected:
    // A gate on a new object with a set answer, its verdicts logged as "name:pass" / "name:fail".
    std::shared_ptr<SequencerStepCondition> MakeGate(const std::string& name, bool answer) {
        // Each controller gets a scene object of its own, so a test can destroy one without
        // touching the sequencer's object.
        auto* condition = engine::SceneObject::Create(name)->AddComponent<test::FixedConditionCtrl>();
        condition->answer = answer;
        return Wire(name, condition);
    }

    // Accepts any controller, which lets the infinite-lives test log a real condition the same way
    // as a fixed one.
    std::shared_ptr<SequencerStepCondition> Wire(const std::string& name, SequencerStepConditionCtrl* condition) {
        auto gate = std::make_shared<SequencerStepCondition>();
        gate->condition = condition;
        Record(gate->conditionSuccess, name + ":pass");
        Record(gate->conditionFailure, name + ":fail");
        return gate;
    }
};

TEST_F(SequencerStepConditionsTest, FailingConditionsRaiseEveryFailureListAndTheNextStepFollows) {
    struct Case {
        const char* name;
        bool first, second;
        Log gateEvents;
    };
    // All rows expect the same two entries because the verdict is shared: in "only the first
    // fails" g2 answers true and still logs g2:fail.
    for (const Case& c : {Case{"both fail", false, false, {"g1:fail", "g2:fail"}},
                          Case{"only the first fails", false, true, {"g1:fail", "g2:fail"}},
                          Case{"only the second fails", true, false, {"g1:fail", "g2:fail"}}}) {
        SCOPED_TRACE(c.name);
        auto gated = MakeStep("a", MakeCommand("cmd", Finish::Instant));
        gated->stepConditions = {MakeGate("g1", c.first), MakeGate("g2", c.second)};
        auto* sequencer = MakeSequencer({gated, MakeStep("b")});
        EXPECT_EQ(TakeLog(), (Log{"cmd:init"}));
        sequencer->Play(Callback());
        EXPECT_EQ(TakeLog(), (Log{"sequence start"})) << "the command is not triggered";
        StepFrames(3);
        Log expected = c.gateEvents;
        for (const char* entry : {"b:step start", "b:step complete", "sequence complete", "callback"})
            expected.push_back(entry);
        EXPECT_EQ(TakeLog(), expected) << "no event of the gated step and its command never executes";
    }
}

TEST_F(SequencerStepConditionsTest, PassingConditionsRaiseTheirSuccessListsBeforeTheStep) {
    auto gated = MakeStep("a", MakeCommand("cmd", Finish::Instant));
    gated->stepConditions = {MakeGate("g1", true), MakeGate("g2", true)};
    auto* sequencer = MakeSequencer({gated});
    TakeLog();
    sequencer->Play();
    StepFrames(2);
    // The command is Instant and reports from inside Execute, so "a:command complete" lands in the
    // log before "a:command execute".
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "cmd:triggered", "g1:pass", "g2:pass", "a:step start",
                              "cmd:execute", "a:command complete", "a:command execute", "a:step complete",
                              "sequence complete"}));
}

TEST_F(SequencerStepConditionsTest, AConditionWhoseControllerIsGoneKeepsTheStepClosed) {
    auto gated = MakeStep("a", MakeCommand("cmd", Finish::Instant));
    auto gate = MakeGate("g", true);
    gated->stepConditions = {gate};
    auto* sequencer = MakeSequencer({gated});
    // Destroyed after Init but before Play, so the controller vanishes from an already prepared
    // sequence. Its answer was true, so only its absence can produce g:fail.
    engine::Destroy(gate->condition->sceneObject());
    TakeLog();
    sequencer->Play();
    StepFrames(2);
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "g:fail", "sequence complete"}));
}

TEST_F(SequencerStepConditionsTest, TheInfiniteLivesConditionFollowsTheQueryAndItsFlag) {
    struct Case {
        bool installed, infinite, returnsTrue, plays;
    };
    // A row plays exactly when the grant and the flag agree. With a grant held and returnsTrue
    // false, as in {true, true, false, false}, the step stays closed; with no grant and the same
    // flag it plays.
    for (const Case& c : {Case{false, false, true, false}, Case{false, false, false, true},
                          Case{true, true, true, true}, Case{true, true, false, false},
                          Case{true, false, true, false}, Case{true, false, false, true}}) {
        // The trace prints the flags as digits, so "110" means installed, infinite and returnsTrue
        // off.
        SCOPED_TRACE(std::to_string(c.installed) + std::to_string(c.infinite) + std::to_string(c.returnsTrue));
        // Not installed: a lives save that was never touched holds no grant.
        PlayerLivesProgressionService::ProgressionData()->infiniteLives =
            c.installed && c.infinite ? std::make_shared<PlayerInfiniteLivesDataModel>() : nullptr;
        auto* condition =
            engine::SceneObject::Create("Lives")->AddComponent<PlayerInfiniteLivesSequencerStepConditionCtrl>();
        condition->infiniteLivesReturnsTrue = c.returnsTrue;
        EXPECT_EQ(condition->CanTriggerStep(), c.plays);

        auto gated = MakeStep("a", MakeCommand("cmd", Finish::Instant));
        gated->stepConditions = {Wire("lives", condition)};
        auto* sequencer = MakeSequencer({gated});
        TakeLog();
        sequencer->Play();
        StepFrames(2);
        const Log run = TakeLog();
        EXPECT_EQ(std::count(run.begin(), run.end(), "cmd:execute"), c.plays ? 1 : 0);
        EXPECT_EQ(std::count(run.begin(), run.end(), c.plays ? "lives:pass" : "lives:fail"), 1);
    }
}

}  // namespace
}  // namespace lexiburst
