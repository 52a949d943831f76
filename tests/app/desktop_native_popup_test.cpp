/*
 * Opens the desktop replacement for the native yes/no popup through the same class the game uses
 * on Android, then finds its objects in the loaded scenes and presses its buttons. SetUp registers
 * the plug-in under the Android class name, which is how popup calls reach the desktop version.
 * The answer comes back as a task that completes some frames after the press.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop_native_popup.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "tests/support/engine_test.h"

namespace {

void Collect(engine::SceneObject& object, const std::string& name, std::vector<engine::SceneObject*>& found) {
    // An inactive object ends the search of its whole branch, since nothing below it can be active
    // in the hierarchy.
    if (!object.activeInHierarchy()) return;
    if (object.name() == name) found.push_back(&object);
    // Parents are added before their children, so the results follow the order of the scene tree.
    for (engine::SceneObject* child : object.children()) Collect(*child, name, found);
}

// Every active object of that name in the loaded scenes, as a script's tap looks for it.
std::vector<engine::SceneObject*> Named(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects()) Collect(*root, name, found);
    return found;
}

class DesktopNativePopupTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The popup member is already constructed when this runs; what counts is that the plug-in
        // is registered before the first ShowPopup.
        engine::PlatformPlugins::RegisterClass(bfn::AndroidNativePopup::PluginClassName,
                                               lexiburst::app::DesktopNativePopupPlugin());
    }
    bfn::AndroidNativePopup popup;
};

TEST_F(DesktopNativePopupTest, ShowsBothAnswersAndAPressAnswersAndCloses) {
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case c : {Case{"NativePopupYes", true}, Case{"NativePopupNo", false}}) {
        // Both rounds use the same title, so without clearing, the second could find the first
        // round's message.
        log().Clear();
        const auto answer = popup.ShowPopup("Stay in touch?", "We can remind you.", "Sure", "Later");
        EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Desktop] Native popup: Stay in touch?"));
        for (const auto& [name, text] : {std::pair{"NativePopupYes", "Sure"}, std::pair{"NativePopupNo", "Later"}}) {
            const auto found = Named(name);
            // Exactly one button also shows that the first round's popup is gone; a leftover would
            // make it two.
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_EQ(found[0]->GetComponentInChildren<engine::Text>()->text, text) << name;
        }
        // at() throws if the button is missing, where plain indexing would be undefined.
        Named(c.button).at(0)->GetComponent<bfn::pavilion::Button>()->Click();
        // The press only starts the answer and the closing; both are looked at after two frames.
        StepFrames(2);
        ASSERT_TRUE(answer.IsCompleted()) << c.button;
        EXPECT_EQ(answer.Result(), c.answer) << c.button;
        EXPECT_TRUE(Named("DesktopNativePopup").empty()) << c.button;
    }
}

TEST_F(DesktopNativePopupTest, ALaterPopupIsDrawnAboveAnEarlierOne) {
    const auto first = popup.ShowPopup("First", "", "y", "n");
    const auto second = popup.ShowPopup("Second", "", "y", "n");
    const auto shown = Named("DesktopNativePopup");
    ASSERT_EQ(shown.size(), 2u);
    // The check takes shown[0] for the earlier popup, so it leans on root objects being listed in
    // the order they were created.
    EXPECT_LT(shown[0]->GetComponent<engine::Canvas>()->sortingOrder, shown[1]->GetComponent<engine::Canvas>()->sortingOrder);
}

}  // namespace
