#include "sdk/core/data/resources_raw_data_source.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/core/data/resource_text.h"

namespace bfn {

ResourcesRawDataSource::ResourcesRawDataSource(std::string path, std::optional<std::string> defaultData)
    : _path(std::move(path)), _defaultData(std::move(defaultData)) {}

engine::NewSubscription ResourcesRawDataSource::AddUpdatedHandler(UpdatedHandler handler) {
    return _updated.Add(std::move(handler));
}

void ResourcesRawDataSource::RemoveUpdatedHandler(engine::EventToken token) { _updated.Remove(token); }

ActionResult<std::string> ResourcesRawDataSource::Load() {
    try {
        if (auto text = LoadResourceText(_path)) return ActionResult<std::string>(std::move(text), ErrorCode::None);
    } catch (const std::invalid_argument& e) {
        engine::Log::Exception(e);
        return ActionResult<std::string>(_defaultData, ErrorCode::InvalidPath);
    }
    return ActionResult<std::string>(_defaultData, ErrorCode::None);
}

}  // namespace bfn
