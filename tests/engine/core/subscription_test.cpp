/*
 * Covers who owns an event handler. A Subscription removes its handler when it is destroyed, reset
 * or moved over, whereas a plain token or a dropped result leaves the handler in place. A
 * SubscriptionSet holds many subscriptions at once, and a behaviour's own set ties them to the
 * time it is enabled. Many handlers add different amounts, such as 1, 10 and 100, so that a sum
 * tells which of them ran. The last test repeats the pattern on the thread-safe event from several
 * threads.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// A growing std::vector copies its elements when their move might throw and a copy exists. A
// copied subscription holds nothing, so handlers would be lost without a word.
static_assert(std::is_nothrow_move_constructible_v<engine::Subscription>);

TEST(SubscriptionTest, RemovesItsHandlerWhenItGoesOrIsReset) {
    engine::Event<int> event;
    int heard = 0;
    {
        engine::Subscription kept = event.Add([&](int v) { heard += v; });
        EXPECT_TRUE(kept);
        event.Raise(1);
        EXPECT_EQ(event.HandlerCount(), 1u);
    }
    event.Raise(10);
    EXPECT_EQ(heard, 1);
    // The raise of 10 was not heard, since leaving the block removed the handler.
    EXPECT_FALSE(event.HasHandlers());

    engine::Subscription reset = event.Add([&](int v) { heard += v; });
    reset.Reset();
    EXPECT_FALSE(reset);
    event.Raise(100);
    EXPECT_EQ(heard, 1);
}

TEST(SubscriptionTest, TheTokenFormAndADroppedResultKeepTheHandler) {
    engine::Event<> event;
    int heard = 0;
    event.Add([&] { ++heard; });  // dropped: heard for the event's life
    // The variable's type decides: taken as a token, the result of Add no longer removes the
    // handler when it goes.
    const engine::EventToken token = event.Add([&] { heard += 10; });
    event.Raise();
    EXPECT_EQ(heard, 11);
    event.Remove(token);
    event.Raise();
    // The dropped handler is the only one left, so the raise adds 1 to 11.
    EXPECT_EQ(heard, 12);

    engine::Subscription released = event.Add([&] { heard += 100; });
    // Release empties the subscription and returns the token without removing the handler. From
    // here the caller has to remove it by that token.
    const engine::EventToken fromRelease = released.Release();
    EXPECT_FALSE(released);
    event.Raise();
    // 12 plus 1 from the dropped handler plus 100 from the released one.
    EXPECT_EQ(heard, 113) << "a released handler stays";
    event.Remove(fromRelease);
    event.Raise();
    EXPECT_EQ(heard, 114);
}

TEST(SubscriptionTest, AMoveCarriesTheHandlerAndAssigningOverOneRemovesIt) {
    engine::Event<> event;
    std::vector<std::string> heard;
    engine::Subscription first = event.Add([&] { heard.push_back("first"); });
    engine::Subscription moved = std::move(first);
    EXPECT_FALSE(first);  // NOLINT: a moved-from subscription holds nothing
    // Must do nothing: if the emptied subscription still knew the token, this would remove the
    // handler that now belongs to the other one.
    first.Reset();
    event.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});

    // The new handler is added before the old subscription lets go of its own, and the count of 1
    // below shows that the old one did go.
    moved = event.Add([&] { heard.push_back("second"); });
    heard.clear();
    event.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    EXPECT_EQ(event.HandlerCount(), 1u);
}

// A handler has one owner: a copy, of one subscription or of a set, holds
// nothing, and assigning one over another leaves the target's own in place.
TEST(SubscriptionTest, ACopyHoldsNothingAndLeavesTheOriginalsHandler) {
    engine::Event<> event;
    int heard = 0;
    engine::Subscription original = event.Add([&] { ++heard; });
    {
        engine::Subscription copy(original);
        EXPECT_FALSE(copy);
        // Token 0 stands for no handler.
        EXPECT_EQ(copy.Token(), 0u);
    }
    engine::Subscription target = event.Add([&] { heard += 10; });
    target = static_cast<const engine::Subscription&>(original);
    EXPECT_TRUE(target);
    event.Raise();
    EXPECT_EQ(heard, 11) << "the original's and the target's own handlers stay";

    engine::SubscriptionSet set;
    set += event.Add([&] { heard += 100; });
    {
        engine::SubscriptionSet copiedSet(set);
        EXPECT_TRUE(copiedSet.Empty());
    }
    heard = 0;
    event.Raise();
    // 1 + 10 + 100: the end of the copied set removed nothing from the event.
    EXPECT_EQ(heard, 111);
    EXPECT_EQ(set.Size(), 1u);
}

TEST(SubscriptionTest, OutlivingItsEventIsHarmlessAndAMovedEventKeepsItsSubscriptions) {
    engine::Subscription orphan;
    {
        engine::Event<> event;
        orphan = event.Add([] {});
    }
    // The event is already destroyed here, so the subscription must notice that and not reach into
    // it.
    EXPECT_NO_THROW(orphan.Reset());

    engine::Event<> original;
    int heard = 0;
    engine::Subscription subscription = original.Add([&] { ++heard; });
    // The subscription was taken from the event that is now moved away, and its Reset still has to
    // find the handler in the new one.
    engine::Event<> moved = std::move(original);
    moved.Raise();
    subscription.Reset();
    moved.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(moved.HasHandlers());
}

TEST(SubscriptionTest, AHandlerMayDropItsOwnSubscriptionWhileItRuns) {
    engine::Event<> event;
    int heard = 0;
    // Has to exist before the handler that refers to it. It receives the subscription before the
    // first raise, so the handler finds a live one to reset.
    engine::Subscription self;
    self = event.Add([&] {
        ++heard;
        self.Reset();
    });
    engine::Subscription other = event.Add([&] { heard += 10; });
    event.Raise();
    event.Raise();
    // The first raise adds 1 and 10; the second adds only 10, because the first handler is gone.
    EXPECT_EQ(heard, 21);
}

TEST(SubscriptionTest, ASetDropsEverythingAtOnceAndIgnoresEmptyOnes) {
    engine::Event<> event;
    int heard = 0;
    engine::SubscriptionSet set;
    set += event.Add([&] { ++heard; });
    set += event.Add([&] { ++heard; });
    // A null handler gives an empty subscription, which the set does not count.
    set += event.Add(nullptr);
    EXPECT_EQ(set.Size(), 2u);
    event.Raise();
    set.Clear();
    event.Raise();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(set.Empty());
    EXPECT_FALSE(event.HasHandlers());
}

// A behaviour's set lasts from OnEnable to OnDisable, destroy included.
struct Listener : engine::Behaviour {
    engine::Event<>* event = nullptr;
    int heard = 0;
    void OnEnable() override {
        // The pointer is null if the behaviour is enabled before a test has set it; nothing is
        // subscribed then.
        if (event) subscriptions() += event->Add([this] { ++heard; });
    }
};

class BehaviourSubscriptionsTest : public EngineTest {};

TEST_F(BehaviourSubscriptionsTest, AreHeardWhileEnabledOnly) {
    engine::Event<> event;
    auto* object = engine::SceneObject::Create("listener");
    // While the object is inactive, adding the component does not call OnEnable, which leaves time
    // to set the event first.
    object->SetActive(false);
    auto* listener = object->AddComponent<Listener>();
    listener->event = &event;
    object->SetActive(true);
    event.Raise();
    listener->SetEnabled(false);
    event.Raise();
    // Only the first raise was heard: disabling had emptied the behaviour's set before the second.
    EXPECT_EQ(listener->heard, 1);
    EXPECT_FALSE(event.HasHandlers());

    listener->SetEnabled(true);
    event.Raise();
    EXPECT_EQ(listener->heard, 2) << "subscribed again on enable, once";
    engine::Destroy(object);
    EXPECT_FALSE(event.HasHandlers()) << "gone with the destroy, not at the end of the frame";
    StepFrame();
}

// Worker threads subscribe, raise and drop subscriptions while the main
// thread does the same; the race detector watches the event's insides.
TEST(ThreadSafeSubscriptionTest, WorkersSubscribeRaiseAndDropAlongsideTheMainThread) {
    engine::ThreadSafeEvent<int> event;
    std::atomic<int> heard{0};
    engine::Subscription mainThreads = event.Add([&](int v) { heard += v; });
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Goes at the end of each turn, so handlers come and go while other threads raise.
                // Adding 0 runs the handler without disturbing the total.
                engine::Subscription own = event.Add([&](int) { heard += 0; });
                event.Raise(1);
            }
        });
    }
    for (int i = 0; i < 200; ++i) event.Raise(1);
    for (auto& worker : workers) worker.join();
    // The main thread's handler is there from before the workers start until after they are
    // joined, so it hears each of the 1000 raises exactly once.
    EXPECT_EQ(heard.load(), 4 * 200 + 200);
    mainThreads.Reset();
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
