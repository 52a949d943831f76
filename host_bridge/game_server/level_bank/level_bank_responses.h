/*
 * Gives the level-bank service's answers a typed form, which LevelsBankClient names as the success
 * types of its requests. Listings carry a vector of records and a single load carries one record,
 * beside the paging data inherited from SuccessResponse, while a save answers with a bare id.
 * Pointers and optionals start empty, so a reader checks them before use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"

namespace lexiburst::level_bank {

struct LevelBankConfig {
    std::int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> description;

    static const engine::JsonFieldTable<LevelBankConfig>& JsonFields();
};

struct LevelConfig {
    std::int32_t id = 0;
    std::int32_t bankId = 0;
    std::optional<std::string> name;
    std::optional<std::string> contentHash;
    bool validForUse = false;
    std::int32_t position = 0;

    static const engine::JsonFieldTable<LevelConfig>& JsonFields();
};

// Has the members of LevelConfig, but validForUse and contentHash stand in the other order, so a
// positional initialiser for one does not fit the other.
struct LevelDescriptionConfig {
    std::int32_t id = 0;
    std::int32_t bankId = 0;
    std::optional<std::string> name;
    bool validForUse = false;
    std::optional<std::string> contentHash;
    std::int32_t position = 0;

    static const engine::JsonFieldTable<LevelDescriptionConfig>& JsonFields();
};

// Paging of a listing, and the service's complaints by member name.
struct ResponseMetaData {
    using ErrorMap = nlohmann::ordered_map<std::string, std::vector<std::string>>;

    // The map keeps its keys in insertion order, and one member can have several messages.
    std::optional<ErrorMap> errors;
    std::int32_t pagesCount = 0;
    std::int32_t count = 0;

    static const engine::JsonFieldTable<ResponseMetaData>& JsonFields();
};

struct SuccessResponse {
    std::shared_ptr<ResponseMetaData> metaData;

    static const engine::JsonFieldTable<SuccessResponse>& JsonFields();
};

struct LevelBanksSuccessResponse : SuccessResponse {
    std::optional<std::vector<LevelBankConfig>> data;

    // Hides the base's JsonFields: statics are not virtual, so the type named in the call picks
    // the table.
    static const engine::JsonFieldTable<LevelBanksSuccessResponse>& JsonFields();
};

struct LevelDescriptionsSuccessResponse : SuccessResponse {
    std::optional<std::vector<LevelDescriptionConfig>> data;

    static const engine::JsonFieldTable<LevelDescriptionsSuccessResponse>& JsonFields();
};

struct LoadLevelsSuccessResponse : SuccessResponse {
    std::shared_ptr<LevelConfig> data;

    static const engine::JsonFieldTable<LoadLevelsSuccessResponse>& JsonFields();
};

// Does not derive from SuccessResponse, so there is no metaData to look at after a save.
struct SaveLevelSuccessResponse {
    std::int32_t id = 0;

    static const engine::JsonFieldTable<SaveLevelSuccessResponse>& JsonFields();
};

}  // namespace lexiburst::level_bank
