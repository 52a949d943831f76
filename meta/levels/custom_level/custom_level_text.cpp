/*
 * Turns raw text into something the editor can show, judge and keep. Both cleaning functions share
 * one filter that walks the text by code point and differ only in what they drop. Reading parses
 * the JSON first and then applies the board size rule and the level bounds, stopping at the first
 * refusal. File errors end here as warnings, so callers see only an empty or false result.
 */
#include "meta/levels/custom_level/custom_level_text.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "board/manager/board_manager.h"
#include "board/manager/board_size_rule.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"
#include "round/level/level_bounds.h"

namespace lexiburst {

namespace {

// Judges code points, not bytes: U+00C5 is stored as C3 85, and its second byte alone would fall
// into the 7F to 9F range.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Copies the text without the code points `drop` picks. Malformed bytes
// are kept as they are: the JSON reader names them, rather than this
// quietly changing the text.
template <typename Drop>
std::string Without(std::string_view text, Drop drop) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // Decoding moves `pos` past what it read, so start to pos is the piece to keep or drop.
        // With IsControl, "a", tab, "b" comes out as "ab".
        const auto c = engine::DecodeUtf8(text, pos);
        if (c && drop(*c)) continue;
        out.append(text, start, pos - start);
    }
    return out;
}

}  // namespace

std::string RemoveControlCharacters(std::string_view text) { return Without(text, IsControl); }

std::string CleanCustomLevelText(std::string_view text) {
    return Without(text, [](char32_t c) { return c == 0xFEFF || c == U'\r' || c == 0x200B; });
}

CustomLevelReading ReadCustomLevel(std::string_view text) {
    CustomLevelReading reading;
    std::shared_ptr<LevelDataModel> level;
    try {
        level = std::make_shared<LevelDataModel>();
        // Returns with neither level nor error set, which is how callers recognise a text that
        // holds no level.
        if (!engine::FromJsonText(text, *level)) return reading;
    } catch (const std::exception& e) {
        reading.error = e.what();
        return reading;
    }
    if (const auto invalid = InvalidBoardSizeMessage(level->gridSize.rows, level->gridSize.cols,
                                                     BoardManager::DefaultMaxGridSize)) {
        reading.error = *invalid;
        return reading;
    }
    // Several bounds may be broken at once; only the first is reported, after the level's name.
    if (const auto broken = LevelBounds::Broken(*level); !broken.empty()) {
        reading.error = "level \"" + level->name + "\": " + broken.front();
        return reading;
    }
    reading.level = std::move(level);
    return reading;
}

std::filesystem::path CustomLevelFile::Path() {
    return engine::Storage::PersistentDataPath() / FolderName / FileName;
}

std::optional<std::string> CustomLevelFile::Load() {
    try {
        return engine::Storage::ReadRegularFile(Path(), engine::Storage::MaxSaveBytes);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[CustomLevel] The stored level could not be read: ") + e.what());
        return std::nullopt;
    }
}

bool CustomLevelFile::Save(std::string_view text) {
    try {
        engine::Storage::WriteFileAtomic(Path(), text);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[CustomLevel] The level could not be stored: ") + e.what());
        return false;
    }
}

}  // namespace lexiburst
