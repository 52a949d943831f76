#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/data/resources_data_asset.h"
#include "sdk/core/data/resources_data_source.h"
#include "sdk/core/data_overrides/override_type.h"

namespace bfn {

// Raised for an override kind this build cannot make a source for.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("not implemented") {}
};

// One entry of the override table: replacement data for one record type.
class Override {
public:
    Override() = default;
    Override(bool isEnabled, std::optional<std::string> assetPath, std::optional<std::string> guid,
             bfn::OverrideType overrideType)
        : _isEnabled(isEnabled), _assetPath(std::move(assetPath)), _guid(std::move(guid)), _overrideType(overrideType) {}

    bool IsEnabled() const { return _isEnabled; }
    // The replacement's path in the app's project.
    const std::optional<std::string>& AssetPath() const { return _assetPath; }
    // Kept for the tooling that writes the table; not used at run time.
    const std::optional<std::string>& Guid() const { return _guid; }
    bfn::OverrideType OverrideType() const { return _overrideType; }

    // The asset path's file name without folders and extension: replacements
    // are looked up by bare name at the top of the app's resources.
    std::optional<std::string> ResourcesAssetPath() const;

    // A source over the replacement: a resources source (no default) for a
    // JSON file, the data asset for a data asset (none when there is no such
    // asset). Any other kind throws NotImplementedError.
    template <typename T>
    std::shared_ptr<IDataSource<T>> Create() const {
        const std::string path = ResourcesAssetPath().value_or(std::string());
        switch (_overrideType) {
            case bfn::OverrideType::JsonFile:
                return std::make_shared<ResourcesDataSource<T>>(path);
            case bfn::OverrideType::DataAsset:
                return ResourcesDataAsset<T>::LoadFromResources(path);
        }
        throw NotImplementedError();
    }

    static const engine::JsonFieldTable<Override>& JsonFields();

    friend bool operator==(const Override&, const Override&) = default;

private:
    bool _isEnabled = false;
    std::optional<std::string> _assetPath;
    std::optional<std::string> _guid;
    bfn::OverrideType _overrideType = bfn::OverrideType::DataAsset;
};

}  // namespace bfn
