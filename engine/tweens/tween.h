#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"

namespace engine {

// An ease maps the linear progress t in [0, 1] to eased progress. Any plain
// float(float) function will do; linear when none is set.
using EaseFunction = std::function<float(float)>;

enum class LoopType {
    Restart,      // each cycle starts over from the start value
    Yoyo,         // every second cycle runs backwards
    Incremental,  // each cycle carries on from where the last one ended
};

// The frame step a tween advances in: with the behaviours' Update (frame
// step 3), after their LateUpdate (step 6), or with each fixed step by the
// fixed delta (step 2).
enum class UpdateType {
    Normal,
    Late,
    Fixed,
};

class TweenSequence;

// An animation over time, stepped by the tween runner each frame (after
// every behaviour's Update, frame step 3) in scaled time, or in unscaled
// time when asked. A tween made during a frame takes its first step in the
// next frame. Start values are read when the tween starts, after its delay.
// A finished or killed tween is inactive for good.
//
// A tween linked to an object (every tween of a transform or a canvas group
// is) is killed, without completing, once that object is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // loops: cycles to play; -1 plays forever; 0 plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given becomes a speed in units per second; the duration
    // follows from the distance once the start value is known. A speed of 0
    // or less, or no distance, lasts 0 s: the tween ends on its first step.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetUpdate(UpdateType type, bool unscaled = false);
    // The end value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the end value to the value the target has: read at once and
    // shown at once when setImmediately, otherwise when the tween starts.
    // With isRelative the end value is an offset from that value. Only value
    // tweens can run backwards like this; others log an error and run as made.
    Tween& From(bool setImmediately = true, bool isRelative = false);
    Tween& SetTarget(const void* target);
    Tween& SetLink(const Object& owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // end of each cycle
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween for good; with complete, it first jumps to its end (the
    // end of the current cycle for an endless one) and completes.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Reads the start values now rather than when the first step comes.
    void ForceInit();
    // Shows the state `position` seconds past the delay (loops counted) and
    // plays on from there, or waits paused there; the delay counts as passed.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && !_paused && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasStarted() const { return _started; }
    // One cycle, or all of them (infinity when endless). A speed-based tween
    // knows its duration once started.
    float Duration(bool includeLoops = true) const;
    // Time played past the delay.
    float Elapsed() const { return static_cast<float>(_position); }
    int CompletedLoops() const { return _completedLoops; }
    const void* Target() const { return _target; }
    bool UnscaledTime() const { return _unscaled; }
    UpdateType GetUpdateType() const { return _updateType; }
    bool IsRelative() const { return _relative; }
    bool IsFrom() const { return _from; }
    LoopType GetLoopType() const { return _loopType; }
    int Loops() const { return _loops; }

    // Advances by dt seconds; the runner calls it.
    void Advance(double dt);

protected:
    Tween() = default;
    // Reads start values and settles a speed-based duration.
    virtual void Startup() = 0;
    // Shows the state at eased progress (0 start, 1 end).
    virtual void Apply(float eased) = 0;
    // A Restart cycle begins again.
    virtual void OnCycleRestart() {}
    // An Incremental cycle begins where the last one ended; tweens that
    // cannot carry on restart instead.
    virtual void OnCycleIncrement() { OnCycleRestart(); }
    // See From; false when this kind of tween cannot.
    virtual bool MakeFrom(bool setNow, bool isRelative);
    virtual void OnKilled() {}
    // Distance covered, for speed-based durations.
    virtual float Distance() const { return 0.0f; }

    void Fire(const std::function<void()>& callback);
    bool LinkAlive() const;

    float _duration = 0.0f;
    bool _speedBased = false;

private:
    friend class TweenSequence;
    friend class TweenRunner;
    void EnsureInitialized();
    void EnsureStarted();
    // Stops without a callback: for a program reset.
    void Abandon();
    void RunTo(double position);
    void GotoPosition(double position);
    void ApplyNormalized(double t);
    double FullDuration() const;
    void Finish();
    // Driven by a sequence: local time from the tween's place in it, delay
    // included.
    void NestedGoto(double local);
    void NestedRewind();
    double NestedSpan() const;

    EaseFunction _ease;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    UpdateType _updateType = UpdateType::Normal;
    bool _relative = false;
    bool _from = false;
    const void* _target = nullptr;
    Ref<const Object> _link;
    bool _linked = false;

    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    double _elapsed = 0.0;   // since play began, delay included
    double _position = 0.0;  // past the delay
    int _completedLoops = 0;
    bool _started = false;      // start values read
    bool _startFired = false;   // OnStart called: the first step came
    bool _complete = false;
    bool _active = true;
    bool _paused = false;
    bool _nestedDone = false;
    TweenSequence* _parent = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
