/*
 * Drives a stack of layers, each a small graph of states joined by triggers, and checks which
 * hooks run and in what order. A test wires recording states with the layer builder, adds the
 * layers, starts the machine, then fires triggers or calls the machine and compares the hook
 * lines. A fired trigger only leaves a request; the machine's tick starts the change, and engine
 * frames carry on whatever waits in a coroutine. Reading the lines also clears them, so a
 * comparison covers just the steps since the last read.
 */
#include "sdk/engagement/flow/state_machine/app_state_machine.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/engagement/flow/state_machine/app_state_layer_builder.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

using Lines = std::vector<std::string>;

// A state that writes "<name>.<hook>" for every hook it runs. Load and
// Unload can take frames; the probes run inside a hook, while it runs.
class RecordingState final : public AppState {
public:
    // The list is shared between states, so one list shows how the hooks of several states
    // interleave.
    RecordingState(std::string name, std::shared_ptr<Lines> lines) : _name(std::move(name)), _lines(std::move(lines)) {}

    // Both counts are read when the hook runs, so a test can set them after the machine has
    // started.
    int loadFrames = 0;
    int unloadFrames = 0;
    // Off by default, since a line for each tick would get in the way of the exact comparisons.
    bool recordTicks = false;
    bool throwOnEnter = false;
    std::function<void()> duringUnload;
    std::function<void()> duringEnter;

    engine::Task<> Load() override {
        Record("Load");
        for (int i = 0; i < loadFrames; ++i) co_await engine::Yield();
    }
    engine::Task<> Enter() override {
        // The line is written before the probe and the throw, so an Enter that fails still shows
        // up.
        Record("Enter");
        if (duringEnter) duringEnter();
        if (throwOnEnter) throw std::runtime_error(_name + " could not enter");
        co_return;
    }
    void Tick(float /*deltaTime*/) override {
        if (recordTicks) Record("Tick");
    }
    void Suspend() override { Record("Suspend"); }
    void Resume() override { Record("Resume"); }
    engine::Task<> Exit() override {
        Record("Exit");
        co_return;
    }
    engine::Task<> Unload() override {
        Record("Unload");
        if (duringUnload) duringUnload();
        for (int i = 0; i < unloadFrames; ++i) co_await engine::Yield();
    }

private:
    void Record(const char* hook) { _lines->push_back(_name + "." + hook); }

    std::string _name;
    std::shared_ptr<Lines> _lines;
};

class AppStateMachineTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<RecordingState> State(std::string name) {
        return std::make_shared<RecordingState>(std::move(name), lines);
    }
    static std::shared_ptr<AppStateTrigger> Trigger() { return std::make_shared<AppStateTrigger>(); }

    // One frame as the machine's owner runs it: its tick, then the engine's.
    void Frame() {
        // The machine goes first, so a change requested before the frame starts in it, and a
        // coroutine that waits gets the engine step that follows.
        machine.Tick(1.0f / 60.0f);
        StepFrame();
    }
    // Runs frames until the task is done, then hands back its outcome.
    template <typename T>
    T Await(engine::Task<T> task) {
        // Only engine frames run here, without the machine's tick, so a request left by a trigger
        // stays pending meanwhile. The limit of 30 frames turns a task that never completes into a
        // failed expectation instead of an endless loop.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 30));
        // A task that failed throws its exception here, so a plain Await also checks that the call
        // ended normally.
        return task.GetResult();
    }
    // The lines written since the last call.
    Lines Take() { return std::exchange(*lines, {}); }

    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    AppStateMachine machine;
};

TEST_F(AppStateMachineTest, StartWithNoLayerLogsAndChangesNothing) {
    Await(machine.Start());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "<AppStateMachine> No layers were added to the state machine."));
    EXPECT_EQ(machine.CurrentLayer(), nullptr);
}

