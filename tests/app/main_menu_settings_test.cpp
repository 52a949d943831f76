/*
 * Loads the main menu scene and clicks through its settings panel, checking what reaches the
 * platform: the addresses opened, the mail link and the clipboard text. The fixture puts the
 * configuration, the device id and a recording URL handler in place before the scene loads; the
 * test then finds objects by name and clicks them. The handler and the device id are static state
 * shared with other tests, so TearDown resets both.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/main_menu_scene.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/main_menu/main_menu_settings_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The main menu's settings panel as the scene builds it, with legal
// addresses and a support e-mail in force and this device's id known.
class MainMenuSettingsTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The handler captures this fixture and appends to its `opened` list, so it must not
        // outlive the test: TearDown replaces it with an empty one.
        engine::PlatformRequests::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-7");
        auto legal = std::make_shared<LegalConfigDataModel>();
        legal->privacyPolicyUrl = "https://example.test/privacy";
        legal->termsOfServiceUrl = "https://example.test/terms";
        legal->supportEmail = std::make_shared<EmailDataModel>();
        legal->supportEmail->email = "help@example.test";
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->legalConfig = legal;
        // The configuration goes in before the scene is loaded, so the addresses are there
        // whenever the panel reads them.
        GameSettingsConfigState::SetConfig(settings);
        app::RegisterScenes(7);
        engine::SceneManager::LoadScene(app::kMainMenuSceneName);
        StepFrames(2);
    }
    void TearDown() override {
        engine::PlatformRequests::SetUrlHandler({});
        engine::PlatformRequests::SetDeviceUniqueIdentifier(std::nullopt);
        EngineTest::TearDown();
    }
    // Searches depth first, the object itself before its children, so with duplicate names the
    // first match wins. Null means that nothing in this subtree has the name.
    static engine::SceneObject* Named(engine::SceneObject& object, const std::string& name) {
        if (object.name() == name) return &object;
        for (engine::SceneObject* child : object.children())
            if (engine::SceneObject* found = Named(*child, name)) return found;
        return nullptr;
    }
    static engine::SceneObject* Named(const std::string& name) {
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            if (engine::SceneObject* found = Named(*root, name)) return found;
        return nullptr;
    }
    // Null both when no object has the name and when the object found has no Button.
    static engine::Button* ButtonNamed(const std::string& name) {
        engine::SceneObject* object = Named(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    std::vector<std::string> opened;
};

TEST_F(MainMenuSettingsTest, TheSettingsPanelOpensTheLegalPagesSupportAndCopiesTheDeviceId) {
    engine::Button* settings = ButtonNamed("SettingsButton");
    ASSERT_NE(settings, nullptr);
    test::Click(settings);
    StepFrames(2);
    ASSERT_NE(engine::FindObjectOfType<MainMenuSettingsUIPanel>(), nullptr);
    EXPECT_TRUE(engine::FindObjectOfType<MainMenuSettingsUIPanel>()->PanelShowing());

    for (const char* name : {"PrivacyButton", "TermsButton", "SupportButton"}) {
        engine::Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        test::Click(button);
    }
    // The size is asserted before the list is indexed, and its order is that of the clicks above.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://example.test/privacy");
    EXPECT_EQ(opened[1], "https://example.test/terms");
    // With position 0, rfind can match at the start alone, so this is a prefix check; what follows
    // the question mark is left open.
    EXPECT_EQ(opened[2].rfind("mailto:help@example.test?", 0), 0u) << opened[2];

    engine::SceneObject* shown = Named("DeviceId");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, "device-7");
    // Emptied first, so the id read back below must come from this click.
    engine::Clipboard::SetText("");
    test::Click(ButtonNamed("DeviceIdButton"));
    EXPECT_EQ(engine::Clipboard::GetText(), "device-7");
}

}  // namespace
}  // namespace lexiburst
