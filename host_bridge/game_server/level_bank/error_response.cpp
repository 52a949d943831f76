/*
 * Reads the error part of a refused call's body and flattens it into text for display or logging.
 */
#include "host_bridge/game_server/level_bank/error_response.h"

#include "engine/json/json.h"

namespace lexiburst::level_bank {

std::optional<std::string> ErrorResponse::GetMetaErrors() const {
    // Both levels may be absent. An errors list that is present but empty gives an empty text, not
    // none.
    if (!MetaData || !MetaData->errors) return std::nullopt;
    std::string text;
    for (const auto& [member, messages] : *MetaData->errors) {
        text += "\n" + member + " :";
        // Member "name" with messages "short" and "taken" gives a line break, then: name : "short"
        // "taken".
        for (const auto& message : messages) text += " \"" + message + "\"";
    }
    return text;
}

const engine::JsonFieldTable<ErrorResponse>& ErrorResponse::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ErrorResponse>(engine::JsonField("meta_data", &ErrorResponse::MetaData));
    return table;
}

}  // namespace lexiburst::level_bank
