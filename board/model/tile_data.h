#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/model/letter_data.h"
#include "engine/core/event.h"
#include "mechanics/model/mechanics_container.h"

namespace lexiburst {

class TileCellData;

// One tile on the board. Held by std::shared_ptr: the cell owns it, and the
// board's algorithms pass it around and change it in place.
class TileData {
public:
    TileData();
    TileData(const TileData&) = delete;
    TileData& operator=(const TileData&) = delete;

    std::string Guid;
    std::optional<LetterData> letterData;
    // Raised by every SetLetterData, so the tile on screen redraws.
    engine::Event<> LetterDataModified;

    const MechanicsContainer& tileMechanics() const { return _tileMechanics; }
    MechanicsContainer& tileMechanics() { return _tileMechanics; }
    // Stamps the container with this tile's GUID and, when the tile sits in a
    // cell, that cell's GUID.
    void SetTileMechanics(MechanicsContainer mechanics);

    // The cell holding the tile, or nullptr. The back reference is weak: the
    // cell owns the tile, not the other way round.
    std::shared_ptr<TileCellData> cellData() const { return _cellData.lock(); }
    // With a cell, also stamps the tile's container with both GUIDs.
    void SetCellData(const std::shared_ptr<TileCellData>& cell);

    // Stores none instead of the letter when the tile, or the cell holding
    // it, prevents letters; raises LetterDataModified in every case.
    void SetLetterData(std::optional<LetterData> letter);

    bool HasLetterPrevention() const;
    bool Immobile() const;
    bool BlocksFallingTiles() const;

    // Same GUID, its own copy of the letter and of the mechanics; no cell and
    // no handlers.
    std::shared_ptr<TileData> Clone() const;
    std::string ToString() const;

private:
    MechanicsContainer _tileMechanics;
    std::weak_ptr<TileCellData> _cellData;
};

}  // namespace lexiburst
