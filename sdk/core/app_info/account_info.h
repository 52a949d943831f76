#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/json.h"

namespace bfn {

// The game server's account record. The app keeps it inside its saved app
// information and hands it back unchanged: besides "public_id", every member
// the server sent is kept and written back as it was read.
class AccountInfo {
public:
    static constexpr const char* PublicIdKey = "public_id";

    const std::optional<std::string>& PublicId() const { return _publicId; }
    void SetPublicId(std::optional<std::string> publicId) { _publicId = std::move(publicId); }

    // The other members, as an object (empty when there are none).
    const engine::Json& ExtensionData() const { return _extensionData; }
    engine::Json& ExtensionData() { return _extensionData; }

private:
    std::optional<std::string> _publicId;
    engine::Json _extensionData = engine::EmptyJsonObject();
};

}  // namespace bfn

template <>
struct engine::JsonCodec<bfn::AccountInfo> {
    static Json Write(const bfn::AccountInfo& record, JsonWriteContext& ctx) {
        Json object = EmptyJsonObject();
        if (record.PublicId()) {
            object[bfn::AccountInfo::PublicIdKey] = *record.PublicId();
        } else if (ctx.profile.writeNulls) {
            object[bfn::AccountInfo::PublicIdKey] = nullptr;
        }
        if (record.ExtensionData().is_object())
            for (const auto& [key, value] : record.ExtensionData().items())
                if (key != bfn::AccountInfo::PublicIdKey) object[key] = value;
        return object;
    }
    static void Read(const Json& json, bfn::AccountInfo& record) {
        if (!json.is_object()) json_detail::Mismatch("an object", json);
        Json extension = EmptyJsonObject();
        for (const auto& [key, value] : json.items()) {
            if (key != bfn::AccountInfo::PublicIdKey) {
                extension[key] = value;
                continue;
            }
            std::optional<std::string> publicId;
            try {
                JsonCodec<std::optional<std::string>>::Read(value, publicId);
            } catch (const JsonError& e) {
                throw e.InMember(key);
            }
            record.SetPublicId(std::move(publicId));
        }
        record.ExtensionData() = std::move(extension);
    }
};
