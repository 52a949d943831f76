#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/generic_cell_data.h"
#include "board/model/tile_data.h"
#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

// One cell of a board, holding at most one tile. Held by std::shared_ptr
// (make it with std::make_shared): the board and the played words share cells,
// and a tile points back at its cell through a weak reference.
class TileCellData : public GenericCellData, public std::enable_shared_from_this<TileCellData> {
public:
    TileCellData();
    TileCellData(const TileCellData&) = delete;
    TileCellData& operator=(const TileCellData&) = delete;

    std::string Guid;
    std::shared_ptr<TileData> tileData;  // nullptr: an empty cell
    bool locked = false;                 // the cell cannot be cleared or discarded
    bool blocksFallingTiles = false;

    const MechanicsContainer& cellMechanics() const { return _cellMechanics; }
    MechanicsContainer& cellMechanics() { return _cellMechanics; }
    // Stamps the container's cell GUID with this cell's GUID.
    void SetCellMechanics(MechanicsContainer mechanics);

    // Puts the tile in the cell. A tile also stamps the cell's container with
    // both GUIDs and gets this cell as its back reference; nullptr empties the
    // cell and leaves the old tile's back reference as it was. Throws
    // std::logic_error when the cell is not owned by a std::shared_ptr.
    void SetTileData(std::shared_ptr<TileData> tile);

    bool HasMechanic(MechanicType type, bool includeCell = true, bool includeTile = true) const;
    template <typename T>
    bool HasMechanicComponent(bool includeCell = true, bool includeTile = true) const {
        if (includeCell && _cellMechanics.MechanicHasComponent<T>()) return true;
        return includeTile && tileData && tileData->tileMechanics().MechanicHasComponent<T>();
    }

    bool HasData() const { return tileData != nullptr; }
    bool HasLetterData() const { return tileData && tileData->letterData.has_value(); }
    bool HasLetterPrevention() const;
    // The cell never receives a tile.
    bool HasDataPrevention() const;
    // The two flags can only switch their answers off: a locked cell is never
    // immobile, and a cell flagged as blocking never blocks through its
    // mechanics.
    bool Immobile() const;
    bool BlocksFallingTiles() const;
    bool BlocksRepositionMechanics() const;

    // Same position, GUID and flags, its own copy of the mechanics and of the
    // tile, whose back reference is the new cell. Shares nothing mutable.
    std::shared_ptr<TileCellData> Clone() const;
    std::string ToString() const;

private:
    MechanicsContainer _cellMechanics;
};

using TileCellDataList = std::vector<std::shared_ptr<TileCellData>>;

}  // namespace lexiburst
