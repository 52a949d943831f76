/*
 * Ties the members of the live-ops request envelope to their JSON names and gives the platform its
 * text form. Each JsonFields function hands the engine's JSON code a table of name and member
 * pairs. The envelope's table builds on the base request's, and its attributes and triggers have
 * tables of their own. A member without an entry in these tables has no name here under which it
 * could travel.
 */
#include "sdk/liveops/core/live_ops_request.h"

namespace bfn::liveops {

using Request = LiveOpsRequest;

const engine::JsonFieldTable<BaseLiveOpsRequest>& BaseLiveOpsRequest::JsonFields() {
    // Built on the first call and shared by later ones; a function-local static is initialised
    // once even if threads race, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<BaseLiveOpsRequest>(
        engine::JsonField("app_id", &BaseLiveOpsRequest::AppId), engine::JsonField("install_id", &BaseLiveOpsRequest::InstallId),
        engine::JsonField("app_version", &BaseLiveOpsRequest::AppVersion));
    return table;
}

const engine::JsonFieldTable<Request::Attribute::AttributeArguments>& Request::Attribute::AttributeArguments::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<AttributeArguments>(engine::JsonField("value", &AttributeArguments::Value));
    return table;
}

const engine::JsonFieldTable<Request::Attribute>& Request::Attribute::JsonFields() {
    static const auto table = engine::MakeJsonFields<Attribute>(engine::JsonField("key", &Attribute::Key),
                                                                engine::JsonField("arguments", &Attribute::Arguments));
    return table;
}

const engine::JsonFieldTable<Request::Trigger>& Request::Trigger::JsonFields() {
    static const auto table = engine::MakeJsonFields<Trigger>(engine::JsonField("key", &Trigger::Key),
                                                              engine::JsonField("arguments", &Trigger::Arguments));
    return table;
}

const engine::JsonFieldTable<LiveOpsRequest>& LiveOpsRequest::JsonFields() {
    // The base table goes in first, so app_id, install_id and app_version sit beside the
    // envelope's own members instead of in a nested object.
    static const auto table = engine::MakeJsonFields<LiveOpsRequest>(
        BaseLiveOpsRequest::JsonFields(), engine::JsonField("platform", &Request::Platform),
        engine::JsonField("sdk_version", &Request::LiveOpsVersion), engine::JsonField("utc_offset", &Request::UtcOffset),
        engine::JsonField("idfv", &Request::Idfv), engine::JsonField("attributes", &Request::Attributes),
        engine::JsonField("triggers", &Request::Triggers));
    return table;
}

}  // namespace bfn::liveops

namespace engine {

namespace {

// Indexed by the enum's number: Android = 0 is "android", Ios = 1 is "ios", Other = 2 is "other".
// A new platform needs its name at the matching position, since both Write and Read rely on it.
constexpr const char* kPlatformNames[] = {"android", "ios", "other"};

}  // namespace

Json JsonCodec<bfn::liveops::Platform>::Write(const bfn::liveops::Platform& value, JsonWriteContext&) {
    const auto index = static_cast<std::size_t>(value);
    // A negative value becomes a huge index in the cast above, so this one comparison refuses it
    // as well as numbers of 3 and up.
    if (index >= std::size(kPlatformNames)) throw JsonError("no name for the platform " + std::to_string(index));
    return kPlatformNames[index];
}

void JsonCodec<bfn::liveops::Platform>::Read(const Json& json, bfn::liveops::Platform& value) {
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        for (std::size_t i = 0; i < std::size(kPlatformNames); ++i)
            if (text == kPlatformNames[i]) {
                value = static_cast<bfn::liveops::Platform>(i);
                return;
            }
        // Matching is exact and case-sensitive: "ios" gives 1, while "iOS" ends here.
        throw JsonError("unknown platform \"" + text + "\"");
    }
    // Anything but a string is read as the enum's number, so 1 gives Ios. The range is not checked
    // here; a number outside 0 to 2 is kept and makes Write throw later.
    int raw = 0;
    JsonCodec<int>::Read(json, raw);
    value = static_cast<bfn::liveops::Platform>(raw);
}

}  // namespace engine