TEST_F(AppStateMachineTest, AddLayersRegistersInReverseAndStartPushesTheFirstRegistered) {
    const auto a = State("a");
    const auto b = State("b");
    const auto layerA = AppStateLayerBuilder::New(a, "A").Build();
    const auto layerB = AppStateLayerBuilder::New(b, "B").Build();
    machine.AddLayers({layerA, layerB});
    // Registration reverses the given order: {A, B} becomes {B, A}, so the layer given last is the
    // one that Start pushes.
    EXPECT_EQ(machine.Layers(), (std::vector<std::shared_ptr<AppStateLayer>>{layerB, layerA}));
    Await(machine.Start());
    EXPECT_EQ(machine.CurrentLayer(), layerB);
    EXPECT_EQ(Take(), (Lines{"b.Load", "b.Enter"}));
}

TEST_F(AppStateMachineTest, SetStateToTheCurrentStateRunsNothing) {
    const auto a = State("a");
    machine.AddLayers({AppStateLayerBuilder::New(a).Build()});
    Await(machine.Start());
    // Drops the Load and Enter lines of the start, so the next read covers the repeated request
    // alone.
    Take();
    Await(machine.SetState(a));
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AppStateMachineTest, TheChangeStepsRunInOrderAndBothStatesTickWhileTheOldOneUnloads) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    const auto fromY = Trigger();
    const auto layer = AppStateLayerBuilder::New(x).Connect(x, y, toY).Connect(y, x, fromY).Build();
    machine.AddLayers({layer});
    Await(machine.Start());
    x->recordTicks = y->recordTicks = true;
    x->unloadFrames = 2;
    // While x unloads, y is already current but not yet attached: its
    // trigger fires into nothing.
    x->duringUnload = [&] {
        lines->push_back(machine.CurrentState() == y ? "current is y" : "current is not y");
        fromY->Fire();
    };
    Take();
    toY->Fire();
    // Ticks without an engine frame to look at the change while it waits in x's Unload.
    machine.Tick(0.0f);
    // x still gets its tick because the tick goes out before the change starts. y is loaded but
    // has not entered.
    EXPECT_EQ(Take(), (Lines{"x.Tick", "x.Exit", "y.Load", "x.Unload", "current is y"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"x.Tick", "y.Tick"}));
    // x waits two frames in Unload: the Frame above used the first and this loop uses the second.
    // The machine is not ticked here, so y.Enter stands without tick lines.
    ASSERT_TRUE(StepUntil([&] { return !machine.IsTransitionInProgress(); }, 5));
    EXPECT_EQ(Take(), (Lines{"y.Enter"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"y.Tick"}));
    // y has stayed current through a further tick, so the trigger fired during x's Unload left no
    // request behind.
    EXPECT_EQ(machine.CurrentState(), y);
}

TEST_F(AppStateMachineTest, TheNewStateIsAttachedBeforeItEnters) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    const auto fromY = Trigger();
    machine.AddLayers({AppStateLayerBuilder::New(x).Connect(x, y, toY).Connect(y, x, fromY).Build()});
    Await(machine.Start());
    // Fires y's own way out from inside its Enter. The request counts only if y's transitions are
    // already attached at that point.
    y->duringEnter = [&] { fromY->Fire(); };
    toY->Fire();
    Frame();
    // The first frame carries out x to y; the request made during y's Enter waits for the tick of
    // the second frame, which leads back to x.
    EXPECT_EQ(machine.CurrentState(), y);
    Frame();
    EXPECT_EQ(machine.CurrentState(), x);
}

TEST_F(AppStateMachineTest, IsTransitionInProgressWhileALoadWaitsThreeFrames) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    // y has no transition of its own, so Add is what makes it a state of the layer. Being the
    // destination of x is not enough.
    machine.AddLayers({AppStateLayerBuilder::New(x).Connect(x, y, toY).Add(y).Build()});
    Await(machine.Start());
    y->loadFrames = 3;
    EXPECT_FALSE(machine.IsTransitionInProgress());
    toY->Fire();
    machine.Tick(0.0f);
    // Three yields take three engine steps: the change is in progress before steps 0, 1 and 2 and
    // over after the last.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(machine.IsTransitionInProgress()) << frame;
        StepFrame();
    }
    EXPECT_FALSE(machine.IsTransitionInProgress());
    EXPECT_EQ(machine.CurrentState(), y);
}

