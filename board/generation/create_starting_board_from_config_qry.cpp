/*
 * Starts from an empty board and lays the configured cells over it one by one: flags and cell
 * mechanics first, then a new tile with its mechanics, and last the tile's letter. A cell can drop
 * out between these stages, which leaves it without a tile or leaves its tile without a letter.
 */
#include "board/generation/create_starting_board_from_config_qry.h"

#include <string>
#include <vector>

#include "board/generation/board_generator.h"
#include "board/model/is_valid_board_position_qry.h"
#include "engine/core/log.h"
#include "mechanics/model/generate_mechanics_container_from_dictionary_qry.h"
#include "round/constraints/get_banned_letters_qry.h"

namespace lexiburst {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string text) {
    for (char& c : text) c = LowerAscii(c);
    return text;
}

// Letters are compared exactly, so the caller lowers the text first and the banned letters have to
// be lower case to match.
bool ContainsAny(const std::string& text, const std::vector<char>& letters) {
    for (const char letter : letters) {
        if (text.find(letter) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<BoardDataModel> CreateStartingBoardFromConfigQry::Execute(const StartingBoardDataModel& startingBoard,
                                                                         std::int32_t rows, std::int32_t columns,
                                                                         const LetterFactory* letterFactory) {
    (void)letterFactory;  // letter records need no state of the factory
    auto board = BoardGenerator::CreateEmptyBoard(rows, columns);
    const std::vector<char> banned = GetBannedLettersQry::Execute();

    for (const auto& entry : startingBoard.board.cells) {
        if (!entry) continue;
        const ConfigCellDataModel& config = *entry;
        if (!IsValidBoardPositionQry::Execute(config.row, config.column, rows, columns)) {
            engine::Log::Error("invalid board position in starting grid at row " + std::to_string(config.row) +
                               ", column " + std::to_string(config.column));
            continue;
        }
        const auto cell = board->GetCell(config.row, config.column);
        cell->locked = config.locked;
        cell->blocksFallingTiles = config.blocksFallingTiles;
        cell->SetCellMechanics(GenerateMechanicsContainerFromDictionaryQry::Execute(config.cellMechanics));
        // The flags and cell mechanics set above stay in place even when the cell gets no tile.
        if (config.forceNullTileData || cell->HasDataPrevention()) continue;

        auto tile = std::make_shared<TileData>();
        tile->SetTileMechanics(GenerateMechanicsContainerFromDictionaryQry::Execute(config.tileMechanics));
        // The tile joins its cell before it gets a letter, because the cell also has a say in
        // whether the letter is stored.
        cell->SetTileData(tile);
        // One banned letter is enough: with 'q' banned, "Qu" is lowered to "qu" and matches, so
        // the tile stays but has no letter.
        if (config.letters.empty() || ContainsAny(Lower(config.letters), banned)) continue;
        LetterData letter = LetterFactory::GetLetterData(std::string_view(config.letters));
        letter.source = StartingSource;
        // Stores no letter when the tile or its cell prevents letters.
        tile->SetLetterData(std::move(letter));
    }
    return board;
}

}  // namespace lexiburst
