/*
 * Tests a container that builds a singleton lazily through its factory, hands the same object back
 * afterwards, and reports faults without keeping them. Factories receive the container and resolve
 * their own dependencies from it, so what they find depends on what is registered at the time of
 * the request.
 */
#include "sdk/engagement/flow/service_container.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace bfn::flow {
namespace {

struct Clock {
    int ticks = 0;
};
struct Timer {
    explicit Timer(std::shared_ptr<Clock> c) : clock(std::move(c)) {}
    std::shared_ptr<Clock> clock;
};
// Its factory asks for the type itself, which makes the shortest possible cycle.
struct Loop {};

TEST(ServiceContainerTest, ASingletonIsMadeOnceOnFirstRequestFromWhatIsRegistered) {
    ServiceContainer container;
    int made = 0;
    container.RegisterSingleton<Timer>([&made](ServiceContainer& c) {
        ++made;
        return std::make_shared<Timer>(c.Resolve<Clock>());
    });
    // Registered after the factory: only what is there when asked counts.
    const auto clock = std::make_shared<Clock>();
    container.RegisterInstance(clock);
    EXPECT_EQ(made, 0);
    const auto first = container.Resolve<Timer>();
    EXPECT_EQ(container.Resolve<Timer>(), first);
    EXPECT_EQ(first->clock, clock);
    EXPECT_EQ(made, 1);
}

TEST(ServiceContainerTest, FaultsNameTheTypeAndLeaveNothingHalfBuilt) {
    ServiceContainer container;
    container.RegisterSingleton<Timer>([](ServiceContainer& c) { return std::make_shared<Timer>(c.Resolve<Clock>()); });
    container.RegisterSingleton<Loop>([](ServiceContainer& c) {
        c.Resolve<Loop>();
        return std::make_shared<Loop>();
    });
    EXPECT_THROW(
        {
            try {
                container.Resolve<Timer>();
            } catch (const MissingRegistrationException& missing) {
                // The message names Clock, the absent dependency, and not Timer, the type that was
                // asked for.
                EXPECT_STREQ(missing.what(), "No registration for type bfn::flow::(anonymous namespace)::Clock.");
                throw;
            }
        },
        MissingRegistrationException);
    EXPECT_THROW(container.Resolve<Loop>(), std::logic_error);
    EXPECT_THROW(container.Resolve<Loop>(), std::logic_error);  // the same fault again, not a stuck flag
    container.RegisterInstance(std::make_shared<Clock>());
    // The failed attempt was not kept: now that Clock is there, the same Timer factory succeeds.
    EXPECT_NE(container.Resolve<Timer>(), nullptr);
}

}  // namespace
}  // namespace bfn::flow
