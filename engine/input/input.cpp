/*
 * Turns device events queued through InputFeed into the touch, key and mouse state that Input
 * reports for one frame. Queuing only appends; RunFrameStep runs the feeders, ages the previous
 * frame's state, applies the queue and then lets EventSystem route the result. A finger, key or
 * button goes down or up at most once per frame, and what follows waits in the queue, so a tap
 * shorter than a frame still shows as down in one frame and up in the next. All of this shares one
 * InputState without a lock.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"

namespace engine {

namespace {

// One queued event; kind decides which fields count. For MouseScroll, position carries the scroll
// delta.
struct PendingEvent {
    enum class Kind { Touch, KeyDown, KeyUp, Text, MouseMove, MouseButton, MouseScroll };
    Kind kind = Kind::Touch;
    int id = 0;  // finger, key or button
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    std::string text;
    bool down = false;
};

struct InputState {
    std::vector<Touch> touches;
    // held lasts from key down to key up, while down and up cover a single frame.
    std::set<KeyCode> held, down, up;
    std::string typed;
    bool mousePresent = false;
    Vector2 mouse;
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
    Vector2 scroll;
    std::deque<PendingEvent> pending;
};

InputState& State() {
    static InputState state;
    return state;
}

// The frame loop keeps its pollers for the whole run, so this flag is never
// reset: the step stays registered across tests while its state is reset.
bool installed = false;
// Kept outside InputState, so feeders too survive a reset.
std::vector<std::function<void()>> feeders;

const bool kReset = ResetRegistry::Register([] { State() = InputState{}; });

void Queue(PendingEvent event) {
    // Makes sure the frame step is registered, since nothing else would drain the queue.
    Input::Install();
    State().pending.push_back(std::move(event));
}

// The pointer goes into the touches vector, so it must not be kept across an insertion or erasure.
Touch* FindTouch(int fingerId) {
    for (auto& t : State().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Ages the state by one frame: one-frame flags, typed text and scroll are cleared, while held
// keys, held buttons and positions stay. Ended touches are removed only here, so readers see the
// Ended phase for a full frame.
void RollOver() {
    auto& s = State();
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        // Stays this way unless a queued event moves or ends the touch this frame.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = Time::unscaledDeltaTime;
    }
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    for (int b = 0; b < 3; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.scroll = {};
}

void MoveTouch(Touch& t, Vector2 position) {
    // Adds up over several moves in one frame: from (0, 0) to (3, 0) to (5, 0) gives a delta of
    // (5, 0). A finger that returns to its starting point reads as Stationary.
    t.deltaPosition += position - t.position;
    t.position = position;
    t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    t.deltaTime = Time::unscaledDeltaTime;
}

// Returns false when the event changed nothing (so it does not use up the
// finger's one change of this frame).
bool ApplyTouch(const PendingEvent& e) {
    auto& s = State();
    Touch* t = FindTouch(e.id);
    switch (e.phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // The finger's presence decides, not the phase: Began for a known finger is a move,
            // and Moved for an unknown one starts a touch.
            if (t) {
                MoveTouch(*t, e.position);
            } else {
                Touch fresh;
                fresh.fingerId = e.id;
                fresh.position = fresh.rawPosition = e.position;
                fresh.phase = TouchPhase::Began;
                fresh.deltaTime = Time::unscaledDeltaTime;
                s.touches.push_back(fresh);
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // An end for an unknown finger is dropped, and the same finger may still begin in this
            // frame.
            if (!t) return false;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            t->deltaTime = Time::unscaledDeltaTime;
            return true;
    }
    return false;
}

// Drains the queue in order, putting off whatever would be a second change of the same finger, key
// or button. If Began, Ended and Began for one finger arrive together, the first applies now, the
// end on the next frame and the new touch on the one after.
void ApplyPending() {
    auto& s = State();
    std::deque<PendingEvent> later;
    std::set<int> changedFingers, blockedFingers, changedKeys, blockedKeys, changedButtons, blockedButtons;
    // Marking the id as blocked makes its later events wait too, so they cannot overtake this one.
    auto defer = [&](PendingEvent& e, std::set<int>& blocked) {
        blocked.insert(e.id);
        later.push_back(std::move(e));
    };
    while (!s.pending.empty()) {
        PendingEvent e = std::move(s.pending.front());
        s.pending.pop_front();
        switch (e.kind) {
            case PendingEvent::Kind::Touch: {
                if (blockedFingers.count(e.id)) {
                    later.push_back(std::move(e));
                    break;
                }
                if (changedFingers.count(e.id)) {
                    Touch* t = FindTouch(e.id);
                    const bool moving = e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary;
                    // Moves merge only into a touch that is already moving or resting. After a
                    // Began in the same frame a move must wait, because MoveTouch would overwrite
                    // the phase and nobody would see the touch begin.
                    if (moving && t && (t->phase == TouchPhase::Moved || t->phase == TouchPhase::Stationary)) {
                        MoveTouch(*t, e.position);
                    } else {
                        defer(e, blockedFingers);
                    }
                    break;
                }
                if (ApplyTouch(e)) changedFingers.insert(e.id);
                break;
            }
            case PendingEvent::Kind::KeyDown:
            case PendingEvent::Kind::KeyUp: {
                // A key's second event always waits, even a repeat. For down, down, up, the first
                // applies now; on the next frame the repeat is ignored because the key is held,
                // and the up applies.
                if (blockedKeys.count(e.id) || changedKeys.count(e.id)) {
                    defer(e, blockedKeys);
                    break;
                }
                const auto key = static_cast<KeyCode>(e.id);
                if (e.kind == PendingEvent::Kind::KeyDown && !s.held.count(key)) {
                    s.held.insert(key);
                    s.down.insert(key);
                    // Backspace and the enter keys are also added to the typed text, so a reader
                    // of inputString gets them without watching keys.
                    if (key == KeyCode::Backspace) s.typed += '\b';
                    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) s.typed += '\n';
                    changedKeys.insert(e.id);
                } else if (e.kind == PendingEvent::Kind::KeyUp && s.held.count(key)) {
                    s.held.erase(key);
                    s.up.insert(key);
                    changedKeys.insert(e.id);
                }
                break;
            }
            case PendingEvent::Kind::MouseButton: {
                // Any mouse event, even one with an unknown button, marks the mouse as present,
                // and it stays so until the state is reset.
                s.mousePresent = true;
                // Only three buttons are stored; other ids would index past the arrays.
                if (e.id < 0 || e.id > 2) break;
                if (blockedButtons.count(e.id) || changedButtons.count(e.id)) {
                    defer(e, blockedButtons);
                    break;
                }
                const auto b = static_cast<std::size_t>(e.id);
                if (e.down && !s.buttons[b]) {
                    s.buttons[b] = s.buttonsDown[b] = true;
                    changedButtons.insert(e.id);
                } else if (!e.down && s.buttons[b]) {
                    s.buttons[b] = false;
                    s.buttonsUp[b] = true;
                    changedButtons.insert(e.id);
                }
                break;
            }
            case PendingEvent::Kind::MouseMove:
                s.mousePresent = true;
                // A move behind a button change that waits for the next frame
                // waits with it, so a drag keeps its order.
                if (!blockedButtons.empty()) {
                    later.push_back(std::move(e));
                    break;
                }
                s.mouse = e.position;
                break;
            case PendingEvent::Kind::MouseScroll:
                s.mousePresent = true;
                // Scroll events add up and are never put off.
                s.scroll += e.position;
                break;
            case PendingEvent::Kind::Text:
                s.typed += e.text;
                break;
        }
    }
    // The deferred events become the start of the queue, ahead of anything queued before the next
    // step.
    s.pending = std::move(later);
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

// The reference points into the live list, so copy the touch to keep it beyond this frame.
const Touch& Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Touch index " + std::to_string(index) + " out of range: " +
                                std::to_string(touches.size()) + " touches this frame");
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::GetKey(KeyCode key) { return State().held.count(key) != 0; }
bool Input::GetKeyDown(KeyCode key) { return State().down.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return State().up.count(key) != 0; }
bool Input::anyKey() { return !State().held.empty() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2); }
bool Input::anyKeyDown() {
    return !State().down.empty() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
}
const std::string& Input::inputString() { return State().typed; }

bool Input::mousePresent() { return State().mousePresent; }
Vector2 Input::mousePosition() { return State().mouse; }
// An unknown button number reads as not pressed instead of going outside the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && State().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && State().buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && State().buttonsUp[b]; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

void Input::Install() {
    (void)kReset;
    // Registers once per run; a second poller would age the state twice per frame and lose the
    // one-frame flags.
    if (installed) return;
    installed = true;
    Engine::AddInputPoller([] { Input::RunFrameStep(); });
}

void Input::AddFeeder(std::function<void()> feed) {
    Install();
    feeders.push_back(std::move(feed));
}

void Input::RunFrameStep() {
    // By index: a feeder may add another while it runs.
    for (std::size_t i = 0; i < feeders.size(); ++i) {
        // Copied because a feeder that adds another may make the vector reallocate and destroy the
        // function while it runs. The added one still runs this frame, as the size is read again
        // on each pass.
        const auto feed = feeders[i];
        feed();
    }
    // Must follow the feeders and precede ApplyPending: the other way round, it would wipe the
    // presses and releases just applied. EventSystem comes last so that it routes this frame's
    // state.
    RollOver();
    ApplyPending();
    EventSystem::Process();
}

void InputFeed::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::Touch;
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    Queue(std::move(e));
}

void InputFeed::KeyDown(KeyCode key) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::KeyDown;
    e.id = static_cast<int>(key);
    Queue(std::move(e));
}

void InputFeed::KeyUp(KeyCode key) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::KeyUp;
    e.id = static_cast<int>(key);
    Queue(std::move(e));
}

void InputFeed::Text(std::string_view utf8) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::Text;
    e.text = std::string(utf8);
    Queue(std::move(e));
}

void InputFeed::MouseMove(Vector2 position) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::MouseMove;
    e.position = position;
    Queue(std::move(e));
}

// The button number is not checked here; ApplyPending ignores one outside 0 to 2.
void InputFeed::MouseButton(int button, bool down) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::MouseButton;
    e.id = button;
    e.down = down;
    Queue(std::move(e));
}

void InputFeed::MouseScroll(Vector2 delta) {
    PendingEvent e;
    e.kind = PendingEvent::Kind::MouseScroll;
    e.position = delta;
    Queue(std::move(e));
}

// Includes events put off by the last step, so it can be above zero right after a frame.
std::size_t InputFeed::PendingCount() { return State().pending.size(); }

}  // namespace engine
