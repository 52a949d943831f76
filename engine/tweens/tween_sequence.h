#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/tween.h"

namespace engine {

// Tweens, intervals and callbacks on one timeline. Append places a tween at
// the current end, Join at the start of the last item placed, Insert at a
// given time; the sequence lasts until its last item ends. Tweens must be
// added before the sequence starts and before they start themselves; from
// then on the sequence drives them (their own delays, loops, eases and
// callbacks still apply), and killing one of them is refused. An endless or
// speed-based tween cannot be placed: it plays once, with its duration read
// as seconds.
class TweenSequence : public Tween {
public:
    static std::shared_ptr<TweenSequence> Create();

    TweenSequence& Append(const TweenPtr& tween);
    TweenSequence& Join(const TweenPtr& tween);
    TweenSequence& Insert(float atTime, const TweenPtr& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void Startup() override;
    void Apply(float eased) override;
    void OnCycleRestart() override;
    void OnKilled() override;

private:
    TweenSequence() = default;
    struct Item {
        double start = 0.0;
        TweenPtr tween;
        std::function<void()> callback;
        double end() const;
    };
    bool CanAdd(const TweenPtr& tween) const;
    void Place(double start, const TweenPtr& tween);

    std::vector<Item> _items;
    double _lastPlacedStart = 0.0;
    double _lastTime = -1.0;
};

}  // namespace engine
