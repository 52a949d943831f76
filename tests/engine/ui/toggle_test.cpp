/*
 * Builds a toggle with a checkmark under an overlay canvas for each test, then taps it or sets its
 * state from code. The tests compare the toggle's state, the checkmark's visibility and the list
 * of values its listener heard.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui_tap_test.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::MakeOverlayCanvas;


class ToggleTest : public lexiburst::test::UiTapTest {
protected:
    void SetUp() override {
        auto* canvas = MakeOverlayCanvas("canvas", 0);
        auto* object = engine::CreateUIObject("toggle", canvas->sceneObject());
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->AddComponent<engine::Image>();
        auto* checkmark = engine::CreateUIObject("Checkmark", object);
        mark = checkmark->AddComponent<engine::Image>();
        toggle = object->AddComponent<engine::Toggle>();
        toggle->graphic = mark;
        toggle->onValueChanged.Add([this](bool on) { heard.push_back(on); });
        // Runs after the graphic is assigned, so the toggle has its mark when it wakes and can
        // hide it. The listener is already attached, so a notification on waking would show up in
        // heard.
        StepFrame();
    }

    engine::Toggle* toggle = nullptr;
    engine::Image* mark = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToggleTest, ClickedTwiceItFiresTwiceAndIsBackOffWithItsCheckmarkHidden) {
    EXPECT_FALSE(mark->enabled());  // off from the start: the mark is hidden when it wakes
    Tap();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    Tap();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The silent call turns the toggle on, so SetIsOn(true) finds nothing to change; the later false
// is a real change and is the one value heard.
TEST_F(ToggleTest, SettingWithoutNotifyFiresNothingAndSettingTheSameStateFiresNothing) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(heard.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresClicks) {
    toggle->interactable = false;
    Tap();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
