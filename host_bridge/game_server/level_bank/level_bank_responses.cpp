/*
 * Gives the records in level-bank answers their JSON names. The success records wrap a payload
 * under "data" and extra details under "meta_data", and the config records describe single banks
 * and levels. ReadAnswer picks one of the success records as the type of a 2xx body, while
 * ErrorResponse reuses ResponseMetaData for refused calls.
 */
#include "host_bridge/game_server/level_bank/level_bank_responses.h"

#include "engine/json/json.h"

namespace lexiburst::level_bank {

const engine::JsonFieldTable<LevelBankConfig>& LevelBankConfig::JsonFields() {
    // The left-hand strings are the service's names, so a member can be renamed freely but a
    // string cannot.
    static const auto table = engine::MakeJsonFields<LevelBankConfig>(
        engine::JsonField("id", &LevelBankConfig::id), engine::JsonField("name", &LevelBankConfig::name),
        engine::JsonField("description", &LevelBankConfig::description));
    return table;
}

const engine::JsonFieldTable<LevelConfig>& LevelConfig::JsonFields() {
    // Carries the same six JSON names as LevelDescriptionConfig, in a different order. The two are
    // separate types with separate tables, so a name changed in one has to be changed in the other
    // by hand.
    static const auto table = engine::MakeJsonFields<LevelConfig>(
        engine::JsonField("id", &LevelConfig::id), engine::JsonField("bank_id", &LevelConfig::bankId),
        engine::JsonField("name", &LevelConfig::name), engine::JsonField("content_hash", &LevelConfig::contentHash),
        engine::JsonField("valid_for_use", &LevelConfig::validForUse), engine::JsonField("position", &LevelConfig::position));
    return table;
}

const engine::JsonFieldTable<LevelDescriptionConfig>& LevelDescriptionConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<LevelDescriptionConfig>(
        engine::JsonField("id", &LevelDescriptionConfig::id), engine::JsonField("bank_id", &LevelDescriptionConfig::bankId),
        engine::JsonField("name", &LevelDescriptionConfig::name),
        engine::JsonField("valid_for_use", &LevelDescriptionConfig::validForUse),
        engine::JsonField("content_hash", &LevelDescriptionConfig::contentHash),
        engine::JsonField("position", &LevelDescriptionConfig::position));
    return table;
}

const engine::JsonFieldTable<ResponseMetaData>& ResponseMetaData::JsonFields() {
    // Serves both outcomes of a call: "errors" is what ErrorResponse::GetMetaErrors turns into
    // text, while the two counts belong to lists. GetMetaErrors tests "errors" for presence first,
    // so an answer without it is a normal case.
    static const auto table = engine::MakeJsonFields<ResponseMetaData>(
        engine::JsonField("errors", &ResponseMetaData::errors), engine::JsonField("pages_count", &ResponseMetaData::pagesCount),
        engine::JsonField("count", &ResponseMetaData::count));
    return table;
}

const engine::JsonFieldTable<SuccessResponse>& SuccessResponse::JsonFields() {
    // For answers whose only content of interest is the meta data; it names no "data" member.
    static const auto table =
        engine::MakeJsonFields<SuccessResponse>(engine::JsonField("meta_data", &SuccessResponse::metaData));
    return table;
}

const engine::JsonFieldTable<LevelBanksSuccessResponse>& LevelBanksSuccessResponse::JsonFields() {
    // Names "meta_data" again beside "data", because each table has to be complete by itself:
    // nothing is taken over from the SuccessResponse table.
    static const auto table = engine::MakeJsonFields<LevelBanksSuccessResponse>(
        engine::JsonField("data", &LevelBanksSuccessResponse::data),
        engine::JsonField("meta_data", &LevelBanksSuccessResponse::metaData));
    return table;
}

const engine::JsonFieldTable<LevelDescriptionsSuccessResponse>& LevelDescriptionsSuccessResponse::JsonFields() {
    static const auto table = engine::MakeJsonFields<LevelDescriptionsSuccessResponse>(
        engine::JsonField("data", &LevelDescriptionsSuccessResponse::data),
        engine::JsonField("meta_data", &LevelDescriptionsSuccessResponse::metaData));
    return table;
}

const engine::JsonFieldTable<LoadLevelsSuccessResponse>& LoadLevelsSuccessResponse::JsonFields() {
    // Uses the same two outer names as the other list answers, so the body alone does not tell
    // them apart. The caller chooses the record through the TData argument of the request.
    static const auto table = engine::MakeJsonFields<LoadLevelsSuccessResponse>(
        engine::JsonField("data", &LoadLevelsSuccessResponse::data),
        engine::JsonField("meta_data", &LoadLevelsSuccessResponse::metaData));
    return table;
}

const engine::JsonFieldTable<SaveLevelSuccessResponse>& SaveLevelSuccessResponse::JsonFields() {
    // The one success record here without "meta_data": a save is answered with an id at the top
    // level, not inside "data".
    static const auto table =
        engine::MakeJsonFields<SaveLevelSuccessResponse>(engine::JsonField("id", &SaveLevelSuccessResponse::id));
    return table;
}

}  // namespace lexiburst::level_bank
