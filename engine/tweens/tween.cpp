/*
 * Steps an animation through delay, cycles and completion, leaving what is shown to the Apply of a
 * derived class. Advance, Goto and a completing Kill go through RunTo, which starts the tween if
 * needed, has GotoPosition show the state and report finished cycles, and ends the tween once its
 * full length is reached. A tween with a parent takes its time from NestedGoto and NestedRewind
 * instead, and these do not finish it. Callbacks may kill the tween, which is why _active is read
 * again between steps.
 */
#include "engine/tweens/tween.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {
// Frame deltas add up with rounding; a tween this close to its end is there.
constexpr double kEpsilon = 1e-6;
}  // namespace

Tween& Tween::SetEase(EaseFunction ease) {
    _ease = std::move(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    _speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

// Sets the clock as well as the step: called without its second argument, it puts the tween on
// scaled time, whatever SetUnscaledTime chose before.
Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
    _updateType = type;
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

bool Tween::MakeFrom(bool, bool) { return false; }

Tween& Tween::From(bool setImmediately, bool isRelative) {
    if (_started || !_active) {
        Log::Error("A tween can be made to run from its end only before it starts");
        return *this;
    }
    if (!MakeFrom(setImmediately, isRelative)) {
        Log::Error("This kind of tween cannot run from its end value");
        return *this;
    }
    _from = true;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    _link = Ref<const Object>(&owner);
    _linked = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> c) {
    _onStart = std::move(c);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> c) {
    _onUpdate = std::move(c);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> c) {
    _onStepComplete = std::move(c);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> c) {
    _onComplete = std::move(c);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> c) {
    _onKill = std::move(c);
    return *this;
}

// _linked tells a tween that never had an owner from one whose owner is gone; _link alone is empty
// in both cases.
bool Tween::LinkAlive() const {
    if (!_linked) return true;
    return static_cast<bool>(_link);
}

// The tween must be owned by a shared_ptr, or shared_from_this throws. What a callback throws is
// logged and goes no further, so the steps after it still run.
void Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // Keep this tween alive while its callback runs, whatever the callback kills.
    auto self = shared_from_this();
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception(), "Tween callback");
    }
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

double Tween::FullDuration() const {
    if (_loops < 0 && _duration > 0.0f) return std::numeric_limits<double>::infinity();
    // Endless loops of nothing would spin forever: they count as one.
    return static_cast<double>(_duration) * static_cast<double>(_loops < 0 ? 1 : _loops);
}

void Tween::EnsureInitialized() {
    if (_started) return;
    _started = true;
    Startup();
    if (_speedBased) {
        // No speed, or nowhere to go: over at once, never a division by zero.
        const float speed = _duration;
        // Startup has to come first, since a path knows its length only then. A distance of 20 at
        // speed 5 becomes 4 s.
        const float distance = Distance();
        _duration = speed > 0.0f && distance > 0.0f && std::isfinite(distance) ? distance / speed : 0.0f;
        _speedBased = false;
    }
}

// ForceInit reads the start values without coming through here, so OnStart still waits for the
// first step.
void Tween::EnsureStarted() {
    EnsureInitialized();
    if (_startFired) return;
    _startFired = true;
    Fire(_onStart);
}

void Tween::ForceInit() {
    if (!_active || _parent) return;
    EnsureInitialized();
}

void Tween::Goto(float position, bool andPlay) {
    if (!_active) return;
    if (_parent) {
        Log::Warning("A tween inside a sequence is controlled by its sequence; move the sequence instead");
        return;
    }
    if (!LinkAlive()) {
        Finish();
        return;
    }
    EnsureStarted();
    if (!_active) return;
    const double full = FullDuration();
    double to = std::max(0.0, static_cast<double>(position));
    if (std::isfinite(full)) to = std::min(to, full);
    if (to < _position) {
        // Back to an earlier cycle: the cycles are counted again from the first.
        _completedLoops = 0;
        OnCycleRestart();
    }
    _elapsed = static_cast<double>(_delay) + to;
    _paused = !andPlay;
    RunTo(to);
}

void Tween::ApplyNormalized(double t) {
    const float linear = static_cast<float>(t);
    Apply(_ease ? _ease(linear) : linear);
}