TEST_F(AppStateMachineTest, AnExitTransitionInTheOnlyActiveLayerRestartsTheFirstRegisteredLayer) {
    const auto menu = State("menu");
    const auto shop = State("shop");
    const auto back = Trigger();
    const auto menuLayer = AppStateLayerBuilder::New(menu, "Menu").Build();
    const auto shopLayer = AppStateLayerBuilder::New(shop, "Shop").Exit(shop, back).Build();
    machine.AddLayers({menuLayer});
    // The machine was never started, so shopLayer is alone on the stack and menuLayer is
    // registered but not running.
    Await(machine.AddAndPushLayer(shopLayer));
    EXPECT_FALSE(machine.IsSuspendedLayer(menuLayer));
    Take();
    back->Fire();
    Frame();
    // Nothing lies below to resume, so the exit falls back to a start: menu loads and enters
    // afresh, with no Resume line.
    EXPECT_EQ(Take(), (Lines{"shop.Exit", "shop.Unload", "menu.Load", "menu.Enter"}));
    EXPECT_FALSE(machine.IsSuspendedLayer(shopLayer));
    EXPECT_EQ(machine.CurrentLayer(), menuLayer);
}

TEST_F(AppStateMachineTest, PopLayerOnAnEmptyStackActsAsStart) {
    const auto a = State("a");
    const auto layer = AppStateLayerBuilder::New(a).Build();
    machine.AddLayers({layer});
    Await(machine.PopLayer());
    EXPECT_EQ(machine.CurrentLayer(), layer);
    EXPECT_EQ(Take(), (Lines{"a.Load", "a.Enter"}));
}

TEST_F(AppStateMachineTest, PushingSuspendsTheStateBelowAndPoppingResumesItWithoutASecondEnter) {
    const auto a = State("a");
    const auto b = State("b");
    const auto lower = AppStateLayerBuilder::New(a).Build();
    const auto upper = AppStateLayerBuilder::New(b).Build();
    machine.AddLayers({lower});
    Await(machine.Start());
    Take();
    Await(machine.PushLayer(upper));
    // Suspend takes the place of Exit and Unload. State a stays loaded, which is why popping needs
    // nothing but a Resume.
    EXPECT_EQ(Take(), (Lines{"a.Suspend", "b.Load", "b.Enter"}));
    EXPECT_TRUE(machine.IsSuspendedLayer(lower));
    Await(machine.PopLayer());
    EXPECT_EQ(Take(), (Lines{"b.Exit", "b.Unload", "a.Resume"}));
    EXPECT_EQ(machine.CurrentState(), a);
}

TEST_F(AppStateMachineTest, RemovingALowerActiveLayerOnlyUnregistersIt) {
    const auto a = State("a");
    const auto b = State("b");
    const auto lower = AppStateLayerBuilder::New(a).Build();
    const auto upper = AppStateLayerBuilder::New(b).Build();
    // The list is registered in reverse, so lower comes first, Start pushes it, and upper can go
    // on top.
    machine.AddLayers({upper, lower});
    Await(machine.Start());
    Await(machine.PushLayer(upper));
    Take();
    Await(machine.RemoveLayer(lower));
    EXPECT_EQ(machine.Layers(), (std::vector<std::shared_ptr<AppStateLayer>>{upper}));
    // Removal changes the registry but not the stack: lower still waits suspended under upper, and
    // no hook has run.
    EXPECT_TRUE(machine.IsSuspendedLayer(lower));
    EXPECT_EQ(machine.CurrentLayer(), upper);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AppStateMachineTest, ATriggerOfAStateThatIsNotCurrentDoesNothing) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    const auto fromY = Trigger();
    machine.AddLayers({AppStateLayerBuilder::New(x).Connect(x, y, toY).Connect(y, x, fromY).Build()});
    Await(machine.Start());
    Take();
    // x is current, so only its transitions are attached; fromY has no listener and the next tick
    // finds no request.
    fromY->Fire();
    Frame();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_FALSE(machine.IsTransitionInProgress());
}

