/*
 * Builds the world the rating tests run in: config and level first, then the fake review plug-in
 * and the save writer, then a canvas with a base panel and the wired rating panel under a manager.
 * The helpers drive that panel by clicking its buttons and read back the lit stars and the save.
 */
#include "tests/meta/progress/rate_us/rate_us_test_fixture.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "meta/progress/rate_us/rate_us_progression_service.h"
#include "meta/progress/rate_us/rate_us_star_button_ctrl.h"
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "round/level/level_state.h"
#include "tests/foundation/ui_test_panels.h"

namespace lexiburst::test {

RateUsTest::RateUsTest() {
    SetConfig(Config());
    LevelState::ActiveLevelIndex = 4;
    // The factory captures a copy of the shared pointer, so the plug-in it hands out is the same
    // object as review, and a test can count its requests or make it fail.
    bfn::NativeReviewPlugin::SetFactory([plugin = review] { return plugin; });
    // Saves requested in a frame are written after its updates.
    engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();

    canvas = MakeRootCanvas();
    engine::SceneObject* root = canvas->sceneObject();
    auto* base = AddPanel<TestUIPanelCtrl>("Base", root);
    panel = AddPanel<RateUsUIPanelCtrl>("RateUs", root);
    // Stars are added in the order 1 to 5, so star n sits at index n - 1 of starCtrls. TapStar and
    // the flags from LitStars rely on that order.
    for (int number = 1; number <= 5; ++number) {
        engine::SceneObject* object = engine::CreateUIObject("RateUsStar" + std::to_string(number), panel->sceneObject());
        auto* star = object->AddComponent<RateUsStarButtonCtrl>();
        star->starButton = object->AddComponent<engine::Button>();
        engine::SceneObject* lit = engine::CreateUIObject("Lit", object);
        star->activeImage = lit;
        star->starAnimation = lit->AddComponent<SequencerCtrl>();
        panel->starCtrls.emplace_back(star);
    }
    panel->submit = AddButton("RateUsSubmit", panel->sceneObject());
    manager = MakeManager();
    // Only the base panel is pushed; showing the rating panel is left to each test.
    manager->PushPanel(base);
}

std::shared_ptr<RateUsConfigDataModel> RateUsTest::Config(int startingRating, std::vector<int> levels) {
    auto config = std::make_shared<RateUsConfigDataModel>();
    config->enabled = true;
    config->startingRatingValue = startingRating;
    config->showSystemRatePromptIfStarsGreaterOrEqualTo = 4;
    config->levelsToShowPrompt = std::move(levels);
    return config;
}

// Installs fresh settings that hold just the rating config; a null argument gives settings without
// one.
void RateUsTest::SetConfig(std::shared_ptr<RateUsConfigDataModel> config) {
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->rateUsConfig = std::move(config);
    GameSettingsConfigState::SetConfig(std::move(settings));
}

const std::shared_ptr<RateUsProgressionDataModel>& RateUsTest::Save() {
    return RateUsProgressionService::ProgressionData();
}

std::vector<bool> RateUsTest::LitStars() const {
    std::vector<bool> lit;
    for (const auto& star : panel->starCtrls) lit.push_back(star.Get()->Lit());
    return lit;
}

int RateUsTest::LitCount() const {
    int count = 0;
    for (bool lit : LitStars()) count += lit ? 1 : 0;
    return count;
}

// The number runs from 1 to 5, so 4 clicks index 3. The index is not checked, so callers must stay
// in that range.
void RateUsTest::TapStar(int number) { Click(panel->starCtrls[static_cast<std::size_t>(number - 1)].Get()->starButton.Get()); }

void RateUsTest::Submit() { Click(panel->submit.Get()); }

}  // namespace lexiburst::test
