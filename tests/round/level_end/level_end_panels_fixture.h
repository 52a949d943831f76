#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_events.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst::test {

// A round of the first level with the level-end panels on a canvas, the
// scenes the round may leave for, a host whose ad manager has a rewarded
// video ready and watched to its reward, and no lives unless asked for.
class LevelEndPanelsTest : public RoundTest {
protected:
    LevelEndPanelsTest();
    ~LevelEndPanelsTest() override;
    void SetUp() override;

    // Revives for coins and for videos from the first level on.
    static void OfferRevives(int price = 30, int videosPerDay = 3);
    static void LivesOn(int lives);
    static int Lives();

    // An ad's answer reaches its caller some frames after the ad is over.
    void FinishAds() { StepFrames(8); }

    std::shared_ptr<FakeAdManager> ads;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> loads;
};

}  // namespace lexiburst::test