TEST_F(AppStateMachineTest, OfTwoRequestsInOneFrameTheLaterWins) {
    const auto x = State("x");
    const auto y = State("y");
    const auto z = State("z");
    const auto toY = Trigger();
    const auto toZ = Trigger();
    machine.AddLayers({AppStateLayerBuilder::New(x).Connect(x, y, toY).Connect(x, z, toZ).Add(y).Add(z).Build()});
    Await(machine.Start());
    Take();
    toY->Fire();
    toZ->Fire();
    Frame();
    // The request for y is replaced before the tick reads it, so y leaves no line at all, not even
    // a Load.
    EXPECT_EQ(Take(), (Lines{"x.Exit", "z.Load", "x.Unload", "z.Enter"}));
}

// One trigger fires an exit and a change to a state of the layer: both are
// requested, in the order the transitions were made, and the later request
// is the one carried out, whatever order Build sorted them in.
TEST_F(AppStateMachineTest, AnExitAndAChangeOnOneTriggerAreRequestedInConstructionOrder) {
    struct Case {
        bool exitFirst;
        Lines expected;
    };
    const std::vector<Case> cases{
        {true, {"x.Exit", "y.Load", "x.Unload", "y.Enter"}},
        {false, {"x.Exit", "x.Unload", "base.Resume"}},
    };
    for (const Case& c : cases) {
        // A machine for each case keeps the stack of the first out of the second. The line list is
        // still the fixture's and is emptied by Take.
        AppStateMachine local;
        const auto base = State("base");
        const auto x = State("x");
        const auto y = State("y");
        const auto trigger = Trigger();
        AppStateLayerBuilder builder = AppStateLayerBuilder::New(x, "Upper");
        if (c.exitFirst) builder.Exit(x, trigger).Connect(x, y, trigger);
        else builder.Connect(x, y, trigger).Exit(x, trigger);
        const auto upper = builder.Add(y).Build();
        // Build puts the exit at the front in both cases, so the position in the connections does
        // not tell which request comes last.
        EXPECT_TRUE(upper->Connections().at(x).front()->IsExit());
        // A layer below gives the exit something to return to, so an exit that is carried out
        // shows as base.Resume and not as a restart.
        local.AddLayers({AppStateLayerBuilder::New(base).Build()});
        Await(local.Start());
        Await(local.PushLayer(upper));
        Take();
        trigger->Fire();
        local.Tick(0.0f);
        StepFrame();
        EXPECT_EQ(Take(), c.expected) << (c.exitFirst ? "exit made first" : "exit made last");
    }
}

TEST_F(AppStateMachineTest, NavigateToAStateNoLayerHasLogsAndGivesFalse) {
    const auto a = State("a");
    machine.AddLayers({AppStateLayerBuilder::New(a).Build()});
    Await(machine.Start());
    Take();
    // An unknown target is an ordinary false plus a log line. An exception would come out of
    // Await.
    EXPECT_FALSE(Await(machine.NavigateTo(State("stray"))));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "<AppStateMachine> Failed to set state. This state was not found in any layer."));
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AppStateMachineTest, NavigateToAnUnreachableStateGivesFalseAndRunsNoHook) {
    const auto x = State("x");
    const auto island = State("island");
    // island belongs to the layer, but no transition leads to it. That sets this case apart from a
    // state that no layer has, which is logged as an error.
    machine.AddLayers({AppStateLayerBuilder::New(x).Add(island).Build()});
    Await(machine.Start());
    Take();
    EXPECT_FALSE(Await(machine.NavigateTo(island)));
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(machine.CurrentState(), x);
}

