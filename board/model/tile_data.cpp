/*
 * Implements a tile whose mechanics container carries the GUIDs of the tile and its cell. The
 * constructor and both setters of the container or the cell write those stamps again, so a
 * container taken from elsewhere ends up naming this tile. Letters go through a prevention check
 * that reads both the tile and its cell.
 */
#include "board/model/tile_data.h"

#include "board/model/tile_cell_data.h"
#include "foundation/records/guid_identifiable.h"
#include "foundation/text/string_extensions.h"
#include "mechanics/model/mechanic_components.h"

namespace lexiburst {

TileData::TileData() : Guid(IGuidIdentifiable::GenerateNewGuid()) { _tileMechanics.SetTileGuid(Guid); }

void TileData::SetTileMechanics(MechanicsContainer mechanics) {
    // The stamps go on after the move, since the incoming container replaces the stamped one.
    // Without a living cell it keeps the cell GUID it arrived with.
    _tileMechanics = std::move(mechanics);
    _tileMechanics.SetTileGuid(Guid);
    if (auto cell = cellData()) _tileMechanics.SetCellGuid(cell->Guid);
}

void TileData::SetCellData(const std::shared_ptr<TileCellData>& cell) {
    _cellData = cell;
    if (!cell) return;
    _tileMechanics.SetCellGuid(cell->Guid);
    _tileMechanics.SetTileGuid(Guid);
}

// Prevention is judged only at this call; mechanics set later leave a stored letter in place.
void TileData::SetLetterData(std::optional<LetterData> letter) {
    const auto cell = cellData();
    const bool prevented = HasLetterPrevention() || (cell && cell->HasLetterPrevention());
    letterData = prevented ? std::nullopt : std::move(letter);
    LetterDataModified.Raise();
}

bool TileData::HasLetterPrevention() const {
    return _tileMechanics.MechanicHasComponent<LetterPreventionMechanicComponent>();
}

bool TileData::Immobile() const { return _tileMechanics.MechanicHasComponent<TilePositionLockedMechanicComponent>(); }

bool TileData::BlocksFallingTiles() const {
    return _tileMechanics.MechanicHasComponent<TileBlocksFallingTilesMechanicComponent>();
}

// Copies members directly, so no letter check runs and no event is raised.
std::shared_ptr<TileData> TileData::Clone() const {
    auto clone = std::make_shared<TileData>();
    clone->Guid = Guid;
    clone->letterData = letterData;
    clone->_tileMechanics = _tileMechanics.Clone();
    return clone;
}

std::string TileData::ToString() const {
    return "t:" + StringExtensions::ToShortGuid(Guid) + " mt:" + StringExtensions::ToShortGuid(_tileMechanics.TileGuid());
}

}  // namespace lexiburst
