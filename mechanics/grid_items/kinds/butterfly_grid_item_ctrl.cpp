/*
 * Ties the butterfly value held by a tile to a body that moves independently, joining the two by
 * guid through ButterflyOrchestrator. A refresh hands the orchestrator this controller, and
 * RefreshButterflyDisplay points the body at this tile. Played words and discards register the
 * butterfly with BoardGenerator for a new place, while a clear withdraws it and sends the body to
 * the HUD. The handlers look the value up afresh, so a tile without a butterfly is passed over.
 */
#include "mechanics/grid_items/kinds/butterfly_grid_item_ctrl.h"

#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "mechanics/butterfly/butterfly_ctrl.h"
#include "mechanics/butterfly/butterfly_orchestrator.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/reposition_mechanic_components.h"

namespace lexiburst {

std::shared_ptr<MechanicValueDataModel> ButterflyGridItemCtrl::Butterfly() const {
    return GetValuesForMechanic(false, true).second;
}

std::string ButterflyGridItemCtrl::ButterflyGuid() const {
    const auto butterfly = Butterfly();
    const auto* guid = butterfly ? butterfly->GetComponent<GuidMechanicComponent>() : nullptr;
    return guid ? guid->Guid : std::string();
}

ButterflyCtrl* ButterflyGridItemCtrl::ActiveBody() const {
    const std::string guid = ButterflyGuid();
    const ButterflyOrchestrator* orchestrator = ButterflyOrchestrator::Instance();
    return guid.empty() || !orchestrator ? nullptr : orchestrator->GetExistingButterflyOnly(guid);
}

// Both flags are ignored because Butterfly() reads the tile's value and not the cell's.
void ButterflyGridItemCtrl::RefreshDisplay(bool /*includeCell*/, bool /*includeTile*/) {
    const std::string guid = ButterflyGuid();
    const bool has = Butterfly() != nullptr;
    if (engine::Text* text = debugText.Get()) text->text = has ? guid : std::string();
    SetActive(has);
    // A butterfly without a guid still shows the item but has no key to reach a body by.
    if (!has || guid.empty()) return;
    if (ButterflyOrchestrator* orchestrator = ButterflyOrchestrator::Instance())
        orchestrator->AddButterflyRefresh(guid, this);
}

void ButterflyGridItemCtrl::RefreshButterflyDisplay(const std::string& guid) {
    if (engine::Text* text = debugText.Get()) text->text = guid;
    ButterflyOrchestrator* orchestrator = ButterflyOrchestrator::Instance();
    ButterflyCtrl* body = orchestrator ? orchestrator->GetButterfly(guid) : nullptr;
    engine::SceneObject* target = butterflyTarget ? butterflyTarget.Get() : sceneObject();
    if (!body || !target) return;
    // The move is requested on each call; the comparison just keeps the log to real changes of
    // target.
    if (body->Target() != &target->transform()) {
        const TileCell* at = cell();
        engine::Log::Info("[Butterfly] " + guid + " flies to " +
                          (at ? "row " + std::to_string(at->Row) + ", column " + std::to_string(at->Column)
                              : std::string("a tile")));
    }
    body->MoveToTarget(&target->transform());
}

void ButterflyGridItemCtrl::OnPlayedWordStarted() {
    const auto butterfly = Butterfly();
    if (!butterfly) return;
    auto* afterMoves = butterfly->GetComponent<RepositionAfterMovesMechanicComponent>();
    if (!afterMoves) return;
    // With MovesLeft at 2, the first word brings it to 1 and stops here; the second brings it to
    // 0, resets it and registers the butterfly.
    --afterMoves->MovesLeft;
    if (afterMoves->MovesLeft > 0) return;
    afterMoves->ResetMovesLeft();
    // The source is a copy taken after the reset, so it carries the fresh count and later
    // countdowns don't alter it.
    if (auto* data = butterfly->GetComponent<RepositionDataMechanicComponent>())
        data->source = std::make_shared<RepositionAfterMovesMechanicComponent>(*afterMoves);
    if (BoardGenerator* generator = BoardGenerator::Instance()) generator->RegisterMechanicToReposition(butterfly);
}

void ButterflyGridItemCtrl::OnTryTileClear() {
    const auto butterfly = Butterfly();
    const std::string guid = ButterflyGuid();
    ButterflyOrchestrator* orchestrator = ButterflyOrchestrator::Instance();
    if (!butterfly || guid.empty() || !orchestrator) return;
    ButterflyCtrl* body = orchestrator->GetExistingButterflyOnly(guid);
    if (!body) return;
    // A word start may have registered this butterfly already; it is withdrawn so that a collected
    // one isn't left waiting for a new place.
    if (BoardGenerator* generator = BoardGenerator::Instance()) generator->DeregisterMechanicToReposition(butterfly);
    orchestrator->RemoveActiveButterfly(guid);
    body->ChangeToFlyToHud();
}

void ButterflyGridItemCtrl::OnTileHighlightedForClear(bool isHighlighted) {
    if (ButterflyCtrl* body = ActiveBody()) body->OnTileHighlightedForClear(isHighlighted);
}

void ButterflyGridItemCtrl::OnTileDiscarded() {
    const auto butterfly = Butterfly();
    if (!butterfly) return;
    // Without this component a discard neither registers the butterfly nor launches its body.
    auto* afterDiscard = butterfly->GetComponent<RepositionAfterDiscardMechanicComponent>();
    if (!afterDiscard) return;
    if (auto* data = butterfly->GetComponent<RepositionDataMechanicComponent>())
        data->source = std::make_shared<RepositionAfterDiscardMechanicComponent>(*afterDiscard);
    if (BoardGenerator* generator = BoardGenerator::Instance()) generator->RegisterMechanicToReposition(butterfly);
    if (ButterflyCtrl* body = ActiveBody()) body->ChangeToLaunch();
}

void ButterflyGridItemCtrl::OnEnable() {
    subscriptions() +=
        GameEvents::PlayedWordStarted.Add([this](const std::shared_ptr<PlayedWordDataModel>&) { OnPlayedWordStarted(); });
    if (engine::SpriteRenderer* cover = debugCover.Get()) {
        // Saved before the tint, since OnDisable writes it back; otherwise the next enable would
        // take the tint for the original colour.
        _startColor = cover->color;
        if (showDebug) cover->color = debugCoverTintColor;
    }
    if (engine::Text* text = debugText.Get()) text->sceneObject()->SetActive(showDebug);
}

void ButterflyGridItemCtrl::OnDisable() {
    if (engine::SpriteRenderer* cover = debugCover.Get()) cover->color = _startColor;
    GridItemMechanicCtrl::OnDisable();
}

}  // namespace lexiburst
