#pragma once

#include <functional>
#include <memory>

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

struct NativeReviewPlugin {
    using Factory = std::function<std::shared_ptr<INativeReviewPlugin>()>;

    // The plug-in of the platform the game runs on. A desktop has no system
    // review, so its plug-in calls back at once.
    static std::shared_ptr<INativeReviewPlugin> Create();
    // Tests stand their own plug-in in; an empty factory restores the
    // platform's, as does a program reset.
    static void SetFactory(Factory factory);
};

}  // namespace bfn
