#include "engine/tweens/tween_runner.h"

#include <algorithm>

#include "engine/core/event.h"
#include "engine/core/frame_events.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct Entry {
    TweenPtr tween;
    int bornFrame = 0;
};

struct RunnerState {
    std::vector<Entry> entries;
    Subscription hook;
    double lastScaled = 0.0;
    double lastUnscaled = 0.0;
};

RunnerState& State() {
    static RunnerState state;
    return state;
}

const bool kReset = ResetRegistry::Register([] { TweenRunner::Reset(); });

}  // namespace

void TweenRunner::EnsureHooked() {
    (void)kReset;
    auto& s = State();
    if (s.hook) return;
    // The frame events are cleared on a program reset, so the hook is made on
    // first need rather than once at start.
    s.hook = FrameEvents::OnUpdate.Add([] { TweenRunner::Step(); });
    s.lastScaled = Time::time;
    s.lastUnscaled = Time::unscaledTime;
}

void TweenRunner::Add(const TweenPtr& tween) {
    if (!tween) return;
    EnsureHooked();
    State().entries.push_back({tween, Time::frameCount});
}

std::vector<TweenPtr> TweenRunner::Snapshot() {
    std::vector<TweenPtr> live;
    for (const auto& e : State().entries)
        if (e.tween->IsActive() && !e.tween->IsNested()) live.push_back(e.tween);
    return live;
}

void TweenRunner::Step() {
    auto& s = State();
    // Deltas from the frame clock's double totals, so that a tween ends on the
    // frame its duration is reached however the frames were cut.
    const double scaled = Time::time - s.lastScaled;
    const double unscaled = Time::unscaledTime - s.lastUnscaled;
    s.lastScaled = Time::time;
    s.lastUnscaled = Time::unscaledTime;
    const std::vector<Entry> snapshot = s.entries;
    for (const auto& entry : snapshot) {
        // Made during this frame: its first step is the next frame's.
        if (entry.bornFrame == Time::frameCount) continue;
        Tween& tween = *entry.tween;
        if (!tween.IsActive() || tween.IsNested()) continue;
        try {
            tween.Advance(tween.unscaledTime() ? unscaled : scaled);
        } catch (...) {
            Log::Exception(std::current_exception(), "Tween");
        }
    }
    auto& entries = State().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return !e.tween->IsActive() || e.tween->IsNested(); }),
                  entries.end());
}

int TweenRunner::Kill(const void* target, bool complete) {
    int count = 0;
    for (const auto& tween : Snapshot()) {
        if (tween->target() != target || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int TweenRunner::KillAll(bool complete) {
    int count = 0;
    for (const auto& tween : Snapshot()) {
        if (!tween->IsActive()) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

bool TweenRunner::IsTweening(const void* target, bool onlyPlaying) {
    for (const auto& tween : Snapshot())
        if (tween->target() == target && (!onlyPlaying || tween->IsPlaying())) return true;
    return false;
}

int TweenRunner::ActiveCount() { return static_cast<int>(Snapshot().size()); }

void TweenRunner::Reset() {
    auto& s = State();
    for (auto& e : s.entries) e.tween->Abandon();
    s = RunnerState{};  // lets go of the frame hook too
}

}  // namespace engine
