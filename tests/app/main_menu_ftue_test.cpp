/*
 * Follows one hint through the real main menu: it is raised as an event on the leaderboards tab,
 * shown as a copy of the tab over an overlay, and ended by a tap on that copy. The fixture loads
 * the menu and waits for the event that says the scene can show hints. The test counts presses on
 * the real tab, so it can tell a touch that was passed on from one that the overlay kept.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/main_menu_scene.h"
#include "engine/core/subscription.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "mechanics/ftue/ftue_ctrl.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/support/engine_test.h"

namespace {

using engine::SceneObject;
using lexiburst::test::EngineTest;

// The part before the first slash must equal a root's name and the rest is searched below that
// root. "FtueOverlay" has no slash, so the root itself is returned; null means no match.
SceneObject* FindInScene(const std::string& path) {
    for (SceneObject* root : engine::World::ActiveScene().GetRootObjects()) {
        const std::size_t slash = path.find('/');
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Averages two opposite corners in world space and projects the result, which gives the middle of
// the rectangle wherever its pivot lies.
engine::Vector2 ScreenCenter(const SceneObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

// The real main menu, as a player meets it: a hint on its leaderboards tab
// copies the tab over the dimmed overlay, and the player's tap on the copy
// presses the real tab.
class MainMenuFtueTest : public EngineTest {
protected:
    void SetUp() override {
        lexiburst::app::RegisterScenes(7);
        lexiburst::TutorialState::SetHasCompletedTutorial(true);
        // Must come before the load, as the wait below ends only when this callback has run.
        subscriptions += lexiburst::FtueEvents::FtueSceneLoaded.Add([this] { ++scenesLoaded; });
        engine::SceneManager::LoadScene(lexiburst::app::kMainMenuSceneName);
        ASSERT_TRUE(StepUntil([this] { return scenesLoaded > 0; }, 60)) << "the menu hosts the hints";
    }
    void TearDown() override {
        // Dropped first because the callback made in SetUp writes to this fixture.
        subscriptions.Clear();
        EngineTest::TearDown();
    }

    engine::SubscriptionSet subscriptions;
    int scenesLoaded = 0;
};

TEST_F(MainMenuFtueTest, AHintCopiesAMenuButtonOverTheOverlayAndATapOnTheCopyPressesTheButtonOnce) {
    SceneObject* tab = FindInScene("MainMenu/Tabs/LeaderboardsTab");
    ASSERT_NE(tab, nullptr);
    SceneObject* overlay = FindInScene("FtueOverlay");
    ASSERT_NE(overlay, nullptr);
    auto* ftue = overlay->GetComponent<lexiburst::FtueCtrl>();
    ASSERT_NE(ftue, nullptr);
    SceneObject* root = overlay->Find("FtueRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf()) << "hidden, the overlay takes no touch";
    int presses = 0;
    // Counts on the real tab and not on the copy, so a tap on the copy shows up only if it is
    // passed on.
    subscriptions += tab->GetComponent<engine::Button>()->onClick.Add([&presses] { ++presses; });

    auto hint = std::make_shared<lexiburst::FtueData>();
    hint->sourceObject = tab;
    hint->useHand = true;
    hint->handAnchor = lexiburst::HandAnchor::TopLeft;
    lexiburst::FtueEvents::ShowFtue.Raise(hint);
    StepFrames(30);
    ASSERT_TRUE(ftue->copiedObject);
    // Held as a Ref and not a plain pointer, because the copy is destroyed later on and the Ref
    // then tests false, which the checks further down rely on.
    const engine::Ref<SceneObject> copy = ftue->copiedObject;
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "the overlay has faded in";
    // The copy has to cover the tab corner for corner, although it sits under another parent; the
    // small tolerance allows for rounding between the two.
    const auto expected = tab->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto corners = copy->GetComponent<engine::RectTransform>()->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 0.01f) << i;
    }
    SceneObject* hand = overlay->Find("FtueRoot/FtueHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->activeSelf());

    // Anywhere else the dimmed backdrop takes the touch.
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {20, 20});
    // This touch is away from the copy, so it must neither press the tab nor end the hint: the
    // count stays 0 and the copy stays alive.
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, {20, 20});
    StepFrames(2);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(copy);

    // Read while the copy still exists, since the tap destroys it.
    const engine::Vector2 at = ScreenCenter(*copy);
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, at);
    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, at);
    StepFrames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(hand->activeSelf());
    // The copy and the hand are gone within two frames of the tap, but the root stays active until
    // its fade has ended, so this needs a wait.
    ASSERT_TRUE(StepUntil([root] { return !root->activeSelf(); }, 60)) << "the overlay fades out and goes";
}

}  // namespace
