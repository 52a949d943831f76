#include "engine/tweens/tween_runner.h"

#include <algorithm>
#include <iterator>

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

// The clock totals at a step kind's last step, so each kind advances by
// exactly the time that passed since, however the frames were cut.
struct StepClock {
    double lastScaled = 0.0;
    double lastUnscaled = 0.0;
};

struct RunnerState {
    std::vector<Entry> entries;
    Subscription updateHook;
    Subscription lateHook;
    Subscription fixedHook;
    StepClock normal;
    StepClock late;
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
    if (s.updateHook) return;
    // The frame events are cleared on a program reset, so the hooks are made
    // on first need rather than once at start.
    s.updateHook = FrameEvents::OnUpdate.Add([] { TweenRunner::Step(UpdateType::Normal); });
    s.lateHook = FrameEvents::OnAfterUpdate.Add([] { TweenRunner::Step(UpdateType::Late); });
    s.fixedHook = FrameEvents::OnFixedStep.Add([] { TweenRunner::Step(UpdateType::Fixed); });
    s.normal = {Time::time, Time::unscaledTime};
    s.late = s.normal;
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

void TweenRunner::Step(UpdateType type) {
    auto& s = State();
    double scaled = Time::fixedDeltaTime;
    double unscaled = Time::fixedDeltaTime;
    if (type != UpdateType::Fixed) {
        StepClock& clock = type == UpdateType::Late ? s.late : s.normal;
        scaled = Time::time - clock.lastScaled;
        unscaled = Time::unscaledTime - clock.lastUnscaled;
        clock = {Time::time, Time::unscaledTime};
    }
    // A copy of this kind's entries: a step may add and kill tweens. Most
    // frames have no late or fixed tweens at all: they cost one scan.
    const auto ofType = [type](const Entry& e) { return e.tween->GetUpdateType() == type; };
    const auto count = std::count_if(s.entries.begin(), s.entries.end(), ofType);
    if (count == 0) return;
    std::vector<Entry> snapshot;
    snapshot.reserve(static_cast<std::size_t>(count));
    std::copy_if(s.entries.begin(), s.entries.end(), std::back_inserter(snapshot), ofType);
    for (const auto& entry : snapshot) {
        // Made during this frame: its first step is the next frame's.
        if (entry.bornFrame == Time::frameCount) continue;
        Tween& tween = *entry.tween;
        if (!tween.IsActive() || tween.IsNested() || tween.GetUpdateType() != type) continue;
        try {
            tween.Advance(tween.UnscaledTime() ? unscaled : scaled);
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
        if (tween->Target() != target || !tween->IsActive()) continue;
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
        if (tween->Target() == target && (!onlyPlaying || tween->IsPlaying())) return true;
    return false;
}

int TweenRunner::ActiveCount() { return static_cast<int>(Snapshot().size()); }

void TweenRunner::Reset() {
    auto& s = State();
    for (auto& e : s.entries) e.tween->Abandon();
    s = RunnerState{};  // lets go of the frame hook too
}

}  // namespace engine
