/*
 * Measures time on the steady clock and sleeps on a condition variable that a cancellation
 * callback can wake. Each sleep has its own wake state, so sleeps do not disturb one another.
 */
#include "board/invisible_hand/invisible_hand_clock.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace lexiburst {

namespace {

using SteadyTime = std::chrono::steady_clock;

const SteadyTime::time_point& Origin() {
    // Fixed at first use and shared by all clock instances, so their readings can be compared.
    static const SteadyTime::time_point origin = SteadyTime::now();
    return origin;
}

}  // namespace

double SteadyInvisibleHandClock::NowMilliseconds() const {
    return std::chrono::duration<double, std::milli>(SteadyTime::now() - Origin()).count();
}

void SteadyInvisibleHandClock::Sleep(double milliseconds, const engine::CancellationToken& token) {
    if (token.IsCancellationRequested()) return;
    const auto until = SteadyTime::now() + std::chrono::duration_cast<SteadyTime::duration>(
                                               std::chrono::duration<double, std::milli>(milliseconds));
    // Shared with the callback, which may outlive this frame only until the
    // registration below is disposed (disposal waits for a running callback).
    struct Wake {
        std::mutex mutex;
        std::condition_variable condition;
        bool cancelled = false;
    };
    auto wake = std::make_shared<Wake>();
    auto registration = token.Register([wake] {
        {
            std::lock_guard lock(wake->mutex);
            wake->cancelled = true;
        }
        wake->condition.notify_all();
    });
    {
        std::unique_lock lock(wake->mutex);
        // The flag is checked before waiting and after each wake-up, so a cancellation that came
        // first is not missed and a spurious wake-up does not end the sleep.
        wake->condition.wait_until(lock, until, [&] { return wake->cancelled; });
    }
    // Done after the lock is released: disposal waits for a running callback, which needs that
    // mutex, so holding it here could deadlock.
    registration.Dispose();
}

}  // namespace lexiburst
