#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace bfn {

// The operating system's in-app review prompt.
class INativeReviewPlugin {
public:
    using CompleteCallback = std::function<void()>;

    virtual ~INativeReviewPlugin() = default;
    // Shows the prompt and calls back once it is done; a failure of the
    // platform throws to the caller. The callback may be empty.
    virtual void RequestReview(CompleteCallback completeCallback) = 0;
};

// Where the review plug-in reports the end of its flow.
class NativeReviewCallback final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "NativeReviewCallback";
    static constexpr const char* CompleteMessage = "OnComplete";

    void Awake() override;
    // The text the plug-in sends is not looked at.
    void OnComplete(const std::string& value);

    engine::Event<> Completed;
};

// The publisher's review plug-in. Each request makes its own callback
// object, which goes when the plug-in reports completion.
class AndroidNativeReviewPlugin final : public INativeReviewPlugin {
public:
    static constexpr const char* PluginClassName = "com.brightfen.review.NativeReview";

    // A failing plug-in call throws here, after the plug-in object is
    // released; the callback object then waits for a completion.
    void RequestReview(CompleteCallback completeCallback) override;
};

struct NativeReviewPlugin {
    using Factory = std::function<std::shared_ptr<INativeReviewPlugin>()>;

    // A new AndroidNativeReviewPlugin, unless a test stood its own in.
    static std::shared_ptr<INativeReviewPlugin> Create();
    // An empty factory restores the platform's, as does a program reset.
    static void SetFactory(Factory factory);

    // Asks for nothing.
    void RequestReview() {}
};

}  // namespace bfn
