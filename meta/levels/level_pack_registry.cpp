/*
 * Maps a pack's hash to its file path in an insertion-ordered map and opens those files for
 * reading; a lookup by hash resolves the path first and then takes the same opening step as a
 * lookup by path.
 */
#include "meta/levels/level_pack_registry.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace lexiburst {

void LevelPackRegistry::Add(const std::string& hash, const std::string& filePath) {
    if (hashFileMap.find(hash) != hashFileMap.end())
        throw std::invalid_argument("An item with the same key has already been added. Key: " + hash);
    hashFileMap[hash] = filePath;
}

std::optional<std::string> LevelPackRegistry::GetFilePathForHash(const std::string& hash) const {
    const auto it = hashFileMap.find(hash);
    if (it == hashFileMap.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<std::ifstream> LevelPackRegistry::GetStreamReaderForHash(const std::string& hash) const {
    const auto path = GetFilePathForHash(hash);
    return path ? GetStreamReaderForHashByFilepath(*path) : nullptr;
}

std::unique_ptr<std::ifstream> LevelPackRegistry::GetStreamReaderForHashByFilepath(const std::string& filePath) const {
    std::error_code ec;
    // The error_code overload keeps a failed status query from throwing: it gives false and so no
    // stream, as for a directory.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(filePath, std::ios::binary);
    if (!*stream) throw std::runtime_error("Cannot open the level pack " + filePath);
    return stream;
}

}  // namespace lexiburst
