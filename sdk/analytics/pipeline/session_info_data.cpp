#include "sdk/analytics/pipeline/session_info_data.h"

#include <filesystem>

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<SessionInfoData>& SessionInfoData::JsonFields() {
    static const auto table = engine::MakeJsonFields<SessionInfoData>(
        BFN_JSON_FIELD(SessionInfoData, _sessionId), BFN_JSON_FIELD(SessionInfoData, _sessionStartTime),
        BFN_JSON_FIELD(SessionInfoData, _sessionLastTime),
        BFN_JSON_FIELD(SessionInfoData, _sessionTotalBreakDurationInSeconds),
        BFN_JSON_FIELD(SessionInfoData, _lifetimeSessionDurationInSeconds),
        BFN_JSON_FIELD(SessionInfoData, _lifetimeSessionBreakDurationInSeconds));
    return table;
}

std::string SessionConstants::SessionInfoDataPath() {
    return (std::filesystem::path("AppInfo") / "SessionInfoData.json").generic_string();
}

}  // namespace bfn
