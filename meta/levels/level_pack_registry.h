#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/ordered_map.hpp>

namespace lexiburst {

// Pack hash to the local path of its downloaded file.
using LevelPackHashFileMap = nlohmann::ordered_map<std::string, std::string>;

class ILevelPackRegistry {
public:
    virtual ~ILevelPackRegistry() = default;
    // Throws std::invalid_argument for a hash it holds already.
    virtual void Add(const std::string& hash, const std::string& filePath) = 0;
    virtual std::optional<std::string> GetFilePathForHash(const std::string& hash) const = 0;
    // None when the file does not exist.
    virtual std::unique_ptr<std::ifstream> GetStreamReaderForHash(const std::string& hash) const = 0;
    virtual std::unique_ptr<std::ifstream> GetStreamReaderForHashByFilepath(const std::string& filePath) const = 0;
    virtual void Clear() = 0;
    virtual const LevelPackHashFileMap& HashFileMap() const = 0;
};

// Where each downloaded pack of one load lies, in the order the packs were
// registered.
class LevelPackRegistry final : public ILevelPackRegistry {
public:
    void Add(const std::string& hash, const std::string& filePath) override;
    std::optional<std::string> GetFilePathForHash(const std::string& hash) const override;
    std::unique_ptr<std::ifstream> GetStreamReaderForHash(const std::string& hash) const override;
    std::unique_ptr<std::ifstream> GetStreamReaderForHashByFilepath(const std::string& filePath) const override;
    void Clear() override { hashFileMap.clear(); }
    const LevelPackHashFileMap& HashFileMap() const override { return hashFileMap; }

private:
    LevelPackHashFileMap hashFileMap;
};

}  // namespace lexiburst
