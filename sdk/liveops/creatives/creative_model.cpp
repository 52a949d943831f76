/*
 * Builds CreativeModel objects from the creatives of a server answer and writes them back.
 * CreativeModelsConverter walks the array and hands each element to CreativeModel::Read, which
 * fills the fields one by one and then derives the store product ids from the parsed layout.
 * Errors gain their position on the way out, innermost part first. Writing uses the JSON kept at
 * reading time, so a later change to a field does not show in the output.
 */
#include "sdk/liveops/creatives/creative_model.h"

#include <algorithm>
#include <limits>

#include "engine/json/json_error.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_text.h"
#include "sdk/liveops/core/json_members.h"

namespace bfn::liveops {

namespace {

using namespace json_members;

// A linear search rather than a set, because the ids must stay in the order first met.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

std::vector<std::string> StoreProductIdsOf(const std::vector<std::shared_ptr<IElementLayout>>& layout) {
    std::vector<std::string> ids;
    for (const auto& entry : layout) {
        // Plain offer containers only: not piggy offers, not offer groups.
        const auto* offerEntry = dynamic_cast<const ElementLayout<OfferContainerLayoutValue>*>(entry.get());
        // The cast gives null for every other kind of layout value, and a matching entry may still
        // hold no value.
        if (!offerEntry || !offerEntry->Value()) continue;
        const OfferContainerLayoutValue& offer = *offerEntry->Value();
        if (offer.PriceType != PriceType::PriceReal) continue;
        const std::string first = offer.Price ? offer.Price->StoreProductId : std::string();
        AddOnce(ids, first);
        // The current price can name another product than the base price. With base "a" and
        // current "b" both are added, "a" first; with "a" and "a" the second add is skipped.
        if (const auto& current = offer.CurrentPrice(); current && current->StoreProductId != first)
            AddOnce(ids, current->StoreProductId);
    }
    return ids;
}

}  // namespace

std::shared_ptr<CreativeModel> CreativeModel::Read(const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("expected an object for a creative");
    auto model = std::make_shared<CreativeModel>();
    // The whole object is kept, including members not read below, so that Write can return them.
    model->source = json;
    try {
        if (const engine::Json* id = Member(json, "id")) engine::JsonCodec<std::int32_t>::Read(*id, model->Id);
    } catch (const engine::JsonError& e) {
        // The codec does not know which member it was given, so the name is added here.
        throw e.InMember("id");
    }
    model->InstanceId = ReadText(json, "instance_id");
    try {
        if (const engine::Json* variant = Member(json, "variant_id"))
            engine::JsonCodec<std::uint32_t>::Read(*variant, model->variantId);
    } catch (const engine::JsonError& e) {
        throw e.InMember("variant_id");
    }
    model->ConfigRef = ReadText(json, "config_ref");
    model->InternalName = ReadText(json, "internal_name");
    if (const engine::Json* type = Member(json, "type")) {
        try {
            model->CreativeType = ReadManifestCreativeType(*type);
        } catch (const engine::JsonError&) {
            model->CreativeType = ManifestCreativeType::None;  // an unknown kind does not lose the creative
        }
    }
    if (const engine::Json* file = Member(json, "file")) {
        model->DownloadFileModel = std::make_shared<liveops::DownloadFileModel>();
        try {
            engine::FromJson(*file, *model->DownloadFileModel);
        } catch (const engine::JsonError& e) {
            throw e.InMember("file");
        }
    }
    if (const engine::Json* layout = Member(json, "layout")) {
        if (!layout->is_array()) throw engine::JsonError("expected an array for \"layout\"");
        std::vector<std::shared_ptr<IElementLayout>> entries;
        for (std::size_t i = 0; i < layout->size(); ++i) {
            try {
                entries.push_back(ReadElementLayout((*layout)[i]));
            } catch (const engine::JsonError& e) {
                // The index goes on before the member name because the path grows outwards. A
                // fault in the third entry becomes element 2, then "layout", and the converter
                // adds the creative's own index last.
                throw e.InElement(i).InMember("layout");
            }
        }
        // The ids must be taken before the move on the next line, which hands the entries over to
        // the model.
        model->StoreProductIds = StoreProductIdsOf(entries);
        model->Layout = std::move(entries);
    }
    return model;
}

engine::Json CreativeModelsConverter::Write(const List& value, engine::JsonWriteContext&) {
    if (!value) return nullptr;
    engine::Json list = engine::Json::array();
    // A null model becomes a JSON null, so the other creatives keep their positions.
    for (const auto& model : *value) list.push_back(model ? model->source : engine::Json());
    return list;
}

// One creative that throws fails the whole list. The models are collected aside and assigned at
// the end, so value is left as it was on failure.
void CreativeModelsConverter::Read(const engine::Json& json, List& value) {
    if (!json.is_array()) throw engine::JsonError("expected an array of creatives");
    std::vector<std::shared_ptr<CreativeModel>> models;
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            models.push_back(CreativeModel::Read(json[i]));
        } catch (const engine::JsonError& e) {
            throw e.InElement(i);
        }
    }
    value = std::move(models);
}

}  // namespace bfn::liveops
