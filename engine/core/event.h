#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription; 0 never names a live one.
using EventToken = std::uint64_t;

// A multicast event. A raise calls a snapshot of the handlers in subscription
// order, so a handler may add or remove handlers (itself included) while it
// runs: additions are heard from the next raise on, a handler removed during a
// raise is not called later in that raise.
//
// A copy starts with no handlers (and assigning one keeps the target's own):
// whoever listened to the original never asked to hear the copy, as when a
// scene object is copied with its components.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Add(Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>(Entry{++_nextToken, std::move(handler), true});
        _entries.push_back(entry);
        return entry->token;
    }

    // Removing an unknown or already removed token does nothing.
    void Remove(EventToken token) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [token](const auto& e) { return e->token == token; });
        if (it == _entries.end()) return;
        (*it)->live = false;
        _entries.erase(it);
    }

    void Raise(Args... args) const {
        auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->handler(args...);
        }
    }

    void Clear() {
        for (auto& e : _entries) e->live = false;
        _entries.clear();
    }

    bool HasHandlers() const { return !_entries.empty(); }
    std::size_t HandlerCount() const { return _entries.size(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    EventToken _nextToken = 0;
};

// The same contract for events that worker threads add to, remove from or
// raise. Handlers run on the raising thread, outside the lock, so a handler
// may touch the event itself.
template <typename... Args>
class ThreadSafeEvent {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        if (!handler) return 0;
        std::lock_guard lock(_mutex);
        auto entry = std::make_shared<Entry>(++_nextToken, std::move(handler));
        _entries.push_back(entry);
        return entry->token;
    }

    void Remove(EventToken token) {
        std::lock_guard lock(_mutex);
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [token](const auto& e) { return e->token == token; });
        if (it == _entries.end()) return;
        (*it)->live.store(false);
        _entries.erase(it);
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _entries;
        }
        for (const auto& entry : snapshot) {
            if (entry->live.load()) entry->handler(args...);
        }
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        for (auto& e : _entries) e->live.store(false);
        _entries.clear();
    }

    bool HasHandlers() const {
        std::lock_guard lock(_mutex);
        return !_entries.empty();
    }

private:
    struct Entry {
        Entry(EventToken t, Handler h) : token(t), handler(std::move(h)) {}
        EventToken token;
        Handler handler;
        std::atomic<bool> live{true};
    };
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries;
    EventToken _nextToken = 0;
};

}  // namespace engine
