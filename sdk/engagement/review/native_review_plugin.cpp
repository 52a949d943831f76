#include "sdk/engagement/review/native_review_plugin.h"

#include <utility>

#include "engine/core/reset_registry.h"

namespace bfn {

namespace {

class DesktopReviewPlugin final : public INativeReviewPlugin {
public:
    void RequestReview(CompleteCallback completeCallback) override {
        if (completeCallback) completeCallback();
    }
};

NativeReviewPlugin::Factory& Override() {
    static NativeReviewPlugin::Factory factory;
    return factory;
}

const bool kReset = engine::ResetRegistry::Register([] { Override() = nullptr; });

}  // namespace

std::shared_ptr<INativeReviewPlugin> NativeReviewPlugin::Create() {
    (void)kReset;
    if (Override()) return Override()();
    return std::make_shared<DesktopReviewPlugin>();
}

void NativeReviewPlugin::SetFactory(Factory factory) { Override() = std::move(factory); }

}  // namespace bfn
