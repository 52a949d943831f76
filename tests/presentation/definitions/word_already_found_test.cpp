/*
 * Checks the notice shown when a found word is played again: its text, haptic, callback and
 * two-second life. SetUp brings up a host with a recording haptic device, then builds the
 * controller with its notice hidden. Tests raise WordAlreadyFound and step frames of 1/60 second
 * to land just before or after the notice's end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/definitions/word_already_found_ctrl.h"
#include "presentation/haptics/trigger_haptics_cmd.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

class WordAlreadyFoundTest : public test::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(device)));
        auto* object = engine::SceneObject::Create("WordAlreadyFound");
        notice = engine::SceneObject::Create("Notice", object);
        notice->SetActive(false);
        label = engine::CreateUIObject("Text", object)->AddComponent<engine::Text>();
        ctrl = object->AddComponent<WordAlreadyFoundCtrl>();
        ctrl->wordAlreadyFoundGo = notice;
        ctrl->text = label;
        ctrl->onWordAlreadyFound.Add([this] { ++callbacks; });
    }

    engine::SceneObject* notice = nullptr;
    engine::Text* label = nullptr;
    WordAlreadyFoundCtrl* ctrl = nullptr;
    // Reads the device's recorded calls afresh and keeps their types, in the order they were
    // triggered.
    std::vector<HapticType> haptics() const {
        std::vector<HapticType> types;
        for (const auto& call : device->Calls("Trigger")) types.push_back(call.type);
        return types;
    }

    std::shared_ptr<test::RecordingHapticFeedback> device = std::make_shared<test::RecordingHapticFeedback>();
    int callbacks = 0;
};

TEST_F(WordAlreadyFoundTest, TheNoticeNamesTheWordForTwoSeconds) {
    GameEvents::WordAlreadyFound.Raise("cat");
    EXPECT_EQ(label->text, "<color=#FFF>cat</color> Already Found");
    EXPECT_TRUE(notice->activeSelf()) << "shown at once";
    EXPECT_EQ(haptics(), std::vector<HapticType>{HapticType::Warning});
    EXPECT_EQ(callbacks, 1);

    // 115 frames are about 1.92 seconds, still inside the two; ten more make about 2.08, just past
    // them.
    StepFrames(115, 1.0 / 60.0);
    EXPECT_TRUE(notice->activeSelf());
    StepFrames(10, 1.0 / 60.0);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FALSE(ctrl->IsShowing());
}

TEST_F(WordAlreadyFoundTest, ARepeatWhileItShowsRestartsItWithTheNewWordAndAFullDuration) {
    GameEvents::WordAlreadyFound.Raise("cat");
    StepFrames(90, 1.0 / 60.0);
    GameEvents::WordAlreadyFound.Raise("dog");
    EXPECT_EQ(label->text, "<color=#FFF>dog</color> Already Found");
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(haptics().size(), 2u);

    // The second word came at 1.5 seconds, so the end moves from 2.0 to 3.5. At 3.0 the notice
    // must still show, and 35 frames later, at about 3.58, it must be gone.
    StepFrames(90, 1.0 / 60.0);
    EXPECT_TRUE(notice->activeSelf()) << "the first notice's end no longer applies";
    StepFrames(35, 1.0 / 60.0);
    EXPECT_FALSE(notice->activeSelf());
}

// The label is checked too, since a controller that still listened could change the text without
// showing the notice.
TEST_F(WordAlreadyFoundTest, ADisabledNoticeHearsNothing) {
    ctrl->SetEnabled(false);
    GameEvents::WordAlreadyFound.Raise("cat");
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace lexiburst
