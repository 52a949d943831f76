#pragma once

#include <functional>
#include <string>

#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

// Runs a callback when reached and completes at once, so what follows it
// runs in the same frame.
class TransitionCallback : public Transition {
public:
    // A callback and the state id whose group queues it.
    class Data {
    public:
        Data() = default;
        Data(std::string id, std::function<void()> callback) : id(std::move(id)), callback(std::move(callback)) {}

        const std::string& Id() const { return id; }
        const std::function<void()>& Callback() const { return callback; }

        std::string id;
        std::function<void()> callback;
    };

    explicit TransitionCallback(std::function<void()> callback) : callback(std::move(callback)) {}

    // A callback that throws still completes the transition, so the queue
    // behind it is not held up for good.
    void Begin() override;

    std::function<void()> callback;
};

}  // namespace bfn::pavilion
