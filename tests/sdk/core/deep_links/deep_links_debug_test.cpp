/*
 * Drives the "Simulate Deep Link" debug panel through its input field and button, and checks what
 * a DeepLinks listener hears. The fixture creates the DeepLinks object, adds a recording listener,
 * finds the debug method by group and name and builds its panel; the tests then raise UI events on
 * it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "sdk/core/deep_links/deep_links.h"
#include "tests/support/engine_test.h"

namespace {

class SimulateDeepLinkTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        deepLinks = std::make_shared<bfn::DeepLinks>(nullptr, loggerFactory);
        deepLinks->AddDeepLinkActivatedHandler([this](const bfn::DeepLinkInfo& link) { heard.push_back(link.Url()); });
        method = bfn::DebugMethodRepository::Find("Deep Links", "Simulate Deep Link");
        // A fatal failure in SetUp keeps the test body from running, so the tests use the method,
        // field and button without checking them again.
        ASSERT_TRUE(method);
        ASSERT_TRUE(method->CustomDrawer());
        root = engine::CreateUIObject("DebugRoot");
        ASSERT_EQ(method->CustomDrawer()->CreateUi(*method, root), root);
        field = root->Find("SimulateDeepLinkPanel/deeplink_url_field")->GetComponent<engine::InputField>();
        button = root->Find("SimulateDeepLinkPanel/execute_button")->GetComponent<engine::Button>();
        ASSERT_TRUE(field && button);
    }
    void TearDown() override {
        deepLinks.reset();
        EngineTest::TearDown();
    }

    bfn::LoggerFactory loggerFactory;
    std::shared_ptr<bfn::DeepLinks> deepLinks;
    std::shared_ptr<bfn::DebugMethod> method;
    std::vector<std::string> heard;
    engine::SceneObject* root = nullptr;
    engine::InputField* field = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(SimulateDeepLinkTest, BlankTextDoesNothingAndSurroundingBlanksAreTrimmed) {
    field->SetText("   \t ");
    button->onClick.Raise();
    EXPECT_TRUE(heard.empty());

    field->SetText("  myapp://open/level?id=4 ");
    button->onClick.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"myapp://open/level?id=4"});

    // The list still holds the link from the button press, so the submit brings it to two. The
    // text must therefore still be in the field after a run.
    field->onSubmit.Raise(field->text());
    EXPECT_EQ(heard.size(), 2u) << "submitting the field runs it too";
}

TEST_F(SimulateDeepLinkTest, EditorNoteShowsOnlyInTheEditor) {
    EXPECT_FALSE(root->Find("SimulateDeepLinkPanel/editor_note")->activeSelf());
    // The first panel was built in SetUp, before this switch, so a second one is built to see the
    // note under an editor platform.
    engine::Application::platform = engine::RuntimePlatform::LinuxEditor;
    engine::SceneObject* editorRoot = engine::CreateUIObject("EditorRoot");
    method->CustomDrawer()->CreateUi(*method, editorRoot);
    EXPECT_TRUE(editorRoot->Find("SimulateDeepLinkPanel/editor_note")->activeSelf());
}

}  // namespace
