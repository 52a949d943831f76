/*
 * Drives a clear preview on a small board and checks what it leaves on the cells: highlight order,
 * underlay, tint, score texts, z lift, outline and the calls mechanics receive. Scene tests hand
 * the preview a word or a set of cells, read the result back through the fixture's helpers, then
 * often hide it and look for the resting state. Config changes go in after SetUp and before
 * BuildBoard. The board must exist before a word can be made, because words are built from its
 * cells. A table test checks the static cell rules on bare cell data, without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/events/game_events.h"
#include "board/model/played_word_data_model.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/ui/material.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/board/use_word_game_config.h"

namespace lexiburst {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A 3 × 3 board of letters "abc / def / ghi" with a clear preview whose
// outline draws from a template with a material, and a highlight sprite
// under every cell.
class ClearPreviewTest : public test::BoardSceneTest {
protected:
    // The fixture keeps the config by pointer, so a test can still flip a flag or drop the whole
    // preview config after this has run. Both tints start switched on; a test that expects none
    // must change that first.
    void SetUp() override {
        BoardSceneTest::SetUp();
        config = std::make_shared<TileClearPreviewConfigDataModel>();
        config->enabled = true;
        config->useOverlayTinting = true;
        config->useUnderlayTinting = true;
        wordGameConfig = std::make_shared<WordGameConfigDataModel>();
        wordGameConfig->tileClearPreviewConfig = config;
        test::UseWordGameConfig(wordGameConfig);
    }

    // Pass false when BuildPreview has already run, since a second call would point `outline` and
    // `preview` at new components. By default the preview is in place before LevelInitialised is
    // raised.
    void BuildBoard(bool withPreviewFirst = true) {
        if (withPreviewFirst) BuildPreview();
        StartingBoardDataModel board;
        const std::string letters = "abcdefghi";
        // The index gives both cell and letter: i = 5 lands on row 5 / 3 = 1, column 5 % 3 = 2,
        // with the letter "f".
        for (int i = 0; i < 9; ++i) board.board.cells.push_back(ConfigCell(i / 3, i % 3, letters.substr(i, 1)));
        SetLevel(3, 3, board);
        GameEvents::LevelInitialised.Raise();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The sprites come last because they hang under the level's cells, which Cell()
                // can look up only once the level is set. They start inactive, so a cell begins
                // without its underlay.
                auto* sprite = engine::SceneObject::Create("Highlight", Cell(row, column)->sceneObject())
                                   ->AddComponent<engine::SpriteRenderer>();
                sprite->sceneObject()->SetActive(false);
                Cell(row, column)->CellHighlightCtrl()->cellHighlight = sprite;
            }
        }
    }

    void BuildPreview() {
        auto* object = engine::SceneObject::Create("ClearPreview");
        // Held inactive until the template line, the outline and both looks are assigned, then
        // activated and stepped one frame. The outline's start needs its template by then, and
        // tests compare drawn lines with the material copy made there.
        object->SetActive(false);
        auto* templateObject = engine::SceneObject::Create("OutlineLine", object);
        templateObject->SetActive(false);
        auto* line = templateObject->AddComponent<engine::LineRenderer>();
        line->sharedMaterial = std::make_shared<engine::Material>("Outline");
        outline = object->AddComponent<GridOutlineRendererCtrl>();
        outline->lineRendererPrefab = line;
        preview = object->AddComponent<ClearPreviewCtrl>();
        preview->outlineRendererCtrl = outline;
        preview->visualDataL1 = Look("L1", 1.0f);
        preview->visualDataL2 = Look("L2", 2.0f);
        object->SetActive(true);
        StepFrame();  // the outline copies its material on start
    }

    // The two looks differ in tileAmount, so the outline material later tells which one was
    // applied. The flip is switched on so that its arrival in the material can be seen as 1.0.
    static std::shared_ptr<ClearPreviewVisualData> Look(std::string id, float tileAmount) {
        auto look = std::make_shared<ClearPreviewVisualData>();
        look->visualID = std::move(id);
        look->tileAmount = tileAmount;
        look->flipScrollDirection = true;
        return look;
    }

    // Path cells supply both the path and the letters, so kFive spells "abcfe". Extra cells add no
    // letter and so leave the word's length alone; they are merely listed as cleared along with
    // it.
    std::shared_ptr<PlayedWordDataModel> Word(const Cells& path, const Cells& extra = {}) const {
        auto word = std::make_shared<PlayedWordDataModel>();
        for (const auto& [row, column] : path) {
            word->wordPath.push_back(Cell(row, column)->Data());
            word->word += LetterAt(row, column);
        }
        for (const auto& [row, column] : extra) word->extraClearedCells.push_back(Cell(row, column)->Data());
        return word;
    }

    // Keeps the given order, so a comparison with GetCellsToHighlight checks the sequence as well
    // as the membership.
    std::vector<TileCell*> At(const Cells& cells) const {
        std::vector<TileCell*> result;
        for (const auto& [row, column] : cells) result.push_back(Cell(row, column));
        return result;
    }

    // Returns coordinates in the preview's own order, which makes a comparison with kFive
    // order-sensitive. Entries are dereferenced without a check, so the highlighted cells must
    // still exist when this is called.
    Cells Highlighted() const {
        Cells cells;
        for (const auto& ref : preview->HighlightedCells()) cells.emplace_back(ref->Row, ref->Column);
        return cells;
    }

    bool Underlaid(int row, int column) const { return Cell(row, column)->CellHighlightCtrl()->IsHighlighted(); }
    bool Tinted(int row, int column) const { return TileAt(row, column)->TileColourVisualCtrl()->PreviewTintActive(); }
    bool ShowsScore(int row, int column) const { return TileAt(row, column)->LetterController()->ScoreTextsActive(); }
    // Local z, where the lift shows as a drop of 2: a cell resting at 0 is expected at -2 while
    // previewed.
    float Z(int row, int column) const { return Cell(row, column)->sceneObject()->transform().localPosition.z; }

    // A path that turns at the end of the top row and comes back along the middle one. Five
    // letters is the shortest length that previews here; neighbours in the path share a side, so
    // the outline is a single line.
    static const Cells kFive;
    std::shared_ptr<TileClearPreviewConfigDataModel> config;
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    // Both belong to scene objects and stay null until BuildPreview has run.
    GridOutlineRendererCtrl* outline = nullptr;
    ClearPreviewCtrl* preview = nullptr;
};

const Cells ClearPreviewTest::kFive{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}};

TEST_F(ClearPreviewTest, AFiveLetterWordTintsLiftsScoresAndOutlinesItsCells) {
    BuildBoard();
    preview->ShowPreview(Word(kFive));

    EXPECT_EQ(Highlighted(), kFive);
    for (const auto& [row, column] : kFive) {
        EXPECT_TRUE(Underlaid(row, column));
        EXPECT_TRUE(Tinted(row, column));
        EXPECT_TRUE(ShowsScore(row, column));
        EXPECT_FLOAT_EQ(Z(row, column), -2.0f);
    }
    // (2, 2) and (1, 0) border the path without being on it, so an effect that spreads to
    // neighbours would fail here.
    EXPECT_FALSE(Underlaid(2, 2));
    EXPECT_FALSE(Tinted(1, 0));
    EXPECT_FLOAT_EQ(Z(1, 0), 0.0f);
    ASSERT_EQ(outline->LineRenderers().size(), 1u) << "one outline around the joined cells";
    // Drawn lines must share the runtime copy, as the look's values are read from that material
    // and not from the template's.
    EXPECT_EQ(outline->LineRenderers()[0]->sharedMaterial, outline->RuntimeMaterial());

    preview->HidePreview();
    EXPECT_TRUE(preview->HighlightedCells().empty());
    EXPECT_TRUE(outline->LineRenderers().empty());
    for (const auto& [row, column] : kFive) {
        EXPECT_FALSE(Underlaid(row, column));
        EXPECT_FALSE(Tinted(row, column));
        EXPECT_FALSE(ShowsScore(row, column));
        EXPECT_FLOAT_EQ(Z(row, column), 0.0f);
    }
}

TEST_F(ClearPreviewTest, AFourLetterWordPreviewsNothingAndRemovesThePreviousPreview) {
    BuildBoard();
    preview->ShowPreview(Word(kFive));
    ASSERT_FALSE(preview->HighlightedCells().empty());

    // One letter below the minimum. Showing such a word still takes down the five-cell preview
    // before it, so the caller needs no separate hide.
    preview->ShowPreview(Word({{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
    // A word that is too short yields no value at all, which is distinct from an empty list of
    // cells.
    EXPECT_FALSE(preview->GetCellsToHighlight(*Word({{0, 0}, {0, 1}, {0, 2}, {1, 2}})).has_value());
    EXPECT_TRUE(preview->HighlightedCells().empty());
    EXPECT_TRUE(outline->LineRenderers().empty());
    EXPECT_FLOAT_EQ(Z(0, 0), 0.0f);
}

TEST_F(ClearPreviewTest, TheLookFollowsTheWordLength) {
    BuildBoard();
    struct Case {
        int letters;
        const char* look;
    };
    // Covers both sides of the boundary at seven letters: 5 and 6 take the first look, 7 and 9 the
    // second. Nothing is hidden between rounds, so each show has to replace the cells and material
    // values of the one before.
    for (const Case& c : {Case{5, "L1"}, Case{6, "L1"}, Case{7, "L2"}, Case{9, "L2"}}) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(preview->GetVisualDataForWordLength(c.letters)->visualID, c.look);
        Cells path;
        // Walks the board in a snake so that successive cells stay adjacent. Odd rows run
        // backwards: i = 3 gives row 1, column 2 - 0 = 2, directly below (0, 2) where i = 2 ended.
        for (int i = 0; i < c.letters; ++i) path.emplace_back(i / 3, (i / 3) % 2 ? 2 - i % 3 : i % 3);
        preview->ShowPreview(Word(path));
        const engine::Material& material = *outline->RuntimeMaterial();
        EXPECT_FLOAT_EQ(material.GetFloat("_TileAmount"), c.letters < 7 ? 1.0f : 2.0f);
        // Look() sets neither the speed, the intensity nor the screen axis, so these three
        // expectations do not depend on the test's own looks.
        EXPECT_FLOAT_EQ(material.GetFloat("_ScrollSpeed"), 0.25f);
        EXPECT_FLOAT_EQ(material.GetFloat("_GradientIntensity"), 1.0f);
        EXPECT_FLOAT_EQ(material.GetFloat("_FlipScreenAxis"), -1.0f);
        EXPECT_FLOAT_EQ(material.GetFloat("_FlipScrollDirection"), 1.0f);
        EXPECT_EQ(Highlighted().size(), static_cast<std::size_t>(c.letters));
    }
}

// The first row of flags is the set-up and the second the expected answers, in the order the table
// fills them. Adding or moving a field shifts the meaning of the positional values below.
struct CellRuleCase {
    const char* name;
    bool prevent, force, preventTint, preventScore, hasTile;
    bool preview, tint, score;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const CellRuleCase& c, std::ostream* os) { *os << c.name; }

class ClearPreviewCellRulesTest : public ::testing::TestWithParam<CellRuleCase> {};

// The table amounts to three rules. A cell previews if forced, or if it has a tile and is not
// prevented. It is tinted if it has a tile or is forced, unless tinting is prevented, which force
// does not override. It shows a score if it has a tile and scoring is not prevented; force cannot
// supply the missing tile, as "forcedEmpty" shows.
TEST_P(ClearPreviewCellRulesTest, ForceWinsForThePreviewAndPreventTintingWinsForTheTint) {
    const CellRuleCase& c = GetParam();
    auto cell = std::make_shared<TileCellData>();
    if (c.hasTile) cell->SetTileData(std::make_shared<TileData>());
    auto mechanic = std::make_shared<MechanicValueDataModel>(MechanicType::Box);
    mechanic->value = 1;
    if (c.prevent) GenerateMechanicDataContainerQry::AddComponent<PreventClearPreviewMechanicComponent>(*mechanic);
    if (c.force) GenerateMechanicDataContainerQry::AddComponent<ForceClearPreviewMechanicComponent>(*mechanic);
    if (c.preventTint)
        GenerateMechanicDataContainerQry::AddComponent<PreventClearPreviewTintingMechanicComponent>(*mechanic);
    if (c.preventScore) GenerateMechanicDataContainerQry::AddComponent<PreventClearScoreMechanicComponent>(*mechanic);
    // On the tile when there is one, else on the cell: both count.
    if (c.hasTile)
        cell->tileData->tileMechanics().Add(mechanic);
    else
        cell->cellMechanics().Add(mechanic);

    EXPECT_EQ(ClearPreviewCtrl::IsValidPreviewCell(cell.get()), c.preview);
    EXPECT_EQ(ClearPreviewCtrl::IsValidCellToTint(cell.get()), c.tint);
    EXPECT_EQ(ClearPreviewCtrl::IsValidCellToShowScore(cell.get()), c.score);
}

// The case name becomes the end of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClearPreviewCellRulesTest,
    ::testing::Values(CellRuleCase{"plain", false, false, false, false, true, true, true, true},
                      CellRuleCase{"empty", false, false, false, false, false, false, false, false},
                      CellRuleCase{"prevented", true, false, false, false, true, false, true, true},
                      CellRuleCase{"forced", false, true, false, false, true, true, true, true},
                      CellRuleCase{"forcedEmpty", false, true, false, false, false, true, true, false},
                      CellRuleCase{"preventedAndForced", true, true, false, false, true, true, true, true},
                      CellRuleCase{"tintPrevented", false, false, true, false, true, true, false, true},
                      CellRuleCase{"tintPreventedAndForced", false, true, true, false, true, true, false, true},
                      CellRuleCase{"scorePrevented", false, false, false, true, true, true, true, false}),
    [](const ::testing::TestParamInfo<CellRuleCase>& info) { return std::string(info.param.name); });

// The three rules are static and accept a null cell, answering false instead of dereferencing it.
TEST(ClearPreviewNoCellTest, NoDataPassesNoRule) {
    EXPECT_FALSE(ClearPreviewCtrl::IsValidPreviewCell(nullptr));
    EXPECT_FALSE(ClearPreviewCtrl::IsValidCellToTint(nullptr));
    EXPECT_FALSE(ClearPreviewCtrl::IsValidCellToShowScore(nullptr));
}

TEST_F(ClearPreviewTest, APreventedPathCellIsLeftOutUnlessAlsoForcedAndExtraCellsFollowThePath) {
    BuildBoard();
    // The block sits on the tile and the later force on the cell, so the two rules have to be
    // weighed across both containers.
    Cell(0, 1)->Data()->tileData->tileMechanics().Add(
        test::Mechanic<PreventClearPreviewMechanicComponent>(MechanicType::Box, 1));
    const auto word = Word(kFive, {{2, 0}, {2, 2}});
    // Leaving out (0, 1) leaves four path cells, yet the word still previews: the minimum counts
    // letters, not the cells that remain.
    EXPECT_EQ(preview->GetCellsToHighlight(*word), At({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 0}, {2, 2}}));

    Cell(0, 1)->Data()->cellMechanics().Add(test::Mechanic<ForceClearPreviewMechanicComponent>(MechanicType::Ice, 1));
    EXPECT_EQ(preview->GetCellsToHighlight(*word), At({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 0}, {2, 2}}));
    preview->ShowPreview(word);
    // (2, 0) touches (1, 1) and (2, 2) touches (1, 2): one chain round them all.
    ASSERT_EQ(outline->LineRenderers().size(), 1u);
    // Seven cells have 7 * 4 = 28 sides. Six pairs are neighbours and hide two sides each, leaving
    // 28 - 12 = 16. One position per side means straight runs are not merged. (2, 0) meets (1, 1)
    // at a corner only, and the line still passes through it unbroken.
    EXPECT_EQ(outline->LineRenderers()[0]->positionCount(), 16) << "every one of the sixteen outer sides";
}

TEST_F(ClearPreviewTest, TintsFollowTheConfigYetTheHideAlwaysSwitchesTheUnderlayOff) {
    config->useUnderlayTinting = false;
    config->useOverlayTinting = false;
    BuildBoard();
    Cell(0, 0)->CellHighlightCtrl()->SetHighlight(true);  // switched on by someone else
    preview->ShowPreview(Word(kFive));
    EXPECT_FALSE(Underlaid(0, 1));
    EXPECT_FALSE(Tinted(0, 1));
    // Score texts do not hang on either tint flag.
    EXPECT_TRUE(ShowsScore(0, 1));

    // (0, 0) is on the path, so the hide clears its underlay even though this preview, with
    // underlays off, never lit it.
    preview->HidePreview();
    EXPECT_FALSE(Underlaid(0, 0));
}

TEST_F(ClearPreviewTest, ShowingTwiceLiftsOnceAndTheHideRestoresEveryZ) {
    BuildBoard();
    // A resting z other than 0 tells restoring the old value from resetting to zero.
    Cell(0, 1)->sceneObject()->transform().localPosition = {1.0f, 3.0f, 0.5f};
    preview->ShowPreview(Word(kFive));
    // Lifting from the already lifted position would give 0.5 - 4 = -3.5; the expected -1.5 shows
    // that the resting z survives a repeated show.
    preview->ShowPreview(Word(kFive));
    EXPECT_FLOAT_EQ(Z(0, 1), 0.5f - 2.0f);
    // (0, 1) is in both sets and (0, 0) only in the old one, which must therefore drop back as the
    // new set appears.
    preview->ShowCells(At({{0, 1}, {2, 2}}));
    EXPECT_FLOAT_EQ(Z(0, 0), 0.0f);
    preview->HidePreview();
    EXPECT_FLOAT_EQ(Z(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Z(2, 2), 0.0f);
}

TEST_F(ClearPreviewTest, ADisabledConfigIgnoresWordsButStillPreviewsAGivenSet) {
    config->enabled = false;
    BuildBoard();
    preview->ShowPreview(Word(kFive));
    EXPECT_TRUE(preview->HighlightedCells().empty());
    EXPECT_TRUE(outline->LineRenderers().empty());

    // Three cells are fewer than any word that previews, so a given set passes by both the enabled
    // flag and the length rule.
    preview->ShowCells(At({{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Highlighted(), (Cells{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(outline->LineRenderers().size(), 1u);
}

TEST_F(ClearPreviewTest, WithoutAConfigTheDefaultsPreviewFromFiveLettersWithoutTints) {
    // With no config record, Config() still returns a usable object holding the defaults checked
    // below.
    wordGameConfig->tileClearPreviewConfig = nullptr;
    BuildBoard();
    EXPECT_TRUE(preview->Config().enabled);
    EXPECT_FALSE(preview->Config().useOverlayTinting);
    EXPECT_EQ(preview->Config().previewLevel1RequiredWordLength, 5);
    EXPECT_EQ(preview->Config().previewLevel2RequiredWordLength, 7);
    preview->ShowPreview(Word(kFive));
    EXPECT_EQ(Highlighted(), kFive);
    EXPECT_FALSE(Tinted(0, 0));
}

TEST_F(ClearPreviewTest, TheMechanicsOfCellAndTileHearTheHighlightThenItsEnd) {
    BuildBoard();
    TileCell* cell = Cell(0, 0);
    cell->Data()->cellMechanics().Add(test::Mechanic<>(MechanicType::Ice, 1));
    cell->Data()->cellMechanics().Add(test::Mechanic<>(MechanicType::Multiplier, 0));  // spent: not told
    cell->Item()->TileData()->tileMechanics().Add(test::Mechanic<>(MechanicType::Box, 2));
    test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Ice, "ice");
    // The spent multiplier gets a controller as well, so its absence from the log comes from its
    // value of 0 and not from a missing listener.
    test::AddController(*cell->CellMechanicsCtrl(), MechanicType::Multiplier, "multiplier");
    test::AddController(*cell->Item()->TileMechanicsCtrl(), MechanicType::Box, "box");
    // Drops whatever the set-up logged, so that the comparison sees just the show and the hide.
    test::TilesLog().clear();

    preview->ShowPreview(Word(kFive));
    preview->HidePreview();
    // The order is part of the check: the cell's mechanics hear of the change before the tile's,
    // both on the way in and on the way out.
    EXPECT_EQ(test::TilesLog(), (std::vector<std::string>{"ice.OnCellHighlightedForClear(on)",
                                                           "box.OnTileHighlightedForClear(on)",
                                                           "ice.OnCellHighlightedForClear(off)",
                                                           "box.OnTileHighlightedForClear(off)"}));
}

TEST_F(ClearPreviewTest, CellsBeforeTheBoardOrOffItsGridAreSkipped) {
    BuildPreview();
    TileCell* loose = test::MakeCell(0, 0);
    preview->ShowCells({loose});
    EXPECT_TRUE(preview->HighlightedCells().empty()) << "no grid yet";
    EXPECT_TRUE(outline->LineRenderers().empty());

    // Keeps the preview built above, so the same component goes from having no grid to having one.
    BuildBoard(false);
    TileCell* outside = test::MakeCell(5, 1);
    // Row 5 lies beyond the three rows. The cell is dropped from the set without being lifted,
    // while the valid cell beside it is still previewed.
    outside->Row = 5;
    outside->Column = 1;
    preview->ShowCells({outside, Cell(2, 1)});
    EXPECT_EQ(Highlighted(), (Cells{{2, 1}}));
    EXPECT_FLOAT_EQ(outside->sceneObject()->transform().localPosition.z, 0.0f);
}

TEST_F(ClearPreviewTest, ACellDestroyedWhilePreviewedIsSkippedByTheHide) {
    BuildBoard();
    preview->ShowPreview(Word(kFive));
    // Destroyed at once rather than at the end of the frame, so the hide on the next line already
    // meets a dead cell. It must pass over it and still lower the others, such as (0, 0).
    engine::DestroyImmediate(Cell(0, 1)->sceneObject());
    preview->HidePreview();
    EXPECT_TRUE(preview->HighlightedCells().empty());
    EXPECT_FLOAT_EQ(Z(0, 0), 0.0f);
}

}  // namespace
}  // namespace lexiburst
