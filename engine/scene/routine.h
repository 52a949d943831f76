#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// g++ 12 destroys a temporary lambda with owning captures twice when it sits
// inside a co_await operand: build a WaitUntil/WaitWhile as a named local and
// `co_await std::move(wait);`.
namespace engine {

class Behaviour;
class Routine;
struct RoutineEntry;

// Waits a routine can co_await. Every wait but the end-of-frame and fixed-step
// ones resumes in frame step 4, and never in the frame it began in: a wait of
// 0 s still costs a frame.
struct NextFrame {};
struct WaitForFrames {
    int frames = 1;
};
struct WaitForSeconds {  // scaled time: never elapses while the time scale is 0
    double seconds = 0.0;
};
struct WaitForSecondsRealtime {
    double seconds = 0.0;
};
struct WaitForEndOfFrame {};  // frame step 8
struct WaitForFixedUpdate {};  // right after the next fixed step
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
// A wait whose end the caller decides.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

// A started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineEntry>& Entry() const { return _entry; }

private:
    std::weak_ptr<RoutineEntry> _entry;
};

enum class RoutineWaitPhase { None, Frame, EndOfFrame, FixedStep, Child };

// A timed routine: a coroutine that waits across frames.
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.5}; ... }
class Routine {
public:
    struct promise_type {
        RoutineWaitPhase phase = RoutineWaitPhase::None;
        std::function<bool()> ready;
        int readyFrame = 0;
        long long readyFixedStep = 0;
        RoutineEntry* self = nullptr;  // the scheduler's entry, set when started
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForFrames wait);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        std::suspend_always await_transform(std::shared_ptr<CustomYieldInstruction> wait);
        std::suspend_always await_transform(RoutineHandle other);

        // A nested routine runs at once up to its first wait; the outer one
        // goes on as soon as the nested one ends.
        struct NestedAwaiter {
            promise_type* outer;
            std::coroutine_handle<promise_type> inner;  // owned until started
            bool await_ready();
            void await_suspend(std::coroutine_handle<>) {}
            void await_resume() {}
        };
        NestedAwaiter await_transform(Routine inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    static Routine Adopt(std::coroutine_handle<promise_type> handle) { return Routine(handle); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
