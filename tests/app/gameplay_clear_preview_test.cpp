/*
 * Builds the gameplay scene's clear preview over a test board and checks where its outlines lie,
 * which packaged looks and settings it uses, and how the cells' highlights start out. SetUp swaps
 * in the scene's own cell and tile templates before any level is made. A test then calls SetLevel,
 * raises LevelInitialised where the board has to be laid out, and compares the world positions of
 * line points with those of the cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/gameplay_clear_preview.h"
#include "app/gameplay_tile_templates.h"
#include "app/visual_database_holder.h"
#include "board/events/game_events.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/ui/material.h"
#include "foundation/config/game_settings_config_service.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "tests/board/manager/board_manager_test_helpers.h"

namespace lexiburst {
namespace {

// The gameplay scene's preview over a board of the scene's own cells and
// tiles, on the packaged settings and looks.
class GameplayClearPreviewTest : public test::BoardSceneTest {
protected:
    void SetUp() override {
        BoardSceneTest::SetUp();
        engine::InstallSdlImageDecoder();  // the looks' images are read from the packed art
        // The packaged settings are chosen before the preview is built, and a later test checks
        // their values.
        GameSettingsConfigService::ConfigService().UseOfflineConfig();
        app::AddVisualDatabaseHolder();
        // Templates must be replaced before SetLevel, which makes the board the tests look at.
        manager->tileCellTemplate = app::GameplayCellTemplate();
        pool->poolConfig->template_ = app::GameplayTileTemplate();
        preview = app::BuildClearPreview();
        StepFrame();
    }

    // Where the middle of a line's points is in the world.
    static engine::Vector3 CenterOf(const engine::LineRenderer& line) {
        engine::Vector3 sum;
        // Points are local to the line's object, so each is carried into world space before it is
        // added.
        for (const engine::Vector3& p : line.GetPositions()) sum = sum + line.sceneObject()->transform().TransformPoint(p);
        // The plain average is the middle only if the points are spread evenly. The corners of a
        // unit square give (0.5, 0.5), but repeating the corner (0, 0) to close the loop would
        // give (0.4, 0.4). A line without points would divide by zero.
        return sum * (1.0f / static_cast<float>(line.positionCount()));
    }

    ClearPreviewCtrl* preview = nullptr;
};

TEST_F(GameplayClearPreviewTest, TheOutlineOfOneCellSitsOnThatCellOfASixByFiveBoard) {
    // Six rows and five columns differ, so swapped axes would show up as misplaced outlines.
    SetLevel(6, 5);
    GameEvents::LevelInitialised.Raise();
    ASSERT_EQ(manager->Rows(), 6);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            TileCell* cell = Cell(row, column);
            preview->ShowCells({cell});
            const auto& lines = preview->outlineRendererCtrl->LineRenderers();
            // After each of the 30 cells there is still a single line, so showing a cell replaces
            // the previous outline rather than adding to it.
            ASSERT_EQ(lines.size(), 1u);
            const engine::Vector3 center = CenterOf(*lines[0]);
            const engine::Vector3 at = cell->sceneObject()->transform().position();
            EXPECT_NEAR(center.x, at.x, 1e-4f);
            EXPECT_NEAR(center.y, at.y, 1e-4f);
        }
    }
}

TEST_F(GameplayClearPreviewTest, AComboOutlineFramesTheWholeBoard) {
    // Set up as the scene's combo effects are: the lines go under a child
    // named "VisualParent".
    auto* effect = engine::SceneObject::Create("BlueNeon");
    // The effect stays off until its child exists and its outline reference is set, so its
    // components first become active fully wired.
    effect->SetActive(false);
    engine::SceneObject::Create(ComboMilestoneCtrl::VisualParentName, effect);
    auto* outline = effect->AddComponent<GridOutlineRendererCtrl>();
    effect->AddComponent<app::BoardOutlinePlacementCtrl>()->outline = outline;
    effect->SetActive(true);
    // The level is announced after the effect is switched on, so the placement component is active
    // when the board is laid out.
    SetLevel(6, 5);
    GameEvents::LevelInitialised.Raise();

    outline->ShowEdges(ComboMilestoneCtrl::BoardOutlineGrid());
    ASSERT_EQ(outline->LineRenderers().size(), 1u);
    const engine::LineRenderer& line = *outline->LineRenderers()[0];
    // The limits start far outside the board, so the first point replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const engine::Vector3& p : line.GetPositions()) {
        const engine::Vector3 world = line.sceneObject()->transform().TransformPoint(p);
        minX = std::min(minX, world.x);
        maxX = std::max(maxX, world.x);
        minY = std::min(minY, world.y);
        maxY = std::max(maxY, world.y);
    }
    const engine::Vector3 topLeft = Cell(0, 0)->sceneObject()->transform().position();
    const engine::Vector3 bottomRight = Cell(5, 4)->sceneObject()->transform().position();
    // Cell positions are centres, so the frame lies half a unit further out. Row 0 is at the top,
    // which is why the largest y comes from the top left cell and the smallest from row 5.
    EXPECT_NEAR(minX, topLeft.x - 0.5f, 1e-4f);
    EXPECT_NEAR(maxY, topLeft.y + 0.5f, 1e-4f);
    EXPECT_NEAR(maxX, bottomRight.x + 0.5f, 1e-4f);
    EXPECT_NEAR(minY, bottomRight.y - 0.5f, 1e-4f);
}

TEST_F(GameplayClearPreviewTest, ThePackagedLooksAndSettingsPreviewWithBothTints) {
    EXPECT_TRUE(preview->Config().enabled);
    EXPECT_TRUE(preview->Config().useOverlayTinting);
    EXPECT_TRUE(preview->Config().useUnderlayTinting);
    // These two lengths come from the packaged settings, so changing them there means changing
    // them here.
    EXPECT_EQ(preview->Config().previewLevel1RequiredWordLength, 5);
    EXPECT_EQ(preview->Config().previewLevel2RequiredWordLength, 7);
    ASSERT_TRUE(preview->visualDataL1 && preview->visualDataL2);
    for (const auto* look : {preview->visualDataL1.get(), preview->visualDataL2.get()}) {
        SCOPED_TRACE(look->visualID);
        // Fatal checks, because the lines below read through both textures.
        ASSERT_TRUE(look->MaskTexture());
        ASSERT_TRUE(look->GradientTexture());
        EXPECT_EQ(look->GradientTexture()->width, 256);
        EXPECT_EQ(look->MaskTexture()->height, 64);
    }
    // One pixel at the same place in both gradients is enough to tell the looks apart.
    EXPECT_NE(preview->visualDataL1->GradientTexture()->GetPixel(10, 4),
              preview->visualDataL2->GradientTexture()->GetPixel(10, 4))
        << "the two looks differ";
    ASSERT_TRUE(preview->outlineRendererCtrl->RuntimeMaterial());
    EXPECT_TRUE(preview->outlineRendererCtrl->RuntimeMaterial()->GetTexture("_MainTex"));
}

TEST_F(GameplayClearPreviewTest, TheCellsCarryTheirHighlightSpriteSwitchedOff) {
    SetLevel(2, 2);
    GameEvents::LevelInitialised.Raise();
    const CellHighlightCtrl* highlight = Cell(1, 1)->CellHighlightCtrl();
    ASSERT_TRUE(highlight && highlight->cellHighlight);
    EXPECT_TRUE(highlight->cellHighlight->sprite);
    // activeSelf reads the object's own switch, so a parent that happens to be inactive could not
    // make this pass.
    EXPECT_FALSE(highlight->cellHighlight->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace lexiburst
