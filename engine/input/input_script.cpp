/*
 * Turns a text of input events into calls on InputFeed, frame by frame. Load runs the Parser over
 * the whole text first and replaces the shared ScriptState only when each line was accepted. From
 * then on DeliverFrame runs as an input feeder: it walks the event list with one cursor, feeds
 * what is due, stops at a wait until its log line was seen, and then feeds the touches that verbs
 * scheduled. A log sink reports to WaitLog under a mutex; the rest of the state has no lock. Verbs
 * live apart from the script, so loading or unloading one keeps them.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

namespace {

// One step of the script. Which fields carry meaning depends on `kind`; `line` is kept so that
// errors and stuck waits can point back into the source.
struct ScriptEvent {
    enum class Kind { Touch, KeyDown, KeyUp, Text, WaitFor, Verb };
    int line = 0;
    long long frame = 0;  // counted from the start of its segment (the load, or the last wait)
    Kind kind = Kind::Touch;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // reference units, origin top-left
    KeyCode key = KeyCode::None;
    std::string text;
    // Place of this wait's text in WaitLog::texts.
    std::size_t waitIndex = 0;
    std::string verb;
    std::vector<std::string> arguments;
};

// The waits' texts and which of them the log has ended; the log may write
// from any thread.
struct WaitLog {
    std::mutex mutex;
    std::vector<std::string> texts;
    // Waits end strictly in script order, so one counter is enough: with `ended` at 2, waits 0 and
    // 1 are over and wait 2 is the one being looked for.
    std::size_t ended = 0;  // the waits before this one have seen their line

    // One message ends at most one wait. With the texts "Board" and "Board ready", the line "Board
    // ready" ends just the first, and the second needs another line.
    void See(const std::string& message) {
        std::lock_guard lock(mutex);
        if (ended < texts.size() && message.find(texts[ended]) != std::string::npos) ++ended;
    }
    bool HasEnded(std::size_t wait) {
        std::lock_guard lock(mutex);
        return wait < ended;
    }
};

// A touch returned by a verb, held until its frame. The frame is absolute, so a wait reached in
// the meantime does not delay it.
struct ScheduledTouch {
    long long frame = 0;  // absolute frame count
    ScriptTouch touch;
};

struct ScriptState {
    bool loaded = false;
    std::string sourceName;
    std::vector<ScriptEvent> events;  // in frame order
    // Index of the first event not yet delivered; equal to events.size() when the script has run
    // out or has failed.
    std::size_t next = 0;
    long long segmentStart = 0;  // frameCount the current segment's frames count from
    std::vector<ScheduledTouch> scheduled;
    std::string runError;
    // Shared with the log sink, which holds its own pointer, so the WaitLog outlives this state if
    // the sink is still using it.
    std::shared_ptr<WaitLog> waits;
    Log::SinkToken sink = 0;
};

// A local static is built on first use, so it exists whichever source file's static initializers
// run first.
ScriptState& State() {
    static ScriptState state;
    return state;
}

std::map<std::string, ScriptVerb>& Verbs() {
    static std::map<std::string, ScriptVerb> verbs;
    return verbs;
}

// Can be called repeatedly: a token of 0 means no sink is registered.
void StopWatchingTheLog(ScriptState& state) {
    if (state.sink) Log::RemoveSink(state.sink);
    state.sink = 0;
}

void Clear() {
    // The sink goes first, because the assignment below overwrites the token needed to remove it.
    StopWatchingTheLog(State());
    State() = ScriptState{};
}

// A reset drops the verbs as well as the script, so the program has to register them again before
// loading a script that uses them.
const bool kReset = ResetRegistry::Register([] {
    Clear();
    Verbs().clear();
});

// Splits at runs of spaces and tabs. The words are views into `line`, which RestAfter relies on,
// and none of them is empty.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "12x" stops at the x and is refused, as is a value too large
// for long long.
std::optional<long long> WholeNumber(std::string_view word) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<float> Decimal(std::string_view word) {
    float value = 0.0f;
    // The fixed format leaves an exponent unread, so "1e3" is refused. from_chars also reads "inf"
    // and "nan", hence the isfinite test; it ignores the locale, so the decimal sign is a point
    // everywhere.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quote(std::string_view word) { return "\"" + EscapeForLog(word) + "\""; }

// The rest of the line after the word that starts at `word`.
std::string_view RestAfter(std::string_view line, std::string_view word) {
    // Pointer subtraction gives the word's offset, so `word` must be a view into `line`, as Words
    // returns them. Spacing inside the rest is kept; only its two ends are trimmed.
    const std::size_t at = static_cast<std::size_t>(word.data() - line.data()) + word.size();
    std::string_view rest = line.substr(at);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    return rest;
}

// Checks lines in order while tracking which fingers and keys the script holds down. An error may
// leave that tracking half updated, which does not matter because Load drops the parser at the
// first error.
class Parser {
public:
    explicit Parser(std::string_view source) : _source(source) {}

    // Empty on success.
    std::string ParseLine(std::string_view raw, int lineNumber) {
        _line = lineNumber;
        std::string_view line = raw;
        // Files with CRLF line ends leave a carriage return here, which would otherwise become
        // part of the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty() || words.front().front() == '#') return {};
        if (words.size() < 2) return Fail("expected \"<frame> <event> ...\", got " + Quote(line));

        const auto frame = WholeNumber(words[0]);
        if (!frame || *frame < 1) return Fail("the frame " + Quote(words[0]) + " is not a whole number from 1 up");
        if (*frame < _lastFrame)
            return Fail("frame " + std::to_string(*frame) + " comes after frame " + std::to_string(_lastFrame) +
                        "; frames never go back");
        // The per-frame sets are emptied only when the number changes, so several lines with the
        // same frame are checked against each other.
        if (*frame != _lastFrame) NewFrame();
        _lastFrame = *frame;

        ScriptEvent event;
        event.line = lineNumber;
        event.frame = *frame;
        const std::string_view verb = words[1];
        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") return Touch(event, verb, words);
        if (verb == "key" || verb == "keydown" || verb == "keyup") return Key(event, verb, words);
        if (verb == "text") {
            event.kind = ScriptEvent::Kind::Text;
            event.text = std::string(RestAfter(line, verb));
            _events.push_back(event);
            return {};
        }
        if (verb == "wait-for") return WaitFor(event, RestAfter(line, verb));
        // Built-in events were matched above, so a registered verb with the name of one of them is
        // not reached.
        if (const auto found = Verbs().find(std::string(verb)); found != Verbs().end())
            return Verb(event, found->first, found->second, words);
        std::string known = "down, move, up, cancel, key, keydown, keyup, text, wait-for";
        for (const auto& [name, _] : Verbs()) known += ", " + name;
        return Fail("unknown event " + Quote(verb) + "; expected " + known);
    }

    // Moves the list out, so it is meant to be called once, after the last line.
    std::vector<ScriptEvent> TakeEvents() { return std::move(_events); }
    std::vector<std::string> TakeWaits() { return std::move(_waits); }

private:
    std::string Fail(const std::string& problem) const {
        return EscapeForLog(_source) + ":" + std::to_string(_line) + ": " + problem;
    }

    // Fingers and keys that are down stay down across frames and waits; only the limit of one
    // event per frame starts afresh.
    void NewFrame() {
        _fingersThisFrame.clear();
        _keysThisFrame.clear();
    }

    std::string WaitFor(ScriptEvent& event, std::string_view text) {
        if (text.empty()) return Fail("wait-for needs the text of a log line");
        event.kind = ScriptEvent::Kind::WaitFor;
        // Taken before the text is added, so the first wait gets 0, matching its index in the
        // list.
        event.waitIndex = _waits.size();
        _waits.emplace_back(text);
        _events.push_back(event);
        // The frames after a wait count from the frame it ended in.
        _lastFrame = 0;
        NewFrame();
        return {};
    }

    // Arguments start at the third word, after the frame and the verb's name. The check runs while
    // loading, so bad arguments stop the load instead of the running script.
    std::string Verb(ScriptEvent& event, const std::string& name, const ScriptVerb& verb,
                     const std::vector<std::string_view>& words) {
        event.kind = ScriptEvent::Kind::Verb;
        event.verb = name;
        for (std::size_t i = 2; i < words.size(); ++i) event.arguments.emplace_back(words[i]);
        if (verb.check) {
            if (std::string problem = verb.check(event.arguments); !problem.empty()) return Fail(problem);
        }
        _events.push_back(event);
        return {};
    }

    std::string Touch(ScriptEvent& event, std::string_view verb, const std::vector<std::string_view>& words) {
        const bool needsPosition = verb == "down" || verb == "move";
        const bool mayHavePosition = verb == "up";
        const std::size_t count = words.size();
        // The counts include the frame and the event name: "1 down 0 540 960" has 5 words and "3
        // up 0" has 3.
        const bool countOk = needsPosition ? count == 5 : (mayHavePosition ? (count == 3 || count == 5) : count == 3);
        if (!countOk) {
            const char* shape = needsPosition ? "<finger> <x> <y>" : (mayHavePosition ? "<finger> [<x> <y>]" : "<finger>");
            return Fail(std::string(verb) + " needs " + shape);
        }
        const auto finger = WholeNumber(words[2]);
        if (!finger || *finger < 0 || *finger > 1000)
            return Fail("the finger " + Quote(words[2]) + " is not a whole number from 0 to 1000");
        event.finger = static_cast<int>(*finger);
        if (count == 5) {
            const auto x = Decimal(words[3]);
            const auto y = Decimal(words[4]);
            if (!x) return Fail("the x " + Quote(words[3]) + " is not a number");
            if (!y) return Fail("the y " + Quote(words[4]) + " is not a number");
            event.position = {*x, *y};
        }
        // The feed applies one change of state per finger and frame, so a second one would slip
        // into a later frame than the script says.
        if (_fingersThisFrame.count(event.finger))
            return Fail("finger " + std::to_string(event.finger) + " already has an event in frame " +
                        std::to_string(event.frame));
        // Only fingers put down by script lines are known here. One that a verb's touches put down
        // cannot be moved or lifted by a later line.
        const bool down = _fingersDown.count(event.finger) != 0;
        if (verb == "down") {
            if (down) return Fail("finger " + std::to_string(event.finger) + " is already down");
            _fingersDown[event.finger] = event.position;
            event.phase = TouchPhase::Began;
        } else {
            if (!down) return Fail("finger " + std::to_string(event.finger) + " is not down");
            // Without a position the finger lifts where it last was: after "2 move 0 560 960", "3
            // up 0" ends at 560, 960.
            if (count == 3) event.position = _fingersDown[event.finger];
            if (verb == "move") {
                _fingersDown[event.finger] = event.position;
                event.phase = TouchPhase::Moved;
            } else {
                _fingersDown.erase(event.finger);
                event.phase = verb == "up" ? TouchPhase::Ended : TouchPhase::Cancelled;
            }
        }
        _fingersThisFrame.insert(event.finger);
        event.kind = ScriptEvent::Kind::Touch;
        _events.push_back(event);
        return {};
    }

    std::string Key(ScriptEvent& event, std::string_view verb, const std::vector<std::string_view>& words) {
        if (words.size() != 3) return Fail(std::string(verb) + " needs one key name");
        const auto key = ParseKeyCode(words[2]);
        if (!key)
            return Fail("unknown key " + Quote(words[2]) +
                        "; expected escape, return, enter, backspace, tab, space, up, down, left, right, "
                        "leftalt, leftshift or d");
        if (_keysThisFrame.count(*key))
            return Fail("key " + Quote(words[2]) + " already has an event in frame " + std::to_string(event.frame));
        _keysThisFrame.insert(*key);
        event.key = *key;
        // Filled by keydown alone. A `key` press leaves no entry, so a keyup after it is refused.
        const bool held = _keysDown.count(*key) != 0;
        if (verb == "keyup") {
            if (!held) return Fail("key " + Quote(words[2]) + " is not down");
            _keysDown.erase(*key);
            event.kind = ScriptEvent::Kind::KeyUp;
            _events.push_back(event);
            return {};
        }
        if (held) return Fail("key " + Quote(words[2]) + " is already down");
        event.kind = ScriptEvent::Kind::KeyDown;
        _events.push_back(event);
        if (verb == "keydown") {
            _keysDown.insert(*key);
        } else {
            // A press is released in the next frame, by the feed's one change
            // per key and frame.
            ScriptEvent up = event;
            up.kind = ScriptEvent::Kind::KeyUp;
            _events.push_back(up);
        }
        return {};
    }

    std::string_view _source;
    int _line = 0;
    long long _lastFrame = 0;
    // Fingers now down, each with its last position in reference units.
    std::map<int, Vector2> _fingersDown;
    std::set<int> _fingersThisFrame;
    std::set<KeyCode> _keysDown;
    std::set<KeyCode> _keysThisFrame;
    std::vector<ScriptEvent> _events;
    std::vector<std::string> _waits;
};

// Ends a running script. Moving the cursor to the end and dropping the scheduled touches makes
// IsFinished true, so a caller has to look at RunError to tell failure from success.
void Fail(ScriptState& state, int line, const std::string& problem) {
    state.runError = EscapeForLog(state.sourceName) + ":" + std::to_string(line) + ": " + problem;
    Log::Error("[Script] " + state.runError);
    state.next = state.events.size();
    state.scheduled.clear();
}

void RunVerb(ScriptState& state, const ScriptEvent& e, long long now) {
    const ScriptVerb& verb = Verbs()[e.verb];
    std::string problem;
    std::vector<ScriptTouch> touches;
    // On a problem the returned touches are dropped along with those scheduled earlier.
    if (verb.run) touches = verb.run(e.arguments, problem);
    if (!problem.empty()) {
        Fail(state, e.line, problem);
        return;
    }
    // An offset of 2 from a verb run at frame 20 gives frame 22. Offset 0 still goes out in this
    // step, since DeliverScheduled runs after the events.
    for (const ScriptTouch& touch : touches) state.scheduled.push_back({now + touch.frameOffset, touch});
}

// Feeds what is due and keeps the rest in order. Positions are screen pixels already, so they are
// not converted as script touches are.
void DeliverScheduled(ScriptState& state, long long now) {
    std::vector<ScheduledTouch> later;
    for (const ScheduledTouch& s : state.scheduled) {
        if (s.frame <= now)
            InputFeed::Touch(s.touch.finger, s.touch.phase, s.touch.screenPosition);
        else
            later.push_back(s);
    }
    state.scheduled = std::move(later);
}

// The events of the current frame, in the input step, before what was fed
// is applied.
void DeliverFrame() {
    auto& state = State();
    if (!state.loaded) return;
    const long long now = static_cast<long long>(Time::frameCount);
    // With a segment start of 100, an event at frame 1 is due at frameCount 101. The comparison
    // also picks up events whose frame was passed, for instance those behind a wait.
    while (state.next < state.events.size() && state.events[state.next].frame <= now - state.segmentStart) {
        const ScriptEvent& e = state.events[state.next];
        if (e.kind == ScriptEvent::Kind::WaitFor) {
            // The cursor stays on the wait, so it is tested again next frame; touches already
            // scheduled are still delivered below.
            if (!state.waits->HasEnded(e.waitIndex)) break;
            // The difference is now 0, so events at frame 1 after the wait go out in the next
            // frame, not in this one.
            state.segmentStart = now;
            ++state.next;
            continue;
        }
        // Advanced before the event runs, because a failing verb sets the cursor to the end and a
        // later increment would push it past.
        ++state.next;
        switch (e.kind) {
            case ScriptEvent::Kind::Touch:
                // Converted now rather than at load, so a window resized in between is taken into
                // account.
                InputFeed::Touch(e.finger, e.phase, ReferenceResolution::ToScreen(e.position));
                break;
            case ScriptEvent::Kind::KeyDown:
                InputFeed::KeyDown(e.key);
                break;
            case ScriptEvent::Kind::KeyUp:
                InputFeed::KeyUp(e.key);
                break;
            case ScriptEvent::Kind::Text:
                InputFeed::Text(e.text);
                break;
            case ScriptEvent::Kind::Verb:
                RunVerb(state, e, now);
                break;
            case ScriptEvent::Kind::WaitFor:
                break;
        }
    }
    DeliverScheduled(state, now);
    // Once nothing is left to deliver, no wait can need the log any more.
    if (state.next >= state.events.size() && state.scheduled.empty()) StopWatchingTheLog(state);
}

void InstallFeeder() {
    // Kept for the whole run; it does nothing while no script is loaded.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::AddFeeder(DeliverFrame);
}

}  // namespace

std::string InputScript::Load(std::string_view text, std::string_view sourceName) {
    (void)kReset;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Parser parser(sourceName);
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= lets a text ending in a newline produce one last empty line, which the parser skips.
    // An empty text loads as a script with no events, finished at once.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        ++lineNumber;
        if (std::string error = parser.ParseLine(line, lineNumber); !error.empty()) return error;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Reached only after every line parsed, so a faulty script leaves the one loaded before it
    // running.
    Clear();
    auto& state = State();
    state.loaded = true;
    state.sourceName = std::string(sourceName);
    state.events = parser.TakeEvents();
    state.segmentStart = Time::frameCount;
    state.waits = std::make_shared<WaitLog>();
    // Filled before the sink is added, as messages may arrive from another thread from then on.
    // The texts do not change afterwards, which is why StuckWait reads them without the lock.
    state.waits->texts = parser.TakeWaits();
    if (!state.waits->texts.empty())
        state.sink = Log::AddSink([waits = state.waits](LogLevel, const std::string& message) { waits->See(message); });
    InstallFeeder();
    return {};
}

std::string InputScript::LoadFile(const std::filesystem::path& path) {
    const std::string shown = "\"" + EscapeForLog(path.string()) + "\"";
    std::error_code ec;
    // Tested separately because on some platforms opening a folder as a stream succeeds. The error
    // code overload keeps the test from throwing.
    if (std::filesystem::is_directory(path, ec)) return "the input script " + shown + " is a folder, not a file";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot read the input script " + shown;
    std::ostringstream content;
    content << file.rdbuf();
    // Only bad() is tested: an empty file sets the fail bit on `content`, yet it is a valid script
    // without events.
    if (file.bad()) return "cannot read the input script " + shown;
    return Load(content.str(), path.string());
}

void InputScript::RegisterVerb(const std::string& name, ScriptVerb verb) { Verbs()[name] = std::move(verb); }

bool InputScript::IsLoaded() { return State().loaded; }
// True as well when no script is loaded, and it waits for touches that verbs scheduled for later
// frames.
bool InputScript::IsFinished() {
    const auto& state = State();
    return !state.loaded || (state.next >= state.events.size() && state.scheduled.empty());
}
// Uses the same due test as DeliverFrame. It turns false as soon as the line is logged, even
// before the next input step moves past the wait.
bool InputScript::IsWaiting() {
    const auto& state = State();
    if (!state.loaded || state.next >= state.events.size()) return false;
    const ScriptEvent& e = state.events[state.next];
    const long long now = static_cast<long long>(Time::frameCount);
    return e.kind == ScriptEvent::Kind::WaitFor && e.frame <= now - state.segmentStart &&
           !state.waits->HasEnded(e.waitIndex);
}

std::string InputScript::StuckWait() {
    // This also guarantees that `next` is a valid index and names a wait.
    if (!IsWaiting()) return {};
    const auto& state = State();
    const ScriptEvent& e = state.events[state.next];
    return EscapeForLog(state.sourceName) + ":" + std::to_string(e.line) + ": still waiting for a log line holding " +
           Quote(state.waits->texts[e.waitIndex]);
}

const std::string& InputScript::RunError() { return State().runError; }
void InputScript::Unload() { Clear(); }

}  // namespace engine
