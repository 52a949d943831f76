/*
 * Builds the gameplay HUD at several window sizes and checks, in screen pixels, that its texts
 * keep clear of each other and of the board. The fixture loads the real fonts once per suite and
 * installs them as the text measure for each test, so layout gives the widths that are drawn. Each
 * test sets the window size first, then builds, writes long texts, forces a layout and compares
 * boxes. Screen, safe area and text measure are global state, so their order against the build
 * matters.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/gameplay_board_layout.h"
#include "app/gameplay_hud_builder.h"
#include "app/layout_check.h"
#include "engine/scene/scene_manager.h"
#include "mechanics/grid_items/mechanic_tutorial_ctrl.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/math/rect.h"
#include "engine/render_sdl/sdl_fonts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Rect;
using lexiburst::test::EngineTest;

struct WindowCase {
    int width;
    int height;
};

// GoogleTest finds this function by its name and parameter type and uses it to print the case in
// failure messages, for example 432x768.
void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.width << "x" << window.height; }

// The box a text inks on the screen, in pixels: its laid-out characters.
Rect InkBox(const engine::Text& text) {
    // A text with nothing drawn has no box and yields a zero-sized one at the origin.
    const auto box = lexiburst::app::DrawnBoxOf(*text.sceneObject());
    return box ? *box : Rect{};
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a pixel of slack on each side absorbs rounding: an inner left edge at -0.4 still counts
    // as inside an outer edge at 0.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: one spanning
    // 0 to 10 and one starting at 10 give 10 < 10, which is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Measures with the fonts the window draws with, so the boxes are the
// drawn ones.
class GameplayHudLayoutTest : public EngineTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    static void SetUpTestSuite() {
        // SDL_ttf must be initialised before any font is opened. Teardown goes the other way
        // round: the fonts are deleted before TTF_Quit.
        ASSERT_EQ(TTF_Init(), 0);
        fonts = new engine::SdlFonts();
        std::string error;
        ASSERT_TRUE(fonts->Open(engine::SdlFonts::kFontFolder, error)) << error;
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
        TTF_Quit();
    }
    void SetUp() override {
        engine::TextMetrics::SetMeasure(
            [](char32_t character, float fontSize, const std::string& font, std::uint32_t styles) {
                // The advance is scaled by the font size, so 0.5 at size 40 measures 20.
                return fonts->Advance(character, engine::SdlFonts::FaceFor(font, styles)) * fontSize;
            });
    }
    void TearDown() override {
        // The measure reads the static fonts pointer, so it is removed after each test and never
        // outlives the fonts that the suite deletes.
        engine::TextMetrics::SetMeasure(nullptr);
        EngineTest::TearDown();
    }
    static inline engine::SdlFonts* fonts = nullptr;
};

TEST_P(GameplayHudLayoutTest, TheLongestTextsFitTheSafeAreaWithoutTouching) {
    const WindowCase window = GetParam();
    // The window size is in place before the HUD is built, so the build and the first layout both
    // see it.
    engine::Screen::width = window.width;
    engine::Screen::height = window.height;
    // A notch of 5% at the top, as phones have.
    const Rect safe{0.0f, 0.0f, static_cast<float>(window.width), window.height * 0.95f};
    // Here y counts up from the bottom: a window 960 pixels high keeps 0 to 912 and loses the top
    // 48.
    engine::SafeArea::Set(safe);
    const lexiburst::app::GameplayHud hud = lexiburst::app::BuildGameplayHud();
    StepFrame();
    hud.hud->scoreText->text = "Score 88888";
    hud.levelText->text = "LVL 888";
    hud.movesText->text = "88";
    hud.currentWordText->text = "Out of moves";
    hud.coinsText->text = "88888";
    // No frame runs between writing the texts and measuring them, so the new layout has to be
    // forced here.
    engine::Canvas::ForceUpdateCanvases();

    const std::array<const engine::Text*, 5> texts{hud.hud->scoreText.Get(), hud.levelText, hud.movesText,
                                                   hud.currentWordText, hud.coinsText};
    std::vector<Rect> boxes;
    for (const engine::Text* text : texts) {
        SCOPED_TRACE(text->text);
        const Rect box = InkBox(*text);
        EXPECT_TRUE(Inside(box, safe)) << box.x << "," << box.y << " " << box.width << "x" << box.height;
        boxes.push_back(box);
    }
    // Starting j at i + 1 visits each pair once, ten pairs for five texts. A box is stored even
    // when it fails the check above, so boxes and texts keep the same indices.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i]->text << " and " << texts[j]->text;
}

// A mechanic's one-time text shows while the player looks for a first word
// through the mechanic's tiles: it must leave the board's top row in sight.
using GameplayHudTutorialTextTest = GameplayHudLayoutTest;

TEST_P(GameplayHudTutorialTextTest, TheMechanicTutorialTextLeavesTheBoardsTopRowClear) {
    const WindowCase window = GetParam();
    engine::Screen::width = window.width;
    engine::Screen::height = window.height;
    engine::SafeArea::Clear();
    lexiburst::app::BuildGameplayHud();
    // The first mechanic levels' boards: five by five.
    const auto layout = lexiburst::app::BuildGameplayBoardLayout(lexiburst::app::BoardBox(5, 5), {});
    StepFrame();
    auto* tutorial = engine::FindObjectOfType<lexiburst::MechanicTutorialCtrl>();
    ASSERT_TRUE(tutorial && tutorial->text);
    // No level is played here, so the text's parent is switched on and the message written by
    // hand.
    tutorial->textParent->SetActive(true);
    tutorial->text->text = "Blocked cells hold no letter: trace your words around them.";
    engine::Canvas::ForceUpdateCanvases();

    const auto corners = tutorial->text->rectTransform()->GetWorldCorners();
    // Cells are one unit square, the top row's centred at y = 5.
    const engine::Vector3 topLeft = layout.camera->WorldToScreenPoint({-0.5f, 5.5f, 0.0f});
    const engine::Vector3 bottomRight = layout.camera->WorldToScreenPoint({4.5f, 4.5f, 0.0f});
    const Rect topRow{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    const Rect textBox{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    // Trimming half a pixel from every side keeps a text that just touches the row from counting
    // as an overlap.
    const Rect inset{textBox.x + 0.5f, textBox.y + 0.5f, textBox.width - 1.0f, textBox.height - 1.0f};
    EXPECT_FALSE(Overlap(inset, topRow)) << "the text spans " << textBox.x << "," << textBox.y << " "
                                         << textBox.width << "x" << textBox.height << ", the top row "
                                         << topRow.x << "," << topRow.y << " " << topRow.width << "x"
                                         << topRow.height;
    EXPECT_LE(corners[2].y, static_cast<float>(window.height)) << "and stays on the screen";
    EXPECT_GE(corners[0].y, 0.0f);
    EXPECT_LE(corners[2].x, static_cast<float>(window.width));
}

// In a landscape window the text stands in the column beside the board.
INSTANTIATE_TEST_SUITE_P(Windows, GameplayHudTutorialTextTest,
                         ::testing::Values(WindowCase{432, 768}, WindowCase{540, 960}, WindowCase{1080, 1920},
                                           WindowCase{1280, 720}, WindowCase{960, 540}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             // Parameter names must be unique and may hold only letters, digits
                             // and underscores, hence the plain "432x768" form.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Three portrait windows of 9:16 and two landscape ones of 16:9, so that both arrangements of the
// HUD are measured.
INSTANTIATE_TEST_SUITE_P(Windows, GameplayHudLayoutTest,
                         ::testing::Values(WindowCase{432, 768}, WindowCase{540, 960}, WindowCase{1080, 1920},
                                           WindowCase{960, 540}, WindowCase{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
