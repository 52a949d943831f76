#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One rule a level imposes, looked up by its id.
class LevelConstraintDataModel {
public:
    virtual ~LevelConstraintDataModel() = default;
    virtual std::string ID() const = 0;
};

// Reads and writes letters as one-character texts; any other text is an
// error, so a malformed constraint never bans a letter by accident.
struct LevelConstraintLetterListCodec {
    static engine::Json Write(const std::vector<char16_t>& letters, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, std::vector<char16_t>& letters);
};

// Letters the starting board and the assist avoid.
class LevelConstraintBannedLettersDataModel : public LevelConstraintDataModel {
public:
    static constexpr const char* Id = "bannedLetters";
    std::vector<char16_t> letters;

    std::string ID() const override { return Id; }

    static const engine::JsonFieldTable<LevelConstraintBannedLettersDataModel>& JsonFields();
};

// Word lengths refused when a traced word is released.
class LevelConstraintBannedWordLengthDataModel : public LevelConstraintDataModel {
public:
    static constexpr const char* Id = "bannedWordLengths";
    std::vector<std::int32_t> wordLengths;

    std::string ID() const override { return Id; }

    static const engine::JsonFieldTable<LevelConstraintBannedWordLengthDataModel>& JsonFields();
};

// Powerups (by id) the powerup buttons refuse.
class LevelConstraintBannedPowerupDataModel : public LevelConstraintDataModel {
public:
    static constexpr const char* Id = "bannedPowerups";
    std::vector<std::string> powerups;

    std::string ID() const override { return Id; }

    static const engine::JsonFieldTable<LevelConstraintBannedPowerupDataModel>& JsonFields();
};

}  // namespace lexiburst
