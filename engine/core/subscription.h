#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one handler of one event; 0 never names a live one.
using EventToken = std::uint64_t;

namespace detail {

// What a subscription reaches back to: its event's handler list, which may go
// before the subscription does.
class EventCore {
public:
    virtual ~EventCore();  // out of line: the virtual table is made once
    virtual void Remove(EventToken token) = 0;
};

}  // namespace detail

// Owns one handler of one event and removes it when it goes (or on Reset).
// Outliving the event is fine: there is nothing left to remove.
//
// A copy starts empty (and assigning one keeps the target's own), as an
// event's copy starts with no handlers: a component holding a subscription
// can be copied with its object, and the copy hears nothing until it adds
// its own, nor can it remove the original's handler.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> event, EventToken token) : _event(std::move(event)), _token(token) {}
    Subscription(Subscription&& other) noexcept
        : _event(std::move(other._event)), _token(std::exchange(other._token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription& /*other*/) noexcept {}
    Subscription& operator=(const Subscription& /*other*/) noexcept { return *this; }
    ~Subscription();

    // Removes the handler now; afterwards this holds nothing.
    void Reset() noexcept;
    // Lets go without removing: the handler stays, and the token is the only
    // way left to remove it.
    EventToken Release() noexcept;

    EventToken Token() const { return _token; }
    // Whether this still holds a handler it would remove.
    explicit operator bool() const { return _token != 0; }

private:
    std::weak_ptr<detail::EventCore> _event;
    EventToken _token = 0;
};

// What an event's Add hands back: the handler is in, and the caller picks how
// it goes. Kept as a Subscription it goes with it; kept as an EventToken it
// stays until removed by that token; dropped, it stays for the event's life.
class NewSubscription {
public:
    NewSubscription() = default;
    NewSubscription(std::weak_ptr<detail::EventCore> event, EventToken token) : _event(std::move(event)), _token(token) {}

    operator EventToken() const { return _token; }  // NOLINT: the token form
    operator Subscription() const { return Subscription(_event, _token); }  // NOLINT: the owning form
    EventToken Token() const { return _token; }

private:
    std::weak_ptr<detail::EventCore> _event;
    EventToken _token = 0;
};

// Subscriptions held together and dropped together, as a behaviour's while
// it is enabled. Copied, like a single one, it starts empty.
//
// The bodies that add, remove and destroy are in subscription.cpp: every
// behaviour holds a set, and inline they were compiled again in each file
// that defines one.
class SubscriptionSet {
public:
    SubscriptionSet() = default;
    SubscriptionSet(const SubscriptionSet& /*other*/) {}
    SubscriptionSet& operator=(const SubscriptionSet& /*other*/) { return *this; }
    SubscriptionSet(SubscriptionSet&& other) noexcept;
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept;
    ~SubscriptionSet();

    void Add(Subscription subscription);
    SubscriptionSet& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    // Removes every handler, the latest first.
    void Clear() noexcept;
    std::size_t Size() const { return _subscriptions.size(); }
    bool Empty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

}  // namespace engine
