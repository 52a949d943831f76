/*
 * Exercises the desktop support screen in two ways. The first fixture boots the game, waits for
 * the host and drives the screen through its Zendesk manager, checking texts, hidden fields,
 * interaction counts and closing. The second skips the boot, instantiates the registered template
 * under an off-screen renderer and counts coloured and dark pixels where lines and buttons belong.
 * The search helpers at the top look through the loaded scenes for active objects by name.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/desktop_support_desk.h"
#include "engine/platform/platform_requests.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/engagement/haptics_consent_support/zendesk_manager.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Depth-first, parent before children. An inactive object ends the search of its whole subtree,
// while a match does not, so a nested object of the same name is found too.
void Collect(engine::SceneObject& object, const std::string& name, std::vector<engine::SceneObject*>& found) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == name) found.push_back(&object);
    for (engine::SceneObject* child : object.children()) Collect(*child, name, found);
}

// Results follow scene, root and child order, which lets a test speak of the first question. The
// pointers are not owned, so look objects up again after a step that may destroy them.
std::vector<engine::SceneObject*> Named(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects()) Collect(*root, name, found);
    return found;
}

// Unless exactly one object matches, the result is the number found in angle brackets, such as
// "<0>" or "<2>", so a failed comparison tells which went wrong. The match must carry a Text
// component.
std::string TextOf(const std::string& name) {
    const auto found = Named(name);
    return found.size() == 1 ? found[0]->GetComponent<engine::Text>()->text : "<" + std::to_string(found.size()) + ">";
}

// The game from boot with the real host; the desktop's support desk is the
// template the host found.
class SupportScreenTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Set before boot so that the ticket's hidden fields can pick it up; the first test looks
        // for this value.
        engine::PlatformRequests::SetDeviceModel("Desk 1");
        app::RegisterScenes(7);
        engine::SceneManager::LoadScene(app::kBootSceneName);
        // The host is not there as soon as the scene loads, so frames are stepped until both the
        // builder and its host exist, with a limit that turns a stuck boot into a failure.
        ASSERT_TRUE(StepUntil([] { return HostBuilder::Instance() && HostBuilder::Instance()->Host(); }, 2000));
        manager = HostBuilder::Instance()->Host()->ZendeskManager();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The device model is static state and would otherwise carry over into the next test.
        engine::PlatformRequests::SetDeviceModel(std::nullopt);
        EngineTest::TearDown();
    }

    // The count runs on for the whole test, so callers compare it with an earlier reading. It
    // starts at 0 in case the counter has no entry for the event yet.
    std::int32_t Interactions() const {
        std::int32_t count = 0;
        HostBuilder::Instance()->Host()->Analytics()->EventCounter()->TryGetEventCount("Screen_Interaction", count);
        return count;
    }

    // Credentials go in before the ticket opens. A failed assertion here returns from this helper
    // only; the calling test goes on and its own checks run.
    void OpenTicket() {
        manager->SetUserCredentials(std::make_shared<bfn::UserCredentials>("Ada Lovelace", "ada@example.org"));
        auto opening = manager->OpenSupportTicket();
        StepFrame();
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
    }

    std::shared_ptr<bfn::IZendeskManager> manager;
};

TEST_F(SupportScreenTest, ATicketShowsTheStoredCredentialsAndCarriesThePackagedHiddenFields) {
    OpenTicket();
    EXPECT_TRUE(manager->IsOpened());
    EXPECT_EQ(TextOf("SupportName"), "Ada Lovelace");
    EXPECT_EQ(TextOf("SupportEmail"), "ada@example.org");
    auto* desk = engine::FindObjectOfType<app::DesktopZendeskSdk>();
    ASSERT_NE(desk, nullptr);
    // Every built-in field has a line in resources/Support/CustomFields.csv.
    EXPECT_EQ(desk->InvisibleCustomFields().size(), 10u);
    // The value given to SetDeviceModel in SetUp, carried through to the ticket.
    EXPECT_EQ(desk->InvisibleCustomFields().at(5100003), "Desk 1");
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Error, "Zendesk"));
}

TEST_F(SupportScreenTest, SendReportsTheRequestAndCloseDestroysTheScreen) {
    struct Case {
        const char* button;
        int interactions;  // the request screen's, plus the send's
    };
    // Both cases run in the same booted game, so the second one also shows that the screen can be
    // opened again after a send.
    for (const Case c : {Case{"SupportSend", 2}, Case{"SupportClose", 1}}) {
        SCOPED_TRACE(c.button);
        // Read before opening, because opening the request screen already counts as one
        // interaction.
        const std::int32_t before = Interactions();
        OpenTicket();
        const auto buttons = Named(c.button);
        ASSERT_EQ(buttons.size(), 1u);
        test::Click(buttons[0]->GetComponent<engine::Button>());
        // Gives the click's effects a frame to finish before the screen is expected to be gone.
        StepFrame();
        EXPECT_EQ(Interactions(), before + c.interactions);
        EXPECT_FALSE(manager->IsOpened());
        EXPECT_TRUE(Named("DesktopSupportDesk").empty());
    }
}

TEST_F(SupportScreenTest, TheHelpCentreListsThePackagedQuestions) {
    auto opening = manager->OpenHelpCenter();
    StepFrame();
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    const auto questions = Named("HelpCentreQuestion");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0]->GetComponent<engine::Text>()->text, "How do I play a word?");
    EXPECT_EQ(Named("SupportSend").size(), 0u);
}

// The desktop screen drawn off-screen at 270 x 480 (a quarter pixel per
// reference unit), straight from the registered template.
class SupportScreenDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        engine::SdlRendererOptions options;
        options.width = 270;
        options.height = 480;
        renderer = engine::SdlRenderer::OpenOffscreen(options, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Attach();
        engine::InstallSdlImageDecoder();
        // Registration has to come first: the lookup on the next line finds the template by its
        // registered name.
        app::RegisterDesktopSupportDesk();
        const auto prefab = engine::PrefabRegistry::Find("Zendesk");
        ASSERT_TRUE(prefab);
        desk = engine::Instantiate(*prefab)->GetComponent<app::DesktopZendeskSdk>();
        ASSERT_NE(desk, nullptr);
        // Fills in the credentials when the desk reports that it has opened. The desk takes the
        // e-mail first and the name second, the reverse of UserCredentials in the fixture above.
        desk->supportOpened.Add([this] { desk->SetUserCredentials("ada@example.org", "Ada Lovelace"); });
    }
    void TearDown() override {
        // As with any drawn scene here, the base teardown comes before the renderer is released.
        EngineTest::TearDown();
        renderer.reset();
    }

    // The two counts are independent, and one pixel can add to both: (100, 20, 20) has a spread of
    // 80 and a brightest channel of 100.
    struct Counts {
        int saturated = 0;  // the buttons' colours
        int dark = 0;       // ink on the frame, or the dim beside it
    };

    // Pixels of the next frame drawn in a box of reference units around the
    // screen centre.
    Counts PixelsIn(float left, float bottom, float right, float top) {
        renderer->CaptureNextFrame();
        StepFrame();
        std::string error;
        const auto file = dataDir() / "support.png";
        EXPECT_TRUE(renderer->SaveCapture(file, error)) << error;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
        // Negative counts fail both the minimum checks and the zero checks.
        if (!picture) return {-1, -1};
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        const auto px = [](float x) { return static_cast<int>(135.0f + x * 0.25f); };
        const auto py = [](float y) { return static_cast<int>(240.0f - y * 0.25f); };
        Counts counts;
        for (int y = py(top); y < py(bottom); ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = px(left); x < px(right); ++x) {
                const int r = (row[x] >> 16) & 0xFF, g = (row[x] >> 8) & 0xFF, b = row[x] & 0xFF;
                // The spread between the strongest and weakest channel stands for colourfulness:
                // white, grey and black give about 0, while (90, 200, 80) gives 120 and counts as
                // saturated.
                const int high = std::max({r, g, b}), low = std::min({r, g, b});
                if (high - low > 70) ++counts.saturated;
                if (high < 120) ++counts.dark;
            }
        }
        return counts;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    app::DesktopZendeskSdk* desk = nullptr;
};

TEST_F(SupportScreenDrawingTest, TheTicketScreenDrawsItsFieldsAndButtonsWhereTheTemplatePutsThem) {
    desk->OpenCreateRequest("");
    // The name and e-mail lines: ink on the white frame.
    EXPECT_GT(PixelsIn(-300, 260, 300, 320).dark, 40) << "name";
    // The box is 150 by 15 pixels, so 40 dark ones out of 2250 are enough for a line of thin text.
    EXPECT_GT(PixelsIn(-300, 160, 300, 220).dark, 40) << "e-mail";
    // Send and Close: coloured buttons below them.
    EXPECT_GT(PixelsIn(-250, -330, 250, -230).saturated, 500) << "Send";
    // 125 by 25 pixels; 500 of 3125 lets the button be narrower than the box and its caption cover
    // part of it.
    EXPECT_GT(PixelsIn(-250, -490, 250, -390).saturated, 500) << "Close";
    // Between the lines and the buttons the frame is plain.
    EXPECT_EQ(PixelsIn(-300, -160, 300, -80).saturated, 0) << "between";
}

TEST_F(SupportScreenDrawingTest, WithoutCredentialsTheNameLineIsBlank) {
    // Removing the fixture's handler before opening is what leaves the credentials unset. The zero
    // below also shows that the dark pixels counted in the previous test come from the text, not
    // from the frame or the dim.
    desk->supportOpened.Clear();
    desk->OpenCreateRequest("");
    EXPECT_EQ(PixelsIn(-300, 260, 300, 320).dark, 0);
}

}  // namespace
}  // namespace lexiburst
