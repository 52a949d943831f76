#pragma once

#include "engine/tasks/cancellation_token.h"

namespace lexiburst {

// The time the invisible-hand worker measures and sleeps on. The game uses
// the steady clock; tests drive their own, so that the waits for the board to
// settle are stepped by hand. Called from the worker thread.
class IInvisibleHandClock {
public:
    virtual ~IInvisibleHandClock() = default;
    // Milliseconds since a fixed origin; never decreases.
    virtual double NowMilliseconds() const = 0;
    // Returns once the time has passed, or as soon as the token is
    // cancelled, so that stopping the worker never waits for a sleep.
    virtual void Sleep(double milliseconds, const engine::CancellationToken& token) = 0;
};

class SteadyInvisibleHandClock final : public IInvisibleHandClock {
public:
    double NowMilliseconds() const override;
    void Sleep(double milliseconds, const engine::CancellationToken& token) override;
};

}  // namespace lexiburst
