/*
 * Turns the JSON array of lasting creatives into models and back. Reading takes known members into
 * fields and also keeps the whole record, and writing returns that record rather than rebuilding
 * it from the fields.
 */
#include "sdk/liveops/creatives/lasting_creative_model.h"

#include "engine/json/json_error.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_text.h"
#include "sdk/liveops/core/json_members.h"

namespace bfn::liveops {

namespace {

using namespace json_members;

std::shared_ptr<CreativeModel> ReadCreative(const engine::Json& json, const char* key) {
    const engine::Json* member = Member(json, key);
    if (!member) return nullptr;
    try {
        return CreativeModel::Read(*member);
    } catch (const engine::JsonError& e) {
        // Adds the key on the way out, so an error deep inside a part still tells which part it
        // came from.
        throw e.InMember(key);
    }
}

template <typename T>
T ReadNumber(const engine::Json& json, const char* key) {
    // Value-initialised, so an absent member reads as 0.
    T value{};
    try {
        if (const engine::Json* member = Member(json, key)) engine::JsonCodec<T>::Read(*member, value);
    } catch (const engine::JsonError& e) {
        throw e.InMember(key);
    }
    return value;
}

}  // namespace

std::optional<engine::DateTime> LastingCreativeModel::ValidTo() const {
    if (!validTo) return std::nullopt;
    return engine::DateTime::FromUnixSeconds(*validTo, engine::DateTimeKind::Utc);
}

std::shared_ptr<LastingCreativeModel> LastingCreativeModel::Read(const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("expected an object for a lasting creative");
    auto model = std::make_shared<LastingCreativeModel>();
    // Later changes to the fields, such as those the compilers make, don't reach this copy and so
    // are not written back.
    model->source = json;
    model->id = ReadNumber<std::uint32_t>(json, "id");
    model->InstanceId = ReadText(json, "instance_id");
    model->variantId = ReadNumber<std::uint32_t>(json, "variant_id");
    model->configRef = ReadText(json, "config_ref");
    model->LobbyPosition = ReadNumber<std::int32_t>(json, "lobby_position");
    model->CreativeModel = ReadCreative(json, "creative");
    model->IconCreativeModel = ReadCreative(json, "icon");
    model->ShopCreativeModel = ReadCreative(json, "shop_creative");
    // Checked first because ReadNumber would give 0 for an absent member, which would mean an end
    // in 1970 instead of no end.
    if (Member(json, "valid_to")) model->validTo = ReadNumber<std::uint32_t>(json, "valid_to");
    return model;
}

engine::Json LastingCreativeModelsConverter::Write(const List& value, engine::JsonWriteContext&) {
    if (!value) return nullptr;
    engine::Json list = engine::Json::array();
    // A null entry is written as JSON null, so the other entries keep their positions.
    for (const auto& model : *value) list.push_back(model ? model->source : engine::Json());
    return list;
}

void LastingCreativeModelsConverter::Read(const engine::Json& json, List& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_array()) throw engine::JsonError("expected an array of lasting creatives");
    // Collected apart from value, so a bad element throws and leaves the caller's list as it was.
    std::vector<std::shared_ptr<LastingCreativeModel>> models;
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            models.push_back(json[i].is_null() ? nullptr : LastingCreativeModel::Read(json[i]));
        } catch (const engine::JsonError& e) {
            throw e.InElement(i);
        }
    }
    value = std::move(models);
}

}  // namespace bfn::liveops
