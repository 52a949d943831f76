/*
 * Builds the drawings that a clear preview switches on: an outline over the board, a highlight in
 * a cell and a tint on a tile's face. One object carries the outline's renderer, its shader and
 * placement controllers and the preview controller, while the highlight and tint are handed to
 * controllers that already exist. The outline's parent is shifted again each time the board's
 * cells are instantiated, so the two grids stay aligned.
 */
#include "app/gameplay_clear_preview.h"

#include <memory>
#include <string_view>

#include "engine/media/lazy_sprite_atlas.h"
#include "app/scene_object_builder.h"
#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "engine/core/log.h"
#include "engine/media/line_renderer.h"
#include "engine/media/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "engine/ui/renderer.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "presentation/effects/grid_outline_shader_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

constexpr std::string_view kAtlas = "Sprites/clear_preview";
constexpr std::string_view kDatabase = "ClearPreviewDatabase";
constexpr engine::Color kCellHighlightColor{1.0f, 0.79f, 0.25f, 0.95f};
constexpr engine::Color kTileTintColor{1.0f, 0.84f, 0.3f, 0.42f};

engine::LazySpriteAtlas& Atlas() {
    // Built on the first call and shared by all later ones, so no atlas is set up before a sprite
    // is needed.
    static engine::LazySpriteAtlas atlas{kAtlas};
    return atlas;
}

engine::SpriteRenderer* AddSprite(engine::SceneObject& parent, const char* name, std::string_view sprite,
                                  engine::Color color, int order) {
    auto* object = engine::SceneObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Atlas().Get(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
    // Starts hidden; the controller given this object decides when it shows.
    object->SetActive(false);
    return renderer;
}

std::shared_ptr<ClearPreviewVisualData> Look(std::string_view id) {
    auto look = GetVisualDataQry::Execute<ClearPreviewVisualData>(kDatabase, id);
    // A missing look is logged and passed on as null, which is why OutlineTemplate tests its look
    // before asking for the mask.
    if (!look) engine::Log::Warning("[ClearPreview] No outline look " + std::string(id));
    return look;
}

engine::LineRenderer* OutlineTemplate(engine::SceneObject& parent, const ClearPreviewVisualData* look) {
    auto* object = engine::SceneObject::Create("OutlineLine", &parent);
    // The template is only a pattern for the outline's lines, so it is kept inactive and draws
    // nothing itself.
    object->SetActive(false);
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->sortingOrder = ClearPreviewSortingOrders::Outline;
    line->sharedMaterial = std::make_shared<engine::Material>("Lexiburst/ClearPreviewOutline");
    if (look) line->sharedMaterial->SetTexture("_MainTex", look->MaskTexture());
    return line;
}

}  // namespace

void BoardOutlinePlacementCtrl::OnEnable() {
    engine::Ref<BoardOutlinePlacementCtrl> self(this);
    subscriptions() += GameEvents::BoardCellsInstantiated.Add([self] {
        if (self) self->Place();
    });
}

void BoardOutlinePlacementCtrl::Place() {
    const BoardManager* board = BoardManager::Instance();
    GridOutlineRendererCtrl* renderer = outline.Get();
    const TileCell* first = board ? board->GetCell(0, 0) : nullptr;
    // Cell (0, 0) is the reference for the shift; without it, or without an outline parent, the
    // parent stays where it was.
    if (!renderer || !renderer->OutlineParent() || !first) return;
    // Grid point (0.5, 0.5) is the middle of cell (0, 0), the point to compare with that cell's
    // own position.
    const engine::Vector3 drawn =
        GridOutlineRendererCtrl::OutlinePosition({0.5f, 0.5f}, board->Rows(), board->Columns(), 0.0f);
    const engine::Vector3 cell = first->sceneObject()->transform().position();
    // Drawn plus shift lands on the cell. If the outline draws the middle at (-2, 3) and the cell
    // is at (-1.8, 2.5), the parent goes to (0.2, -0.5). Depth is taken straight from the cell.
    renderer->OutlineParent()->transform().SetPosition({cell.x - drawn.x, cell.y - drawn.y, cell.z});
}

ClearPreviewCtrl* BuildClearPreview() {
    ClearPreviewCtrl* preview = nullptr;
    CreateObject("ClearPreview", [&preview](engine::SceneObject& o) {
        auto* visual = engine::SceneObject::Create(GridOutlineRendererCtrl::VisualParentName, &o);
        const auto l1 = Look("ClearPreviewL1");
        auto* outline = o.AddComponent<GridOutlineRendererCtrl>();
        outline->outlineParent = visual;
        // The line template takes its mask from the first look only; the second look goes to the
        // preview controller alone.
        outline->lineRendererPrefab = OutlineTemplate(o, l1.get());
        outline->lineWidth = 0.16f;
        outline->cornerVertices = 6;
        outline->normalOffset = 0.05f;
        o.AddComponent<GridOutlineShaderCtrl>()->outline = outline;
        o.AddComponent<BoardOutlinePlacementCtrl>()->outline = outline;
        preview = o.AddComponent<ClearPreviewCtrl>();
        preview->outlineRendererCtrl = outline;
        preview->visualDataL1 = l1;
        preview->visualDataL2 = Look("ClearPreviewL2");
    });
    return preview;
}

void AddCellClearHighlight(engine::SceneObject& cell) {
    auto* highlight = cell.GetComponent<CellHighlightCtrl>();
    // A cell without the controller gets no sprite, as nothing would ever switch it on.
    if (!highlight) return;
    highlight->cellHighlight =
        AddSprite(cell, "ClearHighlight", "cell_highlight", kCellHighlightColor, ClearPreviewSortingOrders::CellHighlight);
    highlight->SetColor(kCellHighlightColor);
}

void AddTileClearTint(engine::SceneObject& front, TileColourVisualCtrl& colors) {
    // The overlay field takes the sprite's object, not its renderer, so the tint is shown by
    // activating that object.
    colors.selectionPreviewOverlay =
        AddSprite(front, "ClearTint", "tile_preview_tint", kTileTintColor, ClearPreviewSortingOrders::TileTint)
            ->sceneObject();
}

}  // namespace lexiburst::app
