#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "sdk/liveops/core/attribute_value.h"

namespace bfn::liveops {

enum class Platform { Android = 0, Ios = 1, Other = 2 };

// What every request to the live-ops server is.
struct ILiveOpsRequest {
    virtual ~ILiveOpsRequest() = default;
};

struct BaseLiveOpsRequest : ILiveOpsRequest {
    std::optional<std::string> AppId;
    std::optional<std::string> InstallId;
    std::optional<std::string> AppVersion;

    static const engine::JsonFieldTable<BaseLiveOpsRequest>& JsonFields();
};

// The envelope every live-ops request carries: who is asking, from which
// app and device, with the user's attributes and, for the init and
// campaigns requests, the queued triggers.
struct LiveOpsRequest : BaseLiveOpsRequest {
    struct Attribute {
        struct AttributeArguments {
            // The user's value as it was set, of any kind, null included.
            AttributeValue Value;

            static const engine::JsonFieldTable<AttributeArguments>& JsonFields();
        };

        std::string Key;
        AttributeArguments Arguments;

        static const engine::JsonFieldTable<Attribute>& JsonFields();
    };

    struct Trigger {
        std::string Key;
        // An object of the trigger's arguments; null when it has none.
        engine::Json Arguments;

        static const engine::JsonFieldTable<Trigger>& JsonFields();
    };

    liveops::Platform Platform = liveops::Platform::Other;
    std::optional<std::string> LiveOpsVersion;
    std::optional<std::string> UtcOffset;
    std::optional<std::string> Idfv;
    std::vector<Attribute> Attributes;
    std::optional<std::vector<Trigger>> Triggers;

    static const engine::JsonFieldTable<LiveOpsRequest>& JsonFields();
};

// Paths of the live-ops server; every request is a POST of an envelope.
struct RequestPaths {
    static constexpr const char* Init = "/api/v3/init";
    static constexpr const char* Campaigns = "/api/v3/campaigns";
    static constexpr const char* EventsCurrent = "/api/v3/events/current";
    static constexpr const char* OpenChests = "/api/v2/events/open_chests";
    static constexpr const char* Catalog = "/api/v3/catalog";
    static constexpr const char* PiggyBankCurrent = "/api/v3/piggy_banks/current";
};

}  // namespace bfn::liveops

// The platform travels by name: "android", "ios", "other".
template <>
struct engine::JsonCodec<bfn::liveops::Platform> {
    static Json Write(const bfn::liveops::Platform& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::Platform& value);
};
