/*
 * Holds one board position with its own mechanics and an optional tile, and keeps the identifiers
 * and the link back from tile to cell in step. The setters stamp the cell's current Guid on the
 * mechanics container, so the Guid has to be final before they run. A cell must already be owned
 * by a std::shared_ptr when a tile is attached.
 */
#include "board/model/tile_cell_data.h"

#include <stdexcept>

#include "foundation/records/guid_identifiable.h"
#include "foundation/text/string_extensions.h"
#include "mechanics/model/mechanic_components.h"

namespace lexiburst {

TileCellData::TileCellData() : Guid(IGuidIdentifiable::GenerateNewGuid()) { _cellMechanics.SetCellGuid(Guid); }

void TileCellData::SetCellMechanics(MechanicsContainer mechanics) {
    _cellMechanics = std::move(mechanics);
    // The container handed in may carry another cell's guid, so it is stamped again after the
    // move.
    _cellMechanics.SetCellGuid(Guid);
}

void TileCellData::SetTileData(std::shared_ptr<TileData> tile) {
    if (!tile) {
        tileData = nullptr;
        return;
    }
    auto self = weak_from_this().lock();
    // The lock comes back empty for a cell on the stack or one still under construction. The check
    // runs before any member changes, so a throw leaves the previous tile in place.
    if (!self) throw std::logic_error("A TileCellData must be owned by a std::shared_ptr to hold a tile");
    tileData = std::move(tile);
    _cellMechanics.SetCellGuid(Guid);
    _cellMechanics.SetTileGuid(tileData->Guid);
    tileData->SetCellData(self);
}

bool TileCellData::HasMechanic(MechanicType type, bool includeCell, bool includeTile) const {
    // The cell's own mechanics are tried first, and the tile's count only when a tile is present;
    // with both flags false the answer is false.
    if (includeCell && _cellMechanics.HasMechanic(type)) return true;
    return includeTile && tileData && tileData->tileMechanics().HasMechanic(type);
}

bool TileCellData::HasLetterPrevention() const { return HasMechanicComponent<LetterPreventionMechanicComponent>(); }

bool TileCellData::HasDataPrevention() const { return HasMechanicComponent<NoTileSpawningComponent>(); }

bool TileCellData::Immobile() const {
    return !locked && HasMechanicComponent<CellPositionLockedMechanicComponent>();
}

bool TileCellData::BlocksFallingTiles() const {
    return !blocksFallingTiles && HasMechanicComponent<CellBlocksFallingTilesMechanicComponent>();
}

bool TileCellData::BlocksRepositionMechanics() const {
    return HasMechanicComponent<BlocksRepositionMechanicsComponent>();
}

std::shared_ptr<TileCellData> TileCellData::Clone() const {
    auto clone = std::make_shared<TileCellData>();
    clone->SetPosition(row, column);
    // The constructor has already made a new Guid, so the source's is copied over it before the
    // mechanics and tile go in; copied later, the container would keep the discarded one.
    clone->Guid = Guid;
    clone->locked = locked;
    clone->blocksFallingTiles = blocksFallingTiles;
    clone->SetCellMechanics(_cellMechanics.Clone());
    if (tileData) clone->SetTileData(tileData->Clone());
    return clone;
}

std::string TileCellData::ToString() const {
    return "c:" + StringExtensions::ToShortGuid(Guid) + " mc:" + StringExtensions::ToShortGuid(_cellMechanics.CellGuid());
}

}  // namespace lexiburst
