/*
 * Drives small settings-screen widgets through real engine objects: sound and haptics toggles, a
 * version label, a debug button and a hidden input field. Each test builds UI objects, assigns the
 * widget's public fields, steps a frame so the widget can set itself up, then raises clicks or
 * edits text and reads the result from the objects. The toggles are also checked against the
 * stored settings, since a choice has to outlive the widget. Anything a widget reads at start,
 * such as a stored mute, a haptics device or a device ID, has to be in place before that frame.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "presentation/audio/button_toggle_audio_ctrl.h"
#include "presentation/haptics/button_toggle_haptics_ctrl.h"
#include "presentation/haptics/haptics_state.h"
#include "presentation/widgets/gs_debug_button_interaction_ctrl.h"
#include "presentation/widgets/hidden_input_field_ctrl.h"
#include "presentation/widgets/text_app_version_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/presentation/audio/sound_test_rig.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

// Two clearly different colours, so a comparison tells the off state from the on state.
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color Gold{0.9f, 0.7f, 0.1f, 1.0f};

// A toggle's button with its image (gold by default) and an "off" mark.
struct ToggleParts {
    engine::SceneObject* root = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::SceneObject* offMark = nullptr;

    static ToggleParts Make(const char* name) {
        ToggleParts parts;
        parts.root = engine::CreateUIObject(name);
        // Kept inactive while it is being assembled. The tests add the toggle, fill in its fields
        // and only then activate the root, so the widget does not come alive half wired.
        parts.root->SetActive(false);
        parts.image = parts.root->AddComponent<engine::Image>();
        // No test gives a toggle an "on" colour. Gold returning after a second click therefore
        // shows that the widget kept the colour its image started with.
        parts.image->color = Gold;
        parts.button = parts.root->AddComponent<engine::Button>();
        parts.offMark = engine::CreateUIObject("Off", parts.root);
        parts.offMark->SetActive(false);
        return parts;
    }
};

class SettingsWidgetsTest : public test::EngineTest {};

TEST_F(SettingsWidgetsTest, TheSoundToggleClickedTwiceComesBackAndTheMuteIsStored) {
    test::SoundTestRig rig;
    rig.Install();
    ToggleParts parts = ToggleParts::Make("Sound");
    auto* toggle = parts.root->AddComponent<ButtonToggleAudioCtrl>();
    toggle->button = parts.button;
    toggle->buttonImage = parts.image;
    toggle->toggledOffColour = Grey;
    toggle->toggledOffObjects.push_back(parts.offMark);
    // The name given here reappears at the end of the settings key checked below,
    // "Audio_MixerGroup_Mute_Sfx".
    toggle->audioMixerIdentifier = std::make_shared<AudioMixerGroupIdentifier>(AudioMixerGroupIdentifier{"Sfx"});
    parts.root->SetActive(true);
    StepFrame();
    // Showing itself for the first time must not tint an unmuted toggle.
    EXPECT_EQ(parts.image->color, Gold);

    parts.button->onClick.Raise();
    EXPECT_EQ(parts.image->color, Grey);
    EXPECT_TRUE(parts.offMark->activeSelf());
    EXPECT_TRUE(rig.manager->GetAudioMixerGroupMuted("Sfx"));
    // The fallback is the opposite of the expected value, so a key that was not stored would fail
    // the check. The second click does the same with true as the fallback, which proves that
    // unmuting writes false and does not merely leave the key out.
    EXPECT_TRUE(StoredSettingsService::GetBool("Audio_MixerGroup_Mute_Sfx", false)) << "kept for the next run";

    parts.button->onClick.Raise();
    EXPECT_EQ(parts.image->color, Gold);
    EXPECT_FALSE(parts.offMark->activeSelf());
    EXPECT_FALSE(StoredSettingsService::GetBool("Audio_MixerGroup_Mute_Sfx", true));
}

TEST_F(SettingsWidgetsTest, TheSoundToggleStartsShowingAStoredMute) {
    test::SoundTestRig rig;
    rig.Install();
    // Muted before the toggle exists, so the grey image can come only from the state read at
    // start, not from a click.
    rig.manager->SetAudioMixerGroupMuted("Sfx", true);
    ToggleParts parts = ToggleParts::Make("Sound");
    auto* toggle = parts.root->AddComponent<ButtonToggleAudioCtrl>();
    toggle->buttonImage = parts.image;
    toggle->toggledOffColour = Grey;
    toggle->toggledOffObjects.push_back(parts.offMark);
    toggle->audioMixerIdentifier = std::make_shared<AudioMixerGroupIdentifier>(AudioMixerGroupIdentifier{"Sfx"});
    parts.root->SetActive(true);
    StepFrame();
    EXPECT_EQ(parts.image->color, Grey);
    EXPECT_TRUE(parts.offMark->activeSelf());
}

ButtonToggleHapticsCtrl* AddHapticsToggle(const ToggleParts& parts) {
    auto* toggle = parts.root->AddComponent<ButtonToggleHapticsCtrl>();
    // The object to hide is the toggle's own root, which is why the test without haptics looks at
    // the root's active flag.
    toggle->buttonRoot = parts.root;
    toggle->button = parts.button;
    toggle->buttonImage = parts.image;
    toggle->toggledOffColour = Grey;
    toggle->toggledOffObjects.push_back(parts.offMark);
    return toggle;
}

TEST_F(SettingsWidgetsTest, WithoutHapticsTheToggleHidesAndNeverTouchesTheSetting) {
    ToggleParts parts = ToggleParts::Make("Haptics");
    AddHapticsToggle(parts);
    parts.root->SetActive(true);
    // No host with haptics has been brought up in this test, so the first frame is where the
    // toggle finds no support and hides.
    StepFrame();
    EXPECT_FALSE(parts.root->activeSelf());
    // Raising the event directly gets past the hidden button, which checks that the handler itself
    // leaves the setting alone.
    parts.button->onClick.Raise();
    EXPECT_TRUE(HapticsState::IsHapticsEnabled());
    // The fallback of -1 stands for "no such key", so a stored 0 or 1 would both be noticed.
    EXPECT_EQ(StoredSettingsService::GetInt(HapticsState::HapticsEnabledKey, -1), -1) << "nothing stored";
}

TEST_F(SettingsWidgetsTest, TheHapticsToggleFlipsTheSettingOnADeviceWithHaptics) {
    auto device = std::make_shared<test::RecordingHapticFeedback>();
    // The host has to be up before the toggle's first frame, or the toggle would hide as in the
    // test above.
    ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(device)));
    ToggleParts parts = ToggleParts::Make("Haptics");
    AddHapticsToggle(parts);
    parts.root->SetActive(true);
    StepFrame();
    // Fatal, because clicks on a hidden toggle would say nothing about flipping the setting.
    ASSERT_TRUE(parts.root->activeSelf());
    EXPECT_EQ(parts.image->color, Gold);
    parts.button->onClick.Raise();
    EXPECT_FALSE(HapticsState::IsHapticsEnabled());
    EXPECT_EQ(parts.image->color, Grey);
    EXPECT_TRUE(parts.offMark->activeSelf());
    parts.button->onClick.Raise();
    EXPECT_TRUE(HapticsState::IsHapticsEnabled());
    EXPECT_FALSE(parts.offMark->activeSelf());
}

TEST_F(SettingsWidgetsTest, TheVersionTextShowsTheAppsVersionAndAMissingOneChangesNothing) {
    engine::SceneObject* object = engine::CreateUIObject("Version");
    auto* text = object->AddComponent<engine::Text>();
    // The field is filled in after the component is added but before the frame is stepped, which
    // is early enough for the label to be written.
    object->AddComponent<TextAppVersionCtrl>()->txtAppVersion = text;
    engine::SceneObject* bare = engine::CreateUIObject("NoText");
    auto* other = bare->AddComponent<engine::Text>();
    other->text = "untouched";
    // This one has a Text beside it but no txtAppVersion, so it must neither fail nor pick up its
    // neighbour by itself.
    bare->AddComponent<TextAppVersionCtrl>();
    StepFrame();
    EXPECT_EQ(text->text, engine::Application::version);
    EXPECT_EQ(other->text, "untouched");
}

// Debug mode from the packaged device list, without a host.
bool DebugButtonInteractableOn(const std::filesystem::path& dataDir, const std::string& device) {
    // Builds a resource root whose device list holds just "device-42", then reports whether the
    // button ended up usable. With "device-42" as the current device the answer is true, with
    // "device-1" it is false.
    const auto root = dataDir / "resources";
    std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json")) << R"({"containers":[{"name":"testers","values":["device-42"]}]})";
    engine::Resources::SetRoot(root);
    // The root and the device ID both have to be set before the frame below, in which the widget
    // decides.
    engine::PlatformRequests::SetDeviceUniqueIdentifier(device);
    engine::SceneObject* object = engine::CreateUIObject("Debug");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<GsDebugButtonInteractionCtrl>()->btn = button;
    engine::Engine::Frame();
    return button->interactable;
}

TEST_F(SettingsWidgetsTest, TheDebugButtonWorksOnADeviceInDebugMode) {
    EXPECT_TRUE(DebugButtonInteractableOn(dataDir(), "device-42"));
}

TEST_F(SettingsWidgetsTest, TheDebugButtonIsOffOnAnyOtherDevice) {
    EXPECT_FALSE(DebugButtonInteractableOn(dataDir(), "device-1"));
}

TEST_F(SettingsWidgetsTest, TheHiddenInputFieldMirrorsWhatIsTyped) {
    engine::SceneObject* object = engine::CreateUIObject("Hidden");
    auto* field = object->AddComponent<engine::InputField>();
    engine::SceneObject* shown = engine::CreateUIObject("Shown");
    auto* display = shown->AddComponent<engine::Text>();
    auto* hidden = object->AddComponent<HiddenInputFieldCtrl>();
    hidden->inputField = field;
    hidden->displayText = display;
    std::vector<std::string> modified;
    std::vector<std::string> completed;
    // Both listeners are added before the input opens, so an event raised too early would show up
    // as an extra entry in these lists.
    hidden->OnTextModified.Add([&modified](const std::string& text) { modified.push_back(text); });
    hidden->OnInputComplete.Add([&completed](const std::string& text) { completed.push_back(text); });
    StepFrame();
    hidden->OpenInput();
    EXPECT_TRUE(field->isFocused());
    // Setting the text stands in for typing: it updates the display and raises one modified event.
    field->SetText("Ada");
    EXPECT_EQ(display->text, "Ada");
    // Losing focus is what completes the input, and the event carries the final text.
    field->DeactivateInputField();
    // Comparing whole lists also rules out repeated events.
    EXPECT_EQ(modified, (std::vector<std::string>{"Ada"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"Ada"}));
}

}  // namespace
}  // namespace lexiburst
