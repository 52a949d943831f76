#pragma once

#include <chrono>

namespace engine {

// The source of real time for the frame loop. The app runs on the steady
// clock; tests drive a manual clock so that every frame's delta is chosen.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) {
        if (seconds > 0) _now += seconds;
    }

private:
    double _now = 0.0;
};

}  // namespace engine
