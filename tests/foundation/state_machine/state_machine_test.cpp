/*
 * Checks the order of the calls a state machine makes on its states, and when it reports a change.
 * Two RecordingState objects and the OnStateChanged handler write to the same log, so a single
 * comparison covers both the states' calls and the event between them. Ticks and disabling are
 * passed on to whichever state is current at the time.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/state_machine/state_machine.h"

namespace lexiburst {
namespace {

struct NamedContext : StateContext {
    std::string tag;
};

class RecordingState : public IState {
public:
    RecordingState(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    void Enter(std::shared_ptr<StateContext> context) override {
        // The cast gives null both when no context was passed and when it is of another type. The
        // tag is then logged as empty, so "b.Enter()" means that b was entered without a
        // NamedContext.
        auto named = std::dynamic_pointer_cast<NamedContext>(context);
        _log.push_back(_name + ".Enter(" + (named ? named->tag : "") + ")");
        // Runs after the entry is logged, so whatever a nested state change logs comes after this
        // state's own Enter.
        if (onEnter) onEnter();
    }
    // std::to_string writes six decimals, so 0.5 is logged as 0.500000.
    void Tick(float deltaTime) override { _log.push_back(_name + ".Tick(" + std::to_string(deltaTime) + ")"); }
    void Exit() override { _log.push_back(_name + ".Exit"); }
    void Disable() override { _log.push_back(_name + ".Disable"); }

    std::function<void()> onEnter;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        machine.OnStateChanged.Add([this](std::shared_ptr<IState> state) {
            log.push_back(std::string("changed:") + (state == a ? "a" : state == b ? "b" : "?"));
        });
    }

    // Declared before a and b because members are built in this order and both states keep a
    // reference to it.
    std::vector<std::string> log;
    StateMachine machine;
    std::shared_ptr<RecordingState> a = std::make_shared<RecordingState>("a", log);
    std::shared_ptr<RecordingState> b = std::make_shared<RecordingState>("b", log);
};

TEST_F(StateMachineTest, EnterTickExitAndDisableRunInOrder) {
    auto context = std::make_shared<NamedContext>();
    context->tag = "start";
    machine.ChangeState(a, context);
    machine.Update(0.5f);
    machine.Disable();
    // Disabling didn't drop the state: a is still current and gets its Exit here, before b is
    // entered.
    machine.ChangeState(b);
    machine.Update(0.25f);

    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter(start)", "changed:a", "a.Tick(0.500000)", "a.Disable",
                                             "a.Exit", "b.Enter()", "changed:b", "b.Tick(0.250000)"}));
    EXPECT_EQ(machine.CurrentState(), b);
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateDoesNothing) {
    machine.ChangeState(a);
    log.clear();
    machine.ChangeState(a);
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, ChangingToNoneExitsWithoutAnEvent) {
    machine.ChangeState(a);
    log.clear();
    machine.ChangeState(nullptr);
    // With no current state left, neither this call nor Disable may reach a, so its Exit stays the
    // sole entry.
    machine.Update(1.0f);
    machine.Disable();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Exit"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, WithoutAStateUpdateAndDisableDoNothing) {
    machine.Update(1.0f);
    machine.Disable();
    machine.ChangeState(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, AStateThatMovesOnInsideEnterIsReportedAsTheStateItChose) {
    // Makes a hand over to b while the outer ChangeState call is still inside a's Enter.
    a->onEnter = [this] { machine.ChangeState(b); };
    machine.ChangeState(a);
    // The inner change reports b; the outer one reports what is current after
    // a's Enter returned, which is b again.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter()", "a.Exit", "b.Enter()", "changed:b", "changed:b"}));
    EXPECT_EQ(machine.CurrentState(), b);
}

}  // namespace
}  // namespace lexiburst
