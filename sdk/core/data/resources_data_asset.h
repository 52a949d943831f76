#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json_fwd.h"
#include "sdk/core/data/asset_data_source.h"
#include "sdk/core/data/resource_text.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn {

// A data asset packaged among the app's resources. Its resource is a JSON
// object whose member "_data" holds the asset's record (null for an unset
// record), read by the SDK's serializer.
template <typename T>
class ResourcesDataAsset final : public AssetDataSource<T> {
public:
    explicit ResourcesDataAsset(DataValue<T> data) : AssetDataSource<T>(std::move(data)) {}

    static constexpr const char* DataKey = "_data";

    // The asset at `name`, or none when there is no such resource or it is
    // not a data asset of T; a resource that cannot be read as one is logged
    // on the engine log as an exception.
    static std::shared_ptr<AssetDataSource<T>> LoadFromResources(std::string_view name) {
        try {
            const std::optional<std::string> text = LoadResourceText(name);
            if (!text) return nullptr;
            const engine::Json json = engine::ParseJson(*text);
            if (!json.is_object()) return nullptr;
            const auto data = json.find(DataKey);
            if (data == json.end()) return nullptr;
            return std::make_shared<ResourcesDataAsset>(JsonSerializer().template FromJsonValue<T>(*data));
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return nullptr;
        }
    }
};

}  // namespace bfn
