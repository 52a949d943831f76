/*
 * Maps the server's answers to their JSON keys, with tables built on first use. The tables from
 * Fields also drive ExtensionDataCodec, which treats a key as known when the table lists it and
 * puts the rest into ExtensionData. ErrorResponse has no such store and goes by JsonFields.
 */
#include "host_bridge/game_server/messages/game_server_responses.h"

#include "sdk/core/serialization/sdk_json_field.h"

namespace lexiburst {

const engine::JsonFieldTable<ProgressInfo>& ProgressInfo::Fields() {
    // Taking an entry out does not lose its key: the codec then finds it unknown and keeps it in
    // ExtensionData, while the member stays empty.
    static const auto table = engine::MakeJsonFields<ProgressInfo>(
        BFN_JSON_FIELD(ProgressInfo, Version), BFN_JSON_FIELD(ProgressInfo, InstallId),
        engine::JsonField("xp", &ProgressInfo::ExperiencePoints), BFN_JSON_FIELD(ProgressInfo, Level),
        BFN_JSON_FIELD(ProgressInfo, Balance), BFN_JSON_FIELD(ProgressInfo, HardBalance),
        BFN_JSON_FIELD(ProgressInfo, MinimumSupportedVersion), BFN_JSON_FIELD(ProgressInfo, UpdatedAt));
    return table;
}

const engine::JsonFieldTable<InitResponse>& InitResponse::Fields() {
    static const auto table = engine::MakeJsonFields<InitResponse>(
        BFN_JSON_FIELD(InitResponse, Account), BFN_JSON_FIELD(InitResponse, Settings),
        BFN_JSON_FIELD(InitResponse, Progress), engine::JsonField("update_required", &InitResponse::UpdateRequest));
    return table;
}

const engine::JsonFieldTable<InstallResponse>& InstallResponse::Fields() {
    // The base entries have to be here too: without them the keys of "init" would count as
    // unknown, and Account, Settings and Progress would stay unset.
    static const auto table = engine::MakeJsonFields<InstallResponse>(InitResponse::Fields(),
                                                                      BFN_JSON_FIELD(InstallResponse, Token));
    return table;
}

const engine::JsonFieldTable<ErrorResponse>& ErrorResponse::JsonFields() {
    static const auto table = engine::MakeJsonFields<ErrorResponse>(
        engine::JsonField("code", &ErrorResponse::ErrorCode), BFN_JSON_FIELD(ErrorResponse, Message));
    return table;
}

}  // namespace lexiburst
