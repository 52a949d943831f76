/*
 * Packs a folder of numbered level files into one text with a JSON object per line. LevelFiles
 * picks and orders the files, and BundleLevels checks the numbering, parses each file and wraps it
 * with its hash and number. Any problem throws with the file or folder named, so a partial bundle
 * is never returned.
 */
#include "tools/lexiburst-levels/level_bundle.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/crypto/sha256.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"

namespace lexiburst::tools {

namespace fs = std::filesystem;

std::vector<fs::path> LevelFiles(const fs::path& levelsFolder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(levelsFolder)) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("level-") && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; the zero-padded numbers make path order match level order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string BundleLevels(const fs::path& levelsFolder) {
    std::string bundle;
    int number = 0;
    for (const auto& file : LevelFiles(levelsFolder)) {
        ++number;
        char expected[32];
        std::snprintf(expected, sizeof expected, "level-%03d.json", number);
        // Catches gaps: with 001 and 003 present, the second file is expected to be level-002.json
        // and the build stops.
        if (file.filename() != expected) {
            throw std::runtime_error(file.filename().string() + ": expected " + expected + " in this place");
        }
        const auto text = engine::Storage::ReadFile(file);
        if (!text) throw std::runtime_error(file.filename().string() + ": cannot be read");
        engine::Json data;
        try {
            data = engine::ParseJson(*text);
        } catch (const engine::JsonError& e) {
            throw std::runtime_error(file.filename().string() + ": " + e.what());
        }
        if (!data.is_object()) throw std::runtime_error(file.filename().string() + ": not a JSON object");
        // The hash is taken over this compact form, so re-indenting a level file leaves its hash
        // unchanged.
        const std::string dataText = engine::DumpJson(data);
        // Member order is the wrapper's own, so a bundle reads like the
        // packs the level bank serves.
        engine::Json line = engine::Json::object();
        line["data"] = data;
        line["content_hash"] = engine::Sha256Hex(dataText);
        line["level_layout_id"] = number;
        line["bank_id"] = 0;
        line["number"] = number;
        line["rewards"] = engine::Json::array();
        bundle += engine::DumpJson(line);
        bundle += "\n";
    }
    if (number == 0) throw std::runtime_error(levelsFolder.string() + ": no level-NNN.json files");
    return bundle;
}

}  // namespace lexiburst::tools
