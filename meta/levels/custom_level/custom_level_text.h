#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "round/level/level_data_model.h"

namespace lexiburst {

// The plain parts of the custom level editor: cleaning the text that enters
// it, reading that text as a level, and the one file it keeps. Every panel
// that plays a pasted level goes through these, so they all accept, refuse
// and store the same texts.

// The text without control characters (U+0000 to U+001F and U+007F to
// U+009F: line feeds, carriage returns and tabs among them). Pasted and
// packaged texts go through this first; typed line breaks never do.
std::string RemoveControlCharacters(std::string_view text);

// The text without byte-order marks (U+FEFF), carriage returns and
// zero-width spaces (U+200B): what every text becomes before the editor's
// input shows it.
std::string CleanCustomLevelText(std::string_view text);

// What the editor's text reads as: a level, no level at all (JSON null,
// empty or blank text), or an error.
struct CustomLevelReading {
    std::shared_ptr<LevelDataModel> level;  // none for no level and for an error
    std::optional<std::string> error;       // the reader's message, or why the level cannot be played
};

// Reads the text as one level record. A record the game would refuse when it
// starts gives that refusal as its error: a board size outside the board's
// rule (BoardManager::SetSize's message) or a broken level bound.
CustomLevelReading ReadCustomLevel(std::string_view text);

// "CustomLevel/Level.json" under the persistent data folder: the editor's
// text exactly as it stood when its level was last played.
struct CustomLevelFile {
    static constexpr const char* FolderName = "CustomLevel";
    static constexpr const char* FileName = "Level.json";

    static std::filesystem::path Path();
    // The stored text; nothing when there is none. A file that cannot be read
    // is logged as one warning and reads as none.
    static std::optional<std::string> Load();
    // Overwrites the file with the text, making the folder when missing.
    // False, with one warning logged, when it cannot be written.
    static bool Save(std::string_view text);
};

}  // namespace lexiburst
