/*
 * Builds a timeline of tweens and callbacks, then plays it by position. Placing a tween or a
 * callback stores an item with its start time and stretches _duration to cover it. Startup sorts
 * the items once; from then on Apply turns eased progress into a time and drives the items touched
 * between _lastTime and that time, forward or backward. The list is fixed once the sequence has
 * started, so the placing calls check that first; a refused call logs an error and still returns
 * the sequence, so a chain goes on.
 */
#include "engine/tweens/tween_sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<TweenSequence> TweenSequence::Create() { return std::shared_ptr<TweenSequence>(new TweenSequence()); }

double TweenSequence::Item::end() const { return tween ? start + tween->NestedSpan() : start; }

bool TweenSequence::CanAdd(const TweenPtr& tween) const {
    if (HasStarted() || !IsActive()) {
        Log::Error("A sequence takes new items only before it starts");
        return false;
    }
    if (!tween || tween.get() == this) {
        Log::Error("A sequence cannot hold a missing tween or itself");
        return false;
    }
    if (!tween->IsActive() || tween->HasStarted() || tween->IsNested()) {
        Log::Error("A sequence takes only tweens that have not started and belong to no other sequence");
        return false;
    }
    return true;
}

void TweenSequence::Place(double start, const TweenPtr& tween) {
    if (tween->_loops < 0) {
        Log::Warning("An endless tween in a sequence plays once");
        tween->_loops = 1;
    }
    if (tween->_speedBased) {
        Log::Warning("A speed-based tween in a sequence takes its speed as a duration in seconds");
        tween->_speedBased = false;
    }
    tween->_parent = this;
    _items.push_back({start, tween, nullptr});
    _lastPlacedStart = start;
    // An item that ends inside the timeline leaves its length alone: a tween spanning 1 s inserted
    // at 0.5 ends at 1.5, so a 3 s sequence stays 3 s.
    _duration = std::max(_duration, static_cast<float>(_items.back().end()));
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(_duration, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(_lastPlacedStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const TweenPtr& tween) {
    if (CanAdd(tween)) Place(std::max(0.0f, atTime), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (HasStarted()) {
        Log::Error("A sequence takes new items only before it starts");
        return *this;
    }
    // The gap stores no item but counts as the last one placed: after a 1 s interval on a 2 s
    // sequence, Join starts at 2 and Append at 3.
    _lastPlacedStart = _duration;
    _duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    if (HasStarted()) {
        Log::Error("A sequence takes new items only before it starts");
        return *this;
    }
    const double shift = std::max(0.0f, seconds);
    for (auto& item : _items) item.start += shift;
    _lastPlacedStart += shift;
    _duration += static_cast<float>(shift);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (HasStarted()) {
        Log::Error("A sequence takes new items only before it starts");
        return *this;
    }
    const double at = std::max(0.0f, atTime);
    _items.push_back({at, nullptr, std::move(callback)});
    _lastPlacedStart = at;
    _duration = std::max(_duration, static_cast<float>(at));
    return *this;
}

void TweenSequence::Startup() {
    // Stable, so items that share a start keep the order in which they were placed.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    // Earlier than any start, so the first step to 0 crosses a callback placed at 0.
    _lastTime = -1.0;
}

void TweenSequence::Apply(float eased) {
    const double now = std::clamp(static_cast<double>(eased) * _duration, 0.0, static_cast<double>(_duration));
    const double prev = _lastTime;
    if (now == prev) return;
    _lastTime = now;
    const bool forward = now > prev;
    auto drive = [&](Item& item) {
        if (!IsActive()) return;
        const double start = item.start;
        const double end = item.end();
        if (!item.tween) {
            // The time stepped to counts, the time left does not, so touching a callback exactly
            // fires it once: with one at 1.0, the step 0.9 to 1.0 fires and 1.0 to 1.1 does not.
            const bool crossed = forward ? (prev < start && start <= now) : (now <= start && start < prev);
            if (crossed) Fire(item.callback);
            return;
        }
        // A step that jumps past an edge still drives the tween once: for one from 1 to 2, a step
        // from 1.9 to 2.3 passes it 1.3, and the next step skips it.
        if (forward ? (now < start || prev >= end) : (prev <= start || now >= end)) return;
        item.tween->NestedGoto(now - start);
    };
    // Copies: a callback may not change the list, but it may drop this sequence.
    auto self = shared_from_this();
    if (forward) {
        for (std::size_t i = 0; i < _items.size(); ++i) drive(_items[i]);
    } else {
        // Playing backward undoes later items before earlier ones.
        for (std::size_t i = _items.size(); i-- > 0;) drive(_items[i]);
    }
}

void TweenSequence::OnCycleRestart() {
    // Last to first, so where tweens share a property the earliest one rewinds last and its start
    // value stands.
    for (std::size_t i = _items.size(); i-- > 0;)
        if (_items[i].tween) _items[i].tween->NestedRewind();
    _lastTime = -1.0;
}

void TweenSequence::OnKilled() {
    for (auto& item : _items)
        if (item.tween && item.tween->IsActive()) item.tween->Finish();
}

}  // namespace engine
