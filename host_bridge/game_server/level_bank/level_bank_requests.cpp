/*
 * Gives the level-bank requests their JSON names. The sign-off fields sit in a base record that
 * the save request extends, while the plain signed message stands apart from it.
 */
#include "host_bridge/game_server/level_bank/level_bank_requests.h"

#include "engine/json/json.h"

namespace lexiburst::level_bank {

const engine::JsonFieldTable<GameServerRequest>& GameServerRequest::JsonFields() {
    // GameServerClient::Request fills the members behind "app_id" and "user_token" just before it
    // writes the text, so values a caller puts there are overwritten.
    static const auto table = engine::MakeJsonFields<GameServerRequest>(
        engine::JsonField("app_token", &GameServerRequest::AppToken), engine::JsonField("app_id", &GameServerRequest::AppId),
        engine::JsonField("user_token", &GameServerRequest::UserToken),
        engine::JsonField("signed", &GameServerRequest::Signed));
    return table;
}

const engine::JsonFieldTable<RequestMessage>& RequestMessage::JsonFields() {
    // This record has no AppId or UserToken, so it cannot be passed to GameServerClient::Request,
    // which assigns both.
    static const auto table = engine::MakeJsonFields<RequestMessage>(engine::JsonField("signed", &RequestMessage::Signed));
    return table;
}

// The service reads the level's own members first and the sign-off after.
const engine::JsonFieldTable<SaveLevelRequest>& SaveLevelRequest::JsonFields() {
    // This table hides the base one and does not extend it, so the four sign-off fields are listed
    // again. A field added to GameServerRequest must be added here too, or a save request will not
    // carry it. The layout under "data" is written by its own table.
    static const auto table = engine::MakeJsonFields<SaveLevelRequest>(
        engine::JsonField("bank_id", &SaveLevelRequest::bankId), engine::JsonField("name", &SaveLevelRequest::name),
        engine::JsonField("content_hash", &SaveLevelRequest::contentHash),
        engine::JsonField("level_editor_version", &SaveLevelRequest::levelEditorVersion),
        engine::JsonField("valid_for_use", &SaveLevelRequest::validForUse), engine::JsonField("data", &SaveLevelRequest::data),
        engine::JsonField("number_of_levels", &SaveLevelRequest::numberOfLevels),
        engine::JsonField("app_token", &SaveLevelRequest::AppToken), engine::JsonField("app_id", &SaveLevelRequest::AppId),
        engine::JsonField("user_token", &SaveLevelRequest::UserToken),
        engine::JsonField("signed", &SaveLevelRequest::Signed));
    return table;
}

}  // namespace lexiburst::level_bank
