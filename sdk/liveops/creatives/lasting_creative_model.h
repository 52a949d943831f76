#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/creatives/creative_model.h"

namespace bfn::liveops {

// An offer that stays in the lobby for a while: its popup, its icon and an
// optional shop popup under one id, with where the icon goes and when the
// offer ends.
struct LastingCreativeModel {
    std::uint32_t id = 0;
    std::string InstanceId;
    std::uint32_t variantId = 0;
    std::string configRef;
    std::int32_t LobbyPosition = 0;
    std::shared_ptr<liveops::CreativeModel> CreativeModel;
    std::shared_ptr<liveops::CreativeModel> IconCreativeModel;
    std::shared_ptr<liveops::CreativeModel> ShopCreativeModel;
    // Seconds since 1970-01-01 UTC; none when the server gave no end.
    std::optional<std::uint32_t> validTo;

    std::uint32_t Id() const { return id; }
    std::uint32_t VariantId() const { return variantId; }
    const std::string& ConfigRef() const { return configRef; }
    std::optional<engine::DateTime> ValidTo() const;

    // Members of the wrong shape throw engine::JsonError naming them.
    static std::shared_ptr<LastingCreativeModel> Read(const engine::Json& json);
    // The record as it was read, written back unchanged.
    engine::Json source;
};

// The "lasting_creatives" array of an answer: absent or null stays none.
struct LastingCreativeModelsConverter {
    using List = std::optional<std::vector<std::shared_ptr<LastingCreativeModel>>>;
    static engine::Json Write(const List& value, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, List& value);
};

}  // namespace bfn::liveops
