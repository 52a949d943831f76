#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "sdk/core/app_info/account_info.h"
#include "sdk/core/app_info/update_request.h"

namespace lexiburst {

// The player's progress as the server keeps it: read, not used. Every other
// key it carries is kept and written back.
struct ProgressInfo {
    std::optional<std::int32_t> Version;
    std::optional<std::string> InstallId;
    std::optional<std::int32_t> ExperiencePoints;
    std::optional<std::int32_t> Level;
    std::optional<std::int32_t> Balance;
    std::optional<std::int32_t> HardBalance;
    std::optional<std::string> MinimumSupportedVersion;
    std::optional<std::int32_t> UpdatedAt;
    engine::Json ExtensionData = engine::EmptyJsonObject();

    static const engine::JsonFieldTable<ProgressInfo>& Fields();
};

// The answer of "init". Its "settings" stay the JSON they came as: they are
// the SDK's remote configuration. Every other key is kept and written back.
struct InitResponse {
    std::shared_ptr<bfn::AccountInfo> Account;
    engine::Json Settings;
    std::shared_ptr<ProgressInfo> Progress;
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest;
    engine::Json ExtensionData = engine::EmptyJsonObject();

    static const engine::JsonFieldTable<InitResponse>& Fields();
};

// The answer of "install_init": that of "init" and the install's token.
struct InstallResponse : InitResponse {
    std::optional<std::string> Token;

    static const engine::JsonFieldTable<InstallResponse>& Fields();
};

// The body of a refused call; its code is compared with the server's error
// codes, which need 64 bits.
struct ErrorResponse {
    std::int64_t ErrorCode = 0;
    std::optional<std::string> Message;

    static const engine::JsonFieldTable<ErrorResponse>& JsonFields();
};

namespace game_server_detail {

// A record whose table names its known keys and whose ExtensionData holds
// every other key of the object it was read from.
template <typename T>
struct ExtensionDataCodec {
    static engine::Json Write(const T& record, engine::JsonWriteContext& ctx) {
        engine::Json object = engine::EmptyJsonObject();
        T::Fields().WriteMembers(record, object, ctx);
        if (record.ExtensionData.is_object())
            for (const auto& [key, value] : record.ExtensionData.items())
                if (!IsKnown(key)) object[key] = value;
        return object;
    }
    static void Read(const engine::Json& json, T& record) {
        if (!json.is_object()) engine::json_detail::Mismatch("an object", json);
        T::Fields().ReadMembers(json, record);
        engine::Json extension = engine::EmptyJsonObject();
        for (const auto& [key, value] : json.items())
            if (!IsKnown(key)) extension[key] = value;
        record.ExtensionData = std::move(extension);
    }
    static bool IsKnown(const std::string& key) {
        for (const auto& entry : T::Fields().Entries())
            if (entry.key == key) return true;
        return false;
    }
};

}  // namespace game_server_detail

}  // namespace lexiburst

template <>
struct engine::JsonCodec<lexiburst::ProgressInfo> : lexiburst::game_server_detail::ExtensionDataCodec<lexiburst::ProgressInfo> {};
template <>
struct engine::JsonCodec<lexiburst::InitResponse> : lexiburst::game_server_detail::ExtensionDataCodec<lexiburst::InitResponse> {};
template <>
struct engine::JsonCodec<lexiburst::InstallResponse>
    : lexiburst::game_server_detail::ExtensionDataCodec<lexiburst::InstallResponse> {};
