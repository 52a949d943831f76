#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/config/game_settings_config_data_model.h"
#include "meta/progress/rate_us/rate_us_progression_data_model.h"
#include "sdk/engagement/review/native_review_plugin.h"
#include "tests/support/engine_test.h"

namespace engine {
class Canvas;
}

namespace lexiburst {
class RateUsUIPanelCtrl;
class UIManager;
}  // namespace lexiburst

namespace lexiburst::test {

// Counts its review requests; can fail them.
class FakeReviewPlugin : public bfn::INativeReviewPlugin {
public:
    void RequestReview(CompleteCallback completeCallback) override {
        ++requests;
        if (fails) throw std::runtime_error("the review service is unavailable");
        if (completeCallback) completeCallback();
    }
    int requests = 0;
    bool fails = false;
};

// The rating panel as the gameplay scene has it (five stars), over a base
// panel, with prompts after levels 5 and 15 at threshold 4, the level with
// index 4 just played and a fake review plug-in.
class RateUsTest : public EngineTest {
protected:
    RateUsTest();

    static std::shared_ptr<RateUsConfigDataModel> Config(int startingRating = 5, std::vector<int> levels = {5, 15});
    static void SetConfig(std::shared_ptr<RateUsConfigDataModel> config);
    static const std::shared_ptr<RateUsProgressionDataModel>& Save();
    // The panel's lit stars, one flag per star.
    std::vector<bool> LitStars() const;
    int LitCount() const;
    void TapStar(int number);
    void Submit();

    std::shared_ptr<FakeReviewPlugin> review = std::make_shared<FakeReviewPlugin>();
    engine::Canvas* canvas = nullptr;
    UIManager* manager = nullptr;
    RateUsUIPanelCtrl* panel = nullptr;
};

}  // namespace lexiburst::test
