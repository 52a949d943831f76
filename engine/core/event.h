#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"

namespace engine {

// A multicast event. A raise calls a snapshot of the handlers in subscription
// order, so a handler may add or remove handlers (itself included) while it
// runs: additions are heard from the next raise on, a handler removed during a
// raise is not called later in that raise.
//
// Add hands back the new handler's subscription: kept as a Subscription it
// removes the handler when it goes, kept as an EventToken the handler stays
// until Remove(token), and dropped the handler stays for the event's life.
//
// A copy starts with no handlers (and assigning one keeps the target's own):
// whoever listened to the original never asked to hear the copy, as when a
// scene object is copied with its components. A move takes the handlers, and
// the subscriptions to them, along.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    NewSubscription Add(Handler handler);

    // Removing an unknown or already removed token does nothing.
    void Remove(EventToken token) {
        if (_core) _core->Remove(token);
    }

    void Raise(Args... args) const {
        if (_core) RaiseTo(*_core, std::forward<Args>(args)...);
    }

    void Clear();

    bool HasHandlers() const { return _core && !_core->entries.empty(); }
    std::size_t HandlerCount() const { return _core ? _core->entries.size() : 0; }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool live;
    };
    struct Core final : detail::EventCore {
        void Remove(EventToken token) override;
        std::vector<std::shared_ptr<Entry>> entries;
        EventToken nextToken = 0;
    };
    static void RaiseTo(const Core& core, Args... args);
    // Made on the first Add, so an event nobody listens to costs no allocation.
    std::shared_ptr<Core> _core;
};

// The same contract for events that worker threads add to, remove from or
// raise. Handlers run on the raising thread, outside the lock, so a handler
// may touch the event itself. A subscription may be dropped on any thread.
template <typename... Args>
class ThreadSafeEvent {
public:
    using Handler = std::function<void(Args...)>;

    ThreadSafeEvent() = default;
    ThreadSafeEvent(const ThreadSafeEvent&) = delete;
    ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

    NewSubscription Add(Handler handler);
    void Remove(EventToken token) { _core->Remove(token); }
    void Raise(Args... args) const;
    void Clear();
    bool HasHandlers() const;

private:
    struct Entry {
        Entry(EventToken t, Handler h) : token(t), handler(std::move(h)) {}
        EventToken token;
        Handler handler;
        std::atomic<bool> live{true};
    };
    struct Core final : detail::EventCore {
        void Remove(EventToken token) override;
        std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
        EventToken nextToken = 0;
    };
    // Made with the event: Add may race with nothing but the lock.
    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

// The bodies stand outside the classes so that the events of the common
// argument lists below are compiled once, in event.cpp, rather than in every
// file that raises one.

template <typename... Args>
NewSubscription Event<Args...>::Add(Handler handler) {
    if (!handler) return {};
    if (!_core) _core = std::make_shared<Core>();
    auto entry = std::make_shared<Entry>(Entry{++_core->nextToken, std::move(handler), true});
    _core->entries.push_back(entry);
    return NewSubscription(_core, entry->token);
}

template <typename... Args>
void Event<Args...>::RaiseTo(const Core& core, Args... args) {
    auto snapshot = core.entries;
    for (const auto& entry : snapshot) {
        if (entry->live) entry->handler(args...);
    }
}

template <typename... Args>
void Event<Args...>::Clear() {
    if (!_core) return;
    for (auto& e : _core->entries) e->live = false;
    _core->entries.clear();
}

template <typename... Args>
void Event<Args...>::Core::Remove(EventToken token) {
    auto it = std::find_if(entries.begin(), entries.end(), [token](const auto& e) { return e->token == token; });
    if (it == entries.end()) return;
    (*it)->live = false;
    entries.erase(it);
}

template <typename... Args>
NewSubscription ThreadSafeEvent<Args...>::Add(Handler handler) {
    if (!handler) return {};
    std::lock_guard lock(_core->mutex);
    auto entry = std::make_shared<Entry>(++_core->nextToken, std::move(handler));
    _core->entries.push_back(entry);
    return NewSubscription(_core, entry->token);
}

template <typename... Args>
void ThreadSafeEvent<Args...>::Raise(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
        std::lock_guard lock(_core->mutex);
        snapshot = _core->entries;
    }
    for (const auto& entry : snapshot) {
        if (entry->live.load()) entry->handler(args...);
    }
}

template <typename... Args>
void ThreadSafeEvent<Args...>::Clear() {
    std::lock_guard lock(_core->mutex);
    for (auto& e : _core->entries) e->live.store(false);
    _core->entries.clear();
}

template <typename... Args>
bool ThreadSafeEvent<Args...>::HasHandlers() const {
    std::lock_guard lock(_core->mutex);
    return !_core->entries.empty();
}

template <typename... Args>
void ThreadSafeEvent<Args...>::Core::Remove(EventToken token) {
    std::lock_guard lock(mutex);
    auto it = std::find_if(entries.begin(), entries.end(), [token](const auto& e) { return e->token == token; });
    if (it == entries.end()) return;
    (*it)->live.store(false);
    entries.erase(it);
}

extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;
extern template class Event<int, int>;
extern template class Event<float>;
extern template class Event<const std::string&>;

}  // namespace engine
