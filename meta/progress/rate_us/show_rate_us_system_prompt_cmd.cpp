/*
 * Hands the completion callback to the native review plugin and reports a failed request to the
 * log.
 */
#include "meta/progress/rate_us/show_rate_us_system_prompt_cmd.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "sdk/engagement/review/native_review_plugin.h"

namespace lexiburst {

void ShowRateUsSystemPromptCmd::Execute(std::function<void()> onComplete) {
    engine::Log::Error("There should be a system rating prompt here.");
    try {
        bfn::NativeReviewPlugin::Create()->RequestReview(std::move(onComplete));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Rate us prompt error: ") + error.what());
        // Passed on so that the caller can react; the rating panel catches it and still closes.
        throw;
    }
}

}  // namespace lexiburst