// The position counts seconds over all cycles. With 2 s yoyo cycles, 2.5 is cycle 1 at t = 0.25,
// shown as 0.75 because odd cycles run backwards. _completedLoops only counts up here, so a caller
// going back must reset it first.
void Tween::GotoPosition(double position) {
    _position = position;
    const double cycle = _duration;
    if (cycle <= 0.0) {
        ApplyNormalized(1.0);
        return;
    }
    const double full = FullDuration();
    long long index = static_cast<long long>(std::floor(position / cycle));
    double inCycle = position - static_cast<double>(index) * cycle;
    // At the very end the division names a cycle past the last: 3 cycles of 2 s at position 6 give
    // index 3. It becomes the end of cycle 2 instead.
    if (std::isfinite(full) && position >= full) {
        index = (_loops < 0 ? 1 : _loops) - 1;
        inCycle = cycle;
    }
    // A long step may cross several cycles; each shows its end state before its callback. The last
    // cycle is left to RunTo or NestedGoto.
    while (_completedLoops < index) {
        const bool backwards = _loopType == LoopType::Yoyo && (_completedLoops % 2 == 1);
        ApplyNormalized(backwards ? 0.0 : 1.0);
        ++_completedLoops;
        Fire(_onStepComplete);
        if (!_active) return;
        if (_loopType == LoopType::Restart) OnCycleRestart();
        if (_loopType == LoopType::Incremental) OnCycleIncrement();
    }
    const bool backwards = _loopType == LoopType::Yoyo && (index % 2 == 1);
    const double t = inCycle / cycle;
    ApplyNormalized(backwards ? 1.0 - t : t);
}

void Tween::RunTo(double position) {
    EnsureStarted();
    if (!_active) return;
    const double full = FullDuration();
    const bool done = position + kEpsilon >= full;
    GotoPosition(done ? full : position);
    if (!_active) return;
    Fire(_onUpdate);
    if (done && _active && !_complete) {
        _completedLoops = _loops < 0 ? 1 : _loops;
        Fire(_onStepComplete);
        // Set before OnComplete, so a Kill(true) from that callback finishes the tween without
        // completing it again.
        _complete = true;
        Fire(_onComplete);
        Finish();
    }
}

void Tween::Advance(double dt) {
    if (!_active || _paused || _parent) return;
    if (!LinkAlive()) {
        Finish();
        return;
    }
    _elapsed += dt;
    if (_elapsed + kEpsilon < _delay) return;
    // Time beyond the delay is kept: delay 1 and elapsed 1.2 give position 0.2.
    RunTo(std::max(0.0, _elapsed - _delay));
}

void Tween::Finish() {
    if (!_active) return;
    _active = false;
    OnKilled();
    Fire(_onKill);
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (_parent) {
        Log::Warning("A tween inside a sequence is controlled by its sequence; kill the sequence instead");
        return;
    }
    if (complete && !_complete && LinkAlive()) {
        EnsureStarted();
        if (!_active) return;
        double end = FullDuration();
        // An endless tween completes at the end of the cycle it is in.
        if (!std::isfinite(end)) end = (std::floor(_position / _duration) + 1.0) * _duration;
        // With 2 s cycles at position 5, end is 6 and _loops becomes 3, so RunTo finds a finite
        // length and completes.
        if (_loops < 0) _loops = static_cast<int>(std::llround(end / _duration));
        RunTo(end);
        return;
    }
    Finish();
}

void Tween::Abandon() { _active = false; }

void Tween::Pause() { _paused = true; }
void Tween::Play() { _paused = false; }

double Tween::NestedSpan() const { return static_cast<double>(_delay) + FullDuration(); }

void Tween::NestedGoto(double local) {
    if (!_active || !LinkAlive()) return;
    // Until the first start, a time inside the delay shows nothing; once started, it shows
    // position 0.
    if (local + kEpsilon < _delay && !_started) return;
    const double full = FullDuration();
    double position = std::max(0.0, local - _delay);
    const bool done = position + kEpsilon >= full;
    if (done) position = full;
    EnsureStarted();
    if (!_active) return;
    GotoPosition(position);
    Fire(_onUpdate);
    // _nestedDone keeps the completion callbacks to one run until NestedRewind clears it. The
    // tween stays active, so its sequence can play it again.
    if (done && !_nestedDone) {
        _nestedDone = true;
        _completedLoops = _loops < 0 ? 1 : _loops;
        Fire(_onStepComplete);
        Fire(_onComplete);
    }
}

void Tween::NestedRewind() {
    _completedLoops = 0;
    _nestedDone = false;
    if (!_started || !_active || !LinkAlive()) return;
    // The hook runs before the start is shown: PathTween sets _segment to 0 there, so its Apply
    // does not report waypoints as passed on the way back.
    OnCycleRestart();
    _position = 0.0;
    ApplyNormalized(0.0);
}

}  // namespace engine
