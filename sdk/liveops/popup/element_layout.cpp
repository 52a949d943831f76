#include "sdk/liveops/popup/element_layout.h"

#include <functional>
#include <limits>
#include <map>

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "engine/json/json_text.h"
#include "sdk/liveops/core/json_members.h"

namespace bfn::liveops {

namespace {

using namespace json_members;

constexpr const char* kElementTypes[] = {"text",
                                         "container",
                                         "button",
                                         "offer_container",
                                         "app_link_button",
                                         "piggy_offer_container",
                                         "piggy_bank_container",
                                         "timer",
                                         "text_localised",
                                         "creative_close",
                                         "creative_icon_button",
                                         "picture",
                                         "offer_container_group"};
constexpr const char* kCreativeTypes[] = {"",        "offer",         "piggy",      "piggy_icon",      "generic",
                                          "creative_icon", "shop_creative", "quit_offer", "sequential_offer"};

std::shared_ptr<OfferContainerLayoutValue> ReadOffer(const engine::Json& json) {
    auto offer = std::make_shared<OfferContainerLayoutValue>();
    ReadShopOffer(json, *offer);
    return offer;
}

using Reader = std::function<std::shared_ptr<IElementLayout>(std::string type, std::string name, const engine::Json& value)>;

template <typename T>
std::shared_ptr<IElementLayout> Make(std::string type, std::string name, std::shared_ptr<T> value) {
    return std::make_shared<ElementLayout<T>>(std::move(type), std::move(name), std::move(value));
}

// The value kinds by "type"; an entry of any other type keeps no value.
const std::map<std::string, Reader, std::less<>>& ValueKinds() {
    static const std::map<std::string, Reader, std::less<>> kinds = {
        {"text",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<TextLayoutValue>();
             value->Text = ReadText(v, "text");
             return Make(std::move(t), std::move(n), value);
         }},
        {"text_localised",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<TextLocalisedLayoutValue>();
             value->TextKey = ReadText(v, "text_key");
             return Make(std::move(t), std::move(n), value);
         }},
        {"offer_container", [](std::string t, std::string n, const engine::Json& v) { return Make(std::move(t), std::move(n), ReadOffer(v)); }},
        {"app_link_button",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<AppLinkButtonLayoutValue>();
             value->AppLink = ReadText(v, "app_link");
             return Make(std::move(t), std::move(n), value);
         }},
        {"piggy_offer_container",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<PiggyOfferContainerLayoutValue>();
             ReadShopOffer(v, *value);
             return Make(std::move(t), std::move(n), value);
         }},
        {"piggy_bank_container",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<PiggyBankContainerLayoutValue>();
             value->AccumulatedAmount = ReadInteger<std::uint32_t>(v, "accumulated_amount");
             value->MaxAmount = ReadInteger<std::uint32_t>(v, "max_amount");
             value->MinAmount = ReadInteger<std::uint32_t>(v, "min_break_amount");
             return Make(std::move(t), std::move(n), value);
         }},
        {"creative_close",
         [](std::string t, std::string n, const engine::Json&) {
             return Make(std::move(t), std::move(n), std::make_shared<CreativeCloseLayoutValue>());
         }},
        {"timer",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<TimerLayoutValue>();
             if (Member(v, "timer")) value->timeStampUnix = ReadInteger<std::int64_t>(v, "timer");
             return Make(std::move(t), std::move(n), value);
         }},
        {"picture",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<PictureLayoutValue>();
             value->Url = ReadText(v, "url");
             return Make(std::move(t), std::move(n), value);
         }},
        {"offer_container_group",
         [](std::string t, std::string n, const engine::Json& v) {
             auto value = std::make_shared<SequentialOffersLayoutValue>();
             value->CurrentOfferPosition = ReadInteger<std::uint32_t>(v, "current_position");
             if (const engine::Json* products = Member(v, "products")) {
                 if (!products->is_array()) throw engine::JsonError("expected an array for \"products\"");
                 for (const auto& product : *products) value->Offers.push_back(ReadOffer(product));
             }
             return Make(std::move(t), std::move(n), value);
         }},
    };
    return kinds;
}

}  // namespace

const char* ToString(ElementTypeManifest type) { return kElementTypes[static_cast<int>(type)]; }
const char* ToString(ManifestCreativeType type) { return kCreativeTypes[static_cast<int>(type)]; }

ElementTypeManifest ReadElementTypeManifest(const engine::Json& json) {
    if (json.is_string())
        for (int i = 0; i < static_cast<int>(std::size(kElementTypes)); ++i)
            if (json.get_ref<const std::string&>() == kElementTypes[i]) return static_cast<ElementTypeManifest>(i);
    throw engine::JsonError("not an element type: " + engine::DumpJson(json));
}

ManifestCreativeType ReadManifestCreativeType(const engine::Json& json) {
    if (json.is_string())
        for (int i = 1; i < static_cast<int>(std::size(kCreativeTypes)); ++i)
            if (json.get_ref<const std::string&>() == kCreativeTypes[i]) return static_cast<ManifestCreativeType>(i);
    throw engine::JsonError("not a popup kind: " + engine::DumpJson(json));
}

engine::DateTime TimerLayoutValue::TimeStamp() const {
    if (!timeStampUnix) return engine::DateTime();
    return engine::DateTime::FromUnixSeconds(*timeStampUnix);
}

std::shared_ptr<IElementLayout> ReadElementLayout(const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("expected an object for a layout entry");
    std::string type = ReadText(json, "type");
    std::string name = ReadText(json, "internal_name");
    const auto kind = ValueKinds().find(type);
    if (kind == ValueKinds().end()) return std::make_shared<FallbackElementLayout>(std::move(type), std::move(name));
    static const engine::Json empty = engine::Json::object();
    const engine::Json* value = Member(json, "value");
    if (value && !value->is_object()) throw engine::JsonError("expected an object for \"value\"");
    try {
        return kind->second(std::move(type), std::move(name), value ? *value : empty);
    } catch (const engine::JsonError& e) {
        throw e.InMember("value");
    }
}

engine::Json BaseElementManifest::ToJson() const {
    engine::Json json = engine::Json::object();
    json["internal_name"] = InternalName;
    json["description"] = Description;
    json["type"] = liveops::ToString(Type);
    return json;
}

engine::Json ContainerManifest::ToJson() const {
    engine::Json json = BaseElementManifest::ToJson();
    json["components"] = engine::Json::array();
    for (const auto& component : Components) json["components"].push_back(component->ToJson());
    return json;
}

engine::Json PopupManifest::ToJson() const {
    engine::Json json = engine::Json::object();
    json["internal_name"] = Name;
    json["type"] = liveops::ToString(Type);
    json["preview_image"] = PreviewFileName;
    json["layout"] = engine::Json::array();
    for (const auto& element : Layout) json["layout"].push_back(element->ToJson());
    json["bundles"] = Bundles ? engine::ToJson(*Bundles) : engine::Json();
    json["min_supported_version"] = MinSupportedVersion;
    return json;
}

}  // namespace bfn::liveops
