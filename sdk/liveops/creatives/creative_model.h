#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "sdk/liveops/files/file_models.h"
#include "sdk/liveops/popup/element_layout.h"

namespace bfn::liveops {

// One creative as the server sends it.
struct CreativeModel {
    std::int32_t Id = 0;
    std::string InstanceId;
    std::uint32_t variantId = 0;
    std::string ConfigRef;
    std::string InternalName;
    ManifestCreativeType CreativeType = ManifestCreativeType::None;
    std::shared_ptr<liveops::DownloadFileModel> DownloadFileModel;
    // None when the answer had no "layout".
    std::optional<std::vector<std::shared_ptr<IElementLayout>>> Layout;
    // The store products of the creative's store-priced offers, each once,
    // in the order first met; none without a layout. Set after reading.
    std::optional<std::vector<std::string>> StoreProductIds;

    std::uint32_t VariantId() const { return variantId; }

    // A "type" that does not read is None and the rest is still read; any
    // other member of the wrong shape throws engine::JsonError.
    static std::shared_ptr<CreativeModel> Read(const engine::Json& json);
    // The model as it was read (written back unchanged).
    engine::Json source;
};

// The "creatives" array of an answer: absent or null stays none.
struct CreativeModelsConverter {
    using List = std::optional<std::vector<std::shared_ptr<CreativeModel>>>;
    static engine::Json Write(const List& value, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, List& value);
};

}  // namespace bfn::liveops
