#include "engine/input/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

namespace {

struct ScriptEvent {
    enum class Kind { Touch, KeyDown, KeyUp, Text };
    long long frame = 0;
    Kind kind = Kind::Touch;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

struct ScriptState {
    bool loaded = false;
    std::vector<ScriptEvent> events;  // in frame order
    std::size_t next = 0;
    long long baseFrame = 0;  // frameCount when loaded: script frame 1 is the one after
};

ScriptState& State() {
    static ScriptState state;
    return state;
}

const bool kReset = ResetRegistry::Register([] { State() = ScriptState{}; });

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

std::optional<long long> WholeNumber(std::string_view word) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<float> Decimal(std::string_view word) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quote(std::string_view word) { return "\"" + std::string(word) + "\""; }

class Parser {
public:
    explicit Parser(std::string_view source) : _source(source) {}

    // Empty on success.
    std::string ParseLine(std::string_view raw, int lineNumber) {
        _line = lineNumber;
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty() || words.front().front() == '#') return {};
        if (words.size() < 2) return Fail("expected \"<frame> <event> ...\", got " + Quote(line));

        const auto frame = WholeNumber(words[0]);
        if (!frame || *frame < 1) return Fail("the frame " + Quote(words[0]) + " is not a whole number from 1 up");
        if (*frame < _lastFrame)
            return Fail("frame " + std::to_string(*frame) + " comes after frame " + std::to_string(_lastFrame) +
                        "; frames never go back");
        if (*frame != _lastFrame) {
            _fingersThisFrame.clear();
            _keysThisFrame.clear();
        }
        _lastFrame = *frame;

        ScriptEvent event;
        event.frame = *frame;
        const std::string_view verb = words[1];
        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") return Touch(event, verb, words);
        if (verb == "key" || verb == "keydown" || verb == "keyup") return Key(event, verb, words);
        if (verb == "text") {
            const std::size_t at = line.find("text") + 4;
            std::string_view rest = line.substr(at);
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
            event.kind = ScriptEvent::Kind::Text;
            event.text = std::string(rest);
            _events.push_back(event);
            return {};
        }
        return Fail("unknown event " + Quote(verb) +
                    "; expected down, move, up, cancel, key, keydown, keyup or text");
    }

    std::vector<ScriptEvent> Take() { return std::move(_events); }

private:
    std::string Fail(const std::string& problem) const {
        return std::string(_source) + ":" + std::to_string(_line) + ": " + problem;
    }

    std::string Touch(ScriptEvent& event, std::string_view verb, const std::vector<std::string_view>& words) {
        const bool needsPosition = verb == "down" || verb == "move";
        const bool mayHavePosition = verb == "up";
        const std::size_t count = words.size();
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
        if (_fingersThisFrame.count(event.finger))
            return Fail("finger " + std::to_string(event.finger) + " already has an event in frame " +
                        std::to_string(event.frame));
        const bool down = _fingersDown.count(event.finger) != 0;
        if (verb == "down") {
            if (down) return Fail("finger " + std::to_string(event.finger) + " is already down");
            _fingersDown[event.finger] = event.position;
            event.phase = TouchPhase::Began;
        } else {
            if (!down) return Fail("finger " + std::to_string(event.finger) + " is not down");
            if (count == 3) event.position = _fingersDown[event.finger];
            if (verb == "move") {
                _fingersDown[event.finger] = event.position;
                event.phase = TouchPhase::Moved;
            } else {
                _fingersDown.erase(event.finger);
                event.phase = verb == "up" ? TouchPhase::Ended : TouchPhase::Canceled;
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
                        "; expected escape, return, enter, backspace, tab, space, up, down, left or right");
        if (_keysThisFrame.count(*key))
            return Fail("key " + Quote(words[2]) + " already has an event in frame " + std::to_string(event.frame));
        _keysThisFrame.insert(*key);
        event.key = *key;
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
    std::map<int, Vector2> _fingersDown;
    std::set<int> _fingersThisFrame;
    std::set<KeyCode> _keysDown;
    std::set<KeyCode> _keysThisFrame;
    std::vector<ScriptEvent> _events;
};

}  // namespace

std::string InputScript::Load(std::string_view text, std::string_view sourceName) {
    (void)kReset;
    Parser parser(sourceName);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        ++lineNumber;
        if (std::string error = parser.ParseLine(line, lineNumber); !error.empty()) return error;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    auto& state = State();
    state.loaded = true;
    state.events = parser.Take();
    state.next = 0;
    state.baseFrame = Time::frameCount;
    Input::Install();
    return {};
}

std::string InputScript::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot read the input script \"" + path.string() + "\"";
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return "cannot read the input script \"" + path.string() + "\"";
    return Load(content.str(), path.string());
}

bool InputScript::IsLoaded() { return State().loaded; }
bool InputScript::IsFinished() { return !State().loaded || State().next >= State().events.size(); }
void InputScript::Unload() { State() = ScriptState{}; }

void InputScript::DeliverFrame() {
    auto& state = State();
    if (!state.loaded) return;
    const long long frame = static_cast<long long>(Time::frameCount) - state.baseFrame;
    while (state.next < state.events.size() && state.events[state.next].frame <= frame) {
        const ScriptEvent& e = state.events[state.next++];
        switch (e.kind) {
            case ScriptEvent::Kind::Touch:
                InputFeed::Touch(e.finger, e.phase, e.position);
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
        }
    }
}

}  // namespace engine
