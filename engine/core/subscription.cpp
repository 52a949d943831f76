/*
 * Ties a handler's registration to an owning object through a weak pointer to the event and a
 * nonzero token, so removal is skipped once the event is gone.
 */
#include "engine/core/subscription.h"

namespace engine {

detail::EventCore::~EventCore() = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The handler held so far is removed before the new one is taken; without the self check,
        // a self-move would remove its own handler.
        Reset();
        _event = std::move(other._event);
        _token = std::exchange(other._token, 0);
    }
    return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() noexcept {
    if (_token != 0)
        if (auto event = _event.lock()) event->Remove(_token);
    // With the token at 0, a second Reset or the destructor removes nothing.
    _token = 0;
    _event.reset();
}

EventToken Subscription::Release() noexcept {
    _event.reset();
    return std::exchange(_token, 0);
}

SubscriptionSet::SubscriptionSet(SubscriptionSet&& other) noexcept = default;

SubscriptionSet& SubscriptionSet::operator=(SubscriptionSet&& other) noexcept {
    if (this != &other) {
        Clear();
        _subscriptions = std::move(other._subscriptions);
    }
    return *this;
}

SubscriptionSet::~SubscriptionSet() = default;

void SubscriptionSet::Add(Subscription subscription) {
    if (subscription) _subscriptions.push_back(std::move(subscription));
}

void SubscriptionSet::Clear() noexcept {
    while (!_subscriptions.empty()) _subscriptions.pop_back();
}

}  // namespace engine