TEST_F(AppStateMachineTest, NavigateToTheCurrentStateGivesTrueAndRunsNoHook) {
    const auto x = State("x");
    machine.AddLayers({AppStateLayerBuilder::New(x).Build()});
    Await(machine.Start());
    Take();
    EXPECT_TRUE(Await(machine.NavigateTo(x)));
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AppStateMachineTest, NavigateToFollowsTransitionsIntoAnotherLayer) {
    const auto menu = State("menu");
    const auto settings = State("settings");
    const auto shop = State("shop");
    const auto openSettings = Trigger();
    const auto openShop = Trigger();
    // Built before the menu layer, because the transition out of settings takes the finished layer
    // as its destination.
    const auto shopLayer = AppStateLayerBuilder::New(shop, "Shop").Build();
    const auto menuLayer = AppStateLayerBuilder::New(menu, "Menu")
                               .Connect(menu, settings, openSettings)
                               .Connect(settings, *shopLayer, openShop)
                               .Build();
    // Reversed on registration, so menuLayer is the one that Start pushes.
    machine.AddLayers({shopLayer, menuLayer});
    Await(machine.Start());
    Take();
    EXPECT_TRUE(Await(machine.NavigateTo(shop)));
    EXPECT_EQ(machine.CurrentLayer(), shopLayer);
    // The route leads through settings, yet settings has no line: none of its hooks run on the
    // way, and only the final destination is loaded and entered.
    EXPECT_EQ(Take(), (Lines{"menu.Suspend", "shop.Load", "shop.Enter"}));
}

TEST_F(AppStateMachineTest, AThrowingEnterEndsTheChangeWithItsFailureLoggedOnce) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    machine.AddLayers({AppStateLayerBuilder::New(x).Connect(x, y, toY).Add(y).Build()});
    Await(machine.Start());
    y->throwOnEnter = true;
    toY->Fire();
    Frame();
    // The extra frames give a second report of the same failure time to appear.
    StepFrames(3);
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception), (Lines{"y could not enter"}));
    EXPECT_FALSE(machine.IsTransitionInProgress());
    // y became current before its Enter ran, and a failure there does not bring x back.
    EXPECT_EQ(machine.CurrentState(), y);
}

// A state reached only as a destination and never added is refused before
// anything changes; the layer itself, asked directly, stops before the
// state's Enter with an error that names it, and the state can be left.
TEST_F(AppStateMachineTest, AStateThatIsNoKeyOfItsLayerIsRefusedWithAnErrorThatNamesIt) {
    const auto x = State("x");
    const auto y = State("y");
    const auto toY = Trigger();
    const auto layer = AppStateLayerBuilder::New(x, "Main").Connect(x, y, toY).Build();
    machine.AddLayers({layer});
    Await(machine.Start());
    Take();
    toY->Fire();
    // The refusal comes out as a logged exception, not as a throw from the tick, so the frame ends
    // normally.
    Frame();
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception),
              (Lines{"State RecordingState is in no layer of the state machine; add it to its layer with Add"}));
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(machine.CurrentState(), x);

    // Asking the layer itself goes round the machine's check, so the change gets under way before
    // it fails. The failure is held in the task until GetResult throws it.
    const engine::Task<> change = layer->SetState(y);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(
        {
            try {
                change.GetResult();
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "State RecordingState is not a state of layer Main; add it with Add");
                throw;
            }
        },
        std::out_of_range);
    // The error comes after x's Unload, where y.Enter would have followed, so x has already been
    // left.
    EXPECT_EQ(Take(), (Lines{"x.Exit", "y.Load", "x.Unload"}));
    EXPECT_EQ(layer->CurrentState(), y);
    Await(layer->SetState(x));
    // Leaving y works although it never entered: its Exit and Unload run as in any other change.
    EXPECT_EQ(Take(), (Lines{"y.Exit", "x.Load", "y.Unload", "x.Enter"}));
}

}  // namespace
}  // namespace bfn::flow
